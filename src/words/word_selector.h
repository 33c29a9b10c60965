// WordSelector: the offer of words to the local drawer, with its countdown and coin label.
//
// The first `_freeOptions` options are free, the others cost kWordPrice coins. The countdown runs
// the two timer images down over `_selectionTime` (after a 1 s delay; both at the match's pace,
// GameManager::Paced) and picks the first option when the player has not chosen by then; it
// starts once the offer can be tapped, not while something covers it. One choice per offer: after
// a pick, by tap or by the countdown, the offer takes no other until the next StartTimer. Built by
// a scene builder that sets the options, the coin label, the timer images and the time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

class Image;
class Text;
class WordOption;

class WordSelector : public Component {
 public:
  static constexpr int kWordPrice = 5;
  static constexpr float kTimerDelay = 1;
  static constexpr float kCoinStep = 0.025f;  // real time, per coin of the label's count-down

  std::vector<Ref<WordOption>> _options;
  Ref<Text> _coins;
  int32_t _freeOptions = 1;
  std::vector<Ref<Image>> _timerImage;
  float _selectionTime = 10;
  std::vector<Ref<Text>> _timerDigits;  // the whole seconds left, in the middle of each image

  bool Selected() const { return _selected; }
  void SetSelected(bool selected) { _selected = selected; }
  // An option of the current offer was chosen: marks the offer chosen and stops its countdown.
  void Chose(const std::string& word);
  // The word of the last choice, offer after offer (empty before the first).
  const std::string& chosenWord() const { return _chosenWord; }
  const std::vector<Tween>& timerTweens() const { return _timerTweens; }
  // The current offer's countdown runs: it has started and nothing is chosen yet.
  bool countingDown() const { return _counting; }
  // Whole seconds until the countdown picks for the player: the full time until it starts, and
  // where it stood once a word is chosen.
  int secondsLeft() const;

  // `words`: at least as many as there are options.
  void ShowOptions(const std::vector<std::string>& words);
  void StartTimer();
  void StopTimers();
  void ResetTimers();
  void SelectWord();
  Routine SpendCoins(int c);
  void ShowBalance();

  void Awake() override;
  void LateUpdate() override;

 private:
  Routine SelectWordLater();
  Routine CountdownWhenTouchable();
  void RunCountdown();
  bool Touchable() const;

  bool _selected = false;
  bool _counting = false;
  double _countdownStart = 0;  // game time
  int _secondsStopped = 0;     // where the countdown stood at the choice
  std::vector<Tween> _timerTweens;
  std::string _chosenWord;
  RoutineHandle _selectLater;
};
