/*
 * Turns one offered word into a card the local drawer can tap and carries the pick onward. SetWord
 * fixes the price state and look, PressOption filters taps and pays through the selector, and
 * ChooseWord records the pick. The selector's countdown calls ChooseWord directly, so that path
 * skips the tap checks and the payment. The director gets the word one frame after the offer is
 * marked chosen.
 */
#include "words/word_option.h"

#include "match/game_manager.h"
#include "match/phone_user.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/coin_balance.h"
#include "services/audio_manager.h"
#include "words/word_manager.h"
#include "words/word_selector.h"

void WordOption::Awake() {
  if (!_selector) {
    const GameObject* parent = gameObject().parent();
    const GameObject* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent) _selector = grandparent->GetComponent<WordSelector>();
  }
  // Kept so that SetWord can undo the grey of an earlier offer.
  if (Image* image = _image.get()) _availableColor = image->color;
  if (Button* button = GetComponent<Button>())
    button->onClick.AddListener([this] { PressOption(); });
}

void WordOption::SetWord(const std::string& word, bool free) {
  _isFree = free;
  if (Text* label = _word.get()) label->text = WordManager::DisplayedForm(word);
  _wordValue = word;
  _available = true;
  if (Image* image = _image.get()) image->color = _availableColor;
  // At a price of 5, a balance of 4 greys a paid option and 5 does not.
  const bool affordable = free || CoinBalance::Get() >= WordSelector::kWordPrice;
  if (!affordable) {
    _available = false;
    if (Image* image = _image.get()) image->color = kUnavailable;
  }
  if (GameObject* badge = _free.get()) badge->SetActive(free);
  if (GameObject* badge = _pay.get()) badge->SetActive(!free);
}

void WordOption::PressOption() {
  if (!_available || _wordValue.empty()) return;
  WordSelector* selector = _selector.get();
  if (selector && selector->Selected()) return;  // one choice per offer, however fast the taps
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundEnum::button);
  // The balance is read again at the tap, since it may have changed after SetWord.
  if (CoinBalance::Get() >= WordSelector::kWordPrice) {
    if (!_isFree && selector)
      selector->StartCoroutine(selector->SpendCoins(WordSelector::kWordPrice));
    ChooseWord();
  } else if (_isFree) {
    ChooseWord();
  }
}

void WordOption::ChooseWord() {
  if (GameManager* director = GameManager::instance)
    if (PhoneUser* local = director->GetLocalPlayer(); local && local->_PlayerData)
      local->_PlayerData->DrawData.word = _wordValue;
  if (WordSelector* selector = _selector.get()) selector->Chose(_wordValue);
  StartCoroutine(SetWordNextFrame(_wordValue));
}

// `word` is taken by value because it is read after the caller has returned.
Routine WordOption::SetWordNextFrame(std::string word) {
  co_await NextFrame();
  if (GameManager* director = GameManager::instance) director->SetWord(word);
}
