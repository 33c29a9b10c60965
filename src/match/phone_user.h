// PhoneUser: the local player's seat. Draws with a finger on its own turn and guesses with the
// keyboard on the others; its points also go to the stored profile.
//
// Sets itself up when created, with the profile keeper's current profile (a guest profile when the
// scene has no keeper) and no frame.
#pragma once

#include <memory>

#include "match/player.h"
#include "platform/core/object.h"

class CanvasGroup;
class Keyboard;
class User;

class PhoneUser : public Player {
 public:
  Ref<CanvasGroup> _drawOptions;      // the drawing tools
  Ref<CanvasGroup> _keyboardOptions;  // the keyboard and the hint area
  Ref<Keyboard> _keyboard;            // carried
  RoutineHandle _SetPlayerDataCorroutine;

  void DrawMode() override;
  void GuessMode() override;
  void NoneMode() override;
  void AddScore(int points, PlayerResult result) override;
  void WordCorrect() override;
  void WordWrong() override;

  // Restarts the set-up with the current local profile.
  void SetPlayerData();
  void SendEmoji(int emoji, bool rainbow) { ShowEmoji(emoji, rainbow); }
  // The word is found: no more drawing, and the sound and tick of a find.
  void StopGuess();

  void Awake() override;

 private:
  Routine SetUp();
  static void SetShown(CanvasGroup& group, bool shown);
  // Fades `out` away, then `in` up; each takes touches only once it is fully shown.
  static void Swap(CanvasGroup* out, CanvasGroup* in);
};
