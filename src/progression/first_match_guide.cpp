/*
 * Runs the guide as a small state machine over _card: Begin stores the follow-up and opens the
 * first card, Next moves on, and the last card, Skip and the back key all end in Close. Only Close
 * consumes the follow-up, and its argument decides whether it runs or is dropped.
 */
#include "progression/first_match_guide.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/utf8.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/preference_keys.h"
#include "services/localization_manager.h"
#include "services/set_text.h"

bool FirstMatchGuide::Due() { return PlayerPrefs::GetInt(PreferenceKeys::kGuideSeen, 0) != 1; }

void FirstMatchGuide::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void FirstMatchGuide::OnEnable() { ListenToBackKey(); }

void FirstMatchGuide::OnDisable() { StopListeningToBackKey(); }

void FirstMatchGuide::Begin(std::function<void()> then) {
  // Stored before Show, because ShowCard reads _then to choose the last button's label; opened
  // through Show alone, the guide ends with "done".
  _then = std::move(then);
  gameObject().SetActive(true);
  Show();
}

void FirstMatchGuide::Show() {
  PlayerPrefs::SetInt(PreferenceKeys::kGuideSeen, 1);
  PlayerPrefs::Save();
  ShowWord();
  ShowCard(0);
  PopUpAbstract::Show();
}

void FirstMatchGuide::Next() {
  if (_card + 1 < kCardCount) {
    ShowCard(_card + 1);
  } else {
    Close(true);
  }
}

void FirstMatchGuide::Skip() { Close(true); }

bool FirstMatchGuide::OnBackKey() {
  Close(false);
  return true;
}

void FirstMatchGuide::Close(bool goOn) {
  // Taken out of the member before anything runs, so it can fire only once and may itself call
  // Begin with a new follow-up without that being wiped.
  std::function<void()> then = std::exchange(_then, {});
  Hide();
  if (goOn && then) then();
}

void FirstMatchGuide::ShowCard(int card) {
  _card = card;
  for (size_t i = 0; i < _cards.size(); ++i)
    if (GameObject* c = _cards[i].get()) c->SetActive(static_cast<int>(i) == card);
  for (size_t i = 0; i < _dots.size(); ++i)
    if (Image* d = _dots[i].get()) d->color = static_cast<int>(i) == card ? _dotOn : _dotOff;
  const bool last = card + 1 >= kCardCount;
  if (SetText* label = _nextLabel.get()) label->SetId(!last ? "next" : _then ? "play" : "done");
}

// Without a LocalizationManager the code itself is the word: for "HOUSE" with two letters found,
// the slots show H and O, three stay blank and the key shows U. Splitting into code points keeps
// accented letters in one slot.
void FirstMatchGuide::ShowWord() {
  const LocalizationManager* texts = LocalizationManager::Instance;
  const std::vector<char32_t> letters =
      Utf8::Split(texts ? texts->GetLocalizedWord(_wordCode) : _wordCode);
  for (size_t i = 0; i < _letters.size(); ++i) {
    Text* slot = _letters[i].get();
    if (!slot) continue;
    // The slot is the letter's parent; slots beyond the word are put away.
    slot->gameObject().parent()->SetActive(i < letters.size());
    slot->text =
        i < letters.size() && static_cast<int>(i) < _lettersFound ? Utf8::Encode(letters[i]) : "";
  }
  const auto next = static_cast<size_t>(_lettersFound);
  if (Text* key = _nextKey.get()) key->text = next < letters.size() ? Utf8::Encode(letters[next]) : "";
}
