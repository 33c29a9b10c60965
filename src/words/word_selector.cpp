#include "words/word_selector.h"

#include <algorithm>
#include <string>

#include "platform/core/utf8.h"
#include "platform/tween/ease.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/coin_balance.h"
#include "progression/quest_manager.h"
#include "words/word_option.h"

void WordSelector::Awake() { ShowBalance(); }

void WordSelector::ShowBalance() {
  if (Text* label = _coins.get()) label->text = std::to_string(CoinBalance::Get());
}

// The balance may have grown since the last offer (a reward in the match), so the label and the
// options' prices are judged again each time.
void WordSelector::ShowOptions(const std::vector<std::string>& words) {
  ShowBalance();
  const size_t count = std::min(_options.size(), words.size());
  for (size_t i = 0; i < count; ++i)
    if (WordOption* option = _options[i].get())
      option->SetWord(Utf8::Upper(words[i]), static_cast<int32_t>(i) < _freeOptions);
}

void WordSelector::StartTimer() {
  StopTimers();
  _timerTweens.clear();
  for (size_t i = 0; i < std::min<size_t>(2, _timerImage.size()); ++i)
    if (Image* image = _timerImage[i].get())
      _timerTweens.push_back(UiTweens::FillAmount(*image, 0, _selectionTime)
                                 .SetEase(Ease::Linear)
                                 .SetDelay(kTimerDelay));
  // A new offer starts unchosen, whatever became of the last one's countdown.
  StopCoroutine(_selectLater);
  _selected = false;
  _selectLater = StartCoroutine(SelectWordLater());
}

void WordSelector::Chose(const std::string& word) {
  _chosenWord = word;
  _selected = true;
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
  co_await WaitForSeconds(_selectionTime);
  SelectWord();
}

void WordSelector::SelectWord() {
  if (!_selected && !_options.empty())
    if (WordOption* first = _options.front().get()) first->ChooseWord();
  _selected = false;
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
