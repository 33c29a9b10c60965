// MatchPause: stops a match exactly and lets it go on where it stood.
//
// Three things pause it, each on its own: the pause button, the app losing focus (or going to the
// background, which loses focus first), and one of the pausing pop-ups (the options, the leave
// prompt) being open while a match is under way. While any holds, the app holds the world (see
// App::Hold): the clock, the bots, routines and tweens of the match stand still, and the turn's
// sounds pause; the music plays on. The button and focus show the card, whose one button goes on;
// a pausing pop-up is its own cover, so closing it goes straight on (under the card when the
// button or focus holds too). The pop-ups and the card run while paused; built so by the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

class AudioSource;
class CanvasGroup;
class PopUpAbstract;

class MatchPause : public Component {
 public:
  enum Reason : uint8_t { byButton = 1, byFocus = 2, byPopUp = 4 };

  Ref<CanvasGroup> _card;                         // shown while the button or focus holds
  std::vector<Ref<PopUpAbstract>> _pausingPopUps;  // the options and the leave prompt

  void Pause();     // the pause button
  void Continue();  // the card's button
  bool paused() const { return _reasons != 0; }
  uint8_t reasons() const { return _reasons; }
  // A match is under way: from the first turn's preparation to the end of the last turn.
  static bool MatchUnderWay();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;  // a pop-up may also close by its object going inactive
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  void FollowPopUps();
  void Set(Reason reason, bool on);
  void Apply();
  static std::vector<AudioSource*> TurnSounds();  // the effects and the board's pen

  uint8_t _reasons = 0;
  bool _soundsPaused = false;
  Subscription _popUps;
};
