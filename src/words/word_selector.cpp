#include "words/word_selector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "match/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/utf8.h"
#include "platform/tween/ease.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/coin_balance.h"
#include "progression/quest_manager.h"
#include "words/word_option.h"

void WordSelector::Awake() { ShowBalance(); }

void WordSelector::LateUpdate() {
  const std::string seconds = std::to_string(secondsLeft());
  for (const Ref<Text>& ref : _timerDigits)
    if (Text* t = ref.get()) t->SetText(seconds);
}

int WordSelector::secondsLeft() const {
  if (!_counting) return _selected ? _secondsStopped : static_cast<int>(std::ceil(_selectionTime));
  const double left = _selectionTime - (Time::timeAsDouble() - _countdownStart);
  return std::max(0, static_cast<int>(std::ceil(left - 1e-6)));
}

void WordSelector::ShowBalance() {
  if (Text* label = _coins.get()) label->text = std::to_string(CoinBalance::Get());
}

// The balance may have grown since the last offer (a reward in the match), so the label and the
// options' prices are judged again each time.
void WordSelector::ShowOptions(const std::vector<std::string>& words) {
  ShowBalance();
  // Fewer words than options (a small drawings file): the options left over are not shown, so
  // none offers a blank or last offer's word.
  for (size_t i = 0; i < _options.size(); ++i) {
    WordOption* option = _options[i].get();
    if (!option) continue;
    option->gameObject().SetActive(i < words.size());
    if (i < words.size())
      option->SetWord(Utf8::Upper(words[i]), static_cast<int32_t>(i) < _freeOptions);
  }
}

// A countdown the player must beat starts only once its offer can be seen and tapped: the first
// offer of a match opens while the waiting room still covers the screen.
void WordSelector::StartTimer() {
  StopTimers();
  _timerTweens.clear();
  // A new offer starts unchosen, whatever became of the last one's countdown.
  StopCoroutine(_selectLater);
  _selected = false;
  _counting = false;
  if (Touchable()) {
    RunCountdown();
  } else {
    _selectLater = StartCoroutine(CountdownWhenTouchable());
  }
}

Routine WordSelector::CountdownWhenTouchable() {
  co_await WaitUntil([this] { return Touchable(); });
  RunCountdown();
}

// The countdown runs at the match's pace, its images with it.
void WordSelector::RunCountdown() {
  _counting = true;
  _countdownStart = Time::timeAsDouble();
  for (size_t i = 0; i < std::min<size_t>(2, _timerImage.size()); ++i)
    if (Image* image = _timerImage[i].get())
      _timerTweens.push_back(
          UiTweens::FillAmount(*image, 0, GameManager::AtMatchPace(_selectionTime))
              .SetEase(Ease::Linear)
              .SetDelay(GameManager::AtMatchPace(kTimerDelay)));
  _selectLater = StartCoroutine(SelectWordLater());
}

// Touchable: a tap on the first shown option would reach it, through every cover and group above.
bool WordSelector::Touchable() const {
  const EventSystem* events = EventSystem::current();
  if (!events) return true;  // nothing routes taps, so nothing can cover the offer
  for (const Ref<WordOption>& ref : _options) {
    const WordOption* option = ref.get();
    if (!option || !option->gameObject().activeInHierarchy()) continue;
    const RectTransform* rect = RectTransform::Of(&option->gameObject());
    const Graphic* hit = rect ? events->RaycastInterface(rect->canvasCenter()) : nullptr;
    for (const GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
      if (o == &option->gameObject()) return true;
    return false;
  }
  return false;
}

void WordSelector::Chose(const std::string& word) {
  _chosenWord = word;
  _selected = true;
  _secondsStopped = secondsLeft();
  _counting = false;
  StopTimers();
}

void WordSelector::StopTimers() {
  for (Tween& tween : _timerTweens) tween.Kill();
}

void WordSelector::ResetTimers() {
  for (size_t i = 0; i < std::min<size_t>(2, _timerImage.size()); ++i)
    if (Image* image = _timerImage[i].get()) image->fillAmount = 1;
}

Routine WordSelector::SelectWordLater() {
  co_await WaitForSeconds(GameManager::AtMatchPace(_selectionTime));
  SelectWord();
}

// The offer stays chosen until the next one starts: the offer takes taps until the director hides
// it a frame later, and a tap then must not buy or choose a second word.
void WordSelector::SelectWord() {
  if (_selected || _options.empty()) return;
  if (WordOption* first = _options.front().get()) first->ChooseWord();
}

Routine WordSelector::SpendCoins(int c) {
  if (QuestManager* quests = QuestManager::instance) quests->PostProgress(QuestType::buyWords, 1);
  const int balance = CoinBalance::Get();
  CoinBalance::Set(balance - c);
  for (int i = 1; i <= c; ++i) {
    if (Text* label = _coins.get()) label->text = std::to_string(balance - i);
    co_await WaitForSecondsRealtime(kCoinStep);
  }
}
