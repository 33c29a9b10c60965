// Bot: a simulated opponent's seat. As the drawer it replays stored drawings of the word stroke by
// stroke, a little irregularly, and starts over with another drawing of the same word when one is
// done. As a guesser it waits, now and then shows a wrong guess, and from then on tries every few
// seconds with its skill as the chance, but only once the board shows more than three strokes.
// It never types: a hit icon and a miss icon slide out above the seat instead.
//
// Timing (all waits belong to the bot and die with it; each runs at the match's pace,
// GameManager::Paced, so the replay and the guessing stretch together):
//   DrawMode -> 0.5..1 s (game) -> replay: first stroke pause exactly _timeBetweenStrokes, first
//     point pause exactly _timeBetweenPoints, every later pause uniform within +-1/3 of its base
//     (game time); 2..4 s (real) after a drawing, the board is cleared and another one begins.
//   GuessMode -> one check a second (real) for 10..15 s, at most 1 or 2 misses and none before
//     6 s -> skill 20..34 -> a try every 5..7 s (real).
// Finds and misses count only during the director's drawing phase, so late results do nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "drawing/draw_data.h"
#include "match/bot_seat.h"
#include "match/player.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

class GameObject;
class RectTransform;
class User;

class Bot : public Player, public BotSeat {
 public:
  static constexpr float kIconHiddenPos = 0;
  static constexpr float kHitIconStay = 1;   // seconds the hit icon stays out
  static constexpr float kMissIconStay = 2;  // seconds the miss icon stays out
  static constexpr int kMinStrokesToGuess = 4;
  static constexpr int kMaxSkill = 100;

  float _timeBetweenStrokes = 0.6f;
  float _timeBetweenPoints = 0.04f;
  DrawData _CurrentDrawData;
  float _scaleFactor = 0.75f;  // the board's mapping, copied when the bot starts
  float _offsetY = 1.3f;
  RoutineHandle _drawingRoutine;
  RoutineHandle _guessRoutine;
  Ref<GameObject> Loading;  // active on a waiting-room row that has not filled yet
  Ref<RectTransform> _hitIcon;
  Ref<RectTransform> _missIcon;
  std::pair<int32_t, int32_t> _guessTimeRange{10, 15};  // carried
  int32_t _skillLevel = 0;  // chance in percent that a try finds the word
  int32_t lastDrawingIndex = -1;
  bool _waiting = false;  // flipped by AdsCentral::OnApplicationPause; not read

  void Init(std::shared_ptr<User> user, bool withFrame) override;
  void DrawMode() override;
  void GuessMode() override;
  void NoneMode() override;
  void WordCorrect() override;
  void WordWrong() override;

  void MakeBotDraw();
  // v steps of +1, one every 0.5 s (game), each clamped to 0..100. NoneMode does not stop them.
  void IncreaseSkill(int v) override;
  Routine ForceCorrectHit() override;
  void TogglePause() { _waiting = !_waiting; }

  // Wrong guesses shown so far (a miss outside the drawing phase shows nothing and is not counted).
  int wrongGuessesShown() const { return _wrongGuessesShown; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine DrawAfter(float seconds);
  Routine LoadDrawing();
  Routine BotDrawNew();
  Routine GuessTurn();
  Routine RaiseSkill(int steps);
  void TryToFind();
  static bool DrawingsSettled();
  static bool DrawingPhaseActive();
  static float Jitter(float base);
  void SlideIcon(RectTransform* icon, float stay);

  bool _hasDrawing = false;  // the last pick found a drawing
  int _wrongGuessesShown = 0;
  Subscription _pauseNotice;
};
