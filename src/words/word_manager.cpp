#include "words/word_manager.h"

#include <algorithm>
#include <optional>

#include "drawing/drawings_db.h"
#include "match/game_manager.h"
#include "match/phone_user.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/utf8.h"
#include "platform/storage/player_prefs.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "progression/coin_balance.h"
#include "progression/preference_keys.h"
#include "progression/quest_manager.h"
#include "services/audio_manager.h"
#include "services/firebase_events_launcher.h"
#include "services/haptics.h"
#include "services/localization_manager.h"
#include "services/texts.h"
#include "words/remove_diacritics.h"
#include "words/word_token.h"

namespace {
void Play(SoundEnum sound) {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(sound);
}

void PostQuest(QuestType type) {
  if (QuestManager* quests = QuestManager::instance) quests->PostProgress(type, 1);
}
}  // namespace

void WordManager::Awake() {
  if (instance && instance != this) {
    GameObject::Destroy(this);
    return;
  }
  instance = this;
}

void WordManager::Start() { StartCoroutine(LoadWords()); }

void WordManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// [SECTION] Words

Routine WordManager::LoadWords() {
  co_await WaitUntil([] { return DrawingsDB::Instance && DrawingsDB::Instance->DrawingsLoaded; });
  _words = DrawingsDB::Instance->Drawings().Keys();
}

// A starter word the loaded drawings lack (a drawings file of the player's own) is passed over:
// the bot takes the next starter that has drawings, or a random word, never an empty board.
std::string WordManager::GetValidWord() {
  const int given = std::max(0, PlayerPrefs::GetInt(PreferenceKeys::kInitialWords, 0));
  const DrawingsDB* db = DrawingsDB::Instance;
  for (size_t i = static_cast<size_t>(given); i < _initialWords.size(); ++i) {
    std::string word = Utf8::Upper(_initialWords[i]);
    if (db && !db->DrawingExists(word)) {
      Log::Warning("WordManager: the starter word \"" + word + "\" has no drawings; passed over");
      continue;
    }
    PlayerPrefs::SetInt(PreferenceKeys::kInitialWords, static_cast<int>(i) + 1);
    PlayerPrefs::Save();
    std::erase(_words, word);
    return word;
  }
  std::string word = RandomWord();
  std::erase(_words, word);
  return word;
}

std::string WordManager::RandomWord() const {
  const DrawingsDB* db = DrawingsDB::Instance;
  auto drawable = [db](const std::string& w) { return !db || db->DrawingExists(w); };
  if (std::none_of(_words.begin(), _words.end(), drawable)) {
    // Every word of the database already drawn this match (or none loaded): repeat one rather
    // than leave the bot without a word.
    Log::Error("WordManager: no unused word with drawings left for a bot");
    const std::vector<std::string> all = db ? db->Drawings().Keys() : std::vector<std::string>{};
    return all.empty() ? std::string()
                       : all[static_cast<size_t>(Random::Range(0, static_cast<int>(all.size())))];
  }
  for (;;) {
    const std::string& w =
        _words[static_cast<size_t>(Random::Range(0, static_cast<int>(_words.size())))];
    if (drawable(w)) return w;
  }
}

// [SECTION] The row

// A word of the drawings file that the word table lacks (or leaves empty in this language) shows
// as the file writes it, never as a not-found text.
std::string WordManager::DisplayedForm(const std::string& word) {
  const LocalizationManager* localization = LocalizationManager::Instance;
  std::string own = Utf8::Upper(word);
  if (!localization) return own;
  const std::string code = Utf8::Lower(word);
  const std::vector<std::string>& known = localization->words_.keys();
  if (std::find(known.begin(), known.end(), code) == known.end()) return own;
  const std::optional<std::string> text =
      localization->words_.GetText(localization->GetActualLanguage(), code);
  if (!text || text->empty() || *text == Texts::kEmptyText) return own;
  return Utf8::Upper(*text);
}

void WordManager::SetDisplayedWord(const std::string& word) {
  _currentWordLocalized = Utf8::Composed(DisplayedForm(word));
  _letters = Utf8::Split(_currentWordLocalized);
  // Letter by letter, so the clean form always lines up with the tokens.
  _cleanLetters.clear();
  for (char32_t c : _letters) _cleanLetters.push_back(RemoveDiacritics::RemoveFrom(c));
  _currentWordClean = Utf8::Join(_cleanLetters);
}

Routine WordManager::NewWord(std::string word) {
  _correct = false;
  _canWrite = false;  // keys wait for the new row
  _currentWord = word;
  SetDisplayedWord(word);
  ClearWord();
  co_await WaitForSecondsRealtime(kShowDelay);
  const int length = WordLength();
  for (int i = 0; i < static_cast<int>(_wordTokens.size()); ++i) {
    WordToken* token = Token(i);
    if (!token) continue;
    token->ResetToken();
    token->gameObject().SetActive(i < length);
    if (i < length)
      token->SetTokenValue(_letters[static_cast<size_t>(i)], _cleanLetters[static_cast<size_t>(i)]);
  }
  if (RectTransform* frame = _wordFrame.get()) {
    Tweens::Scale(&frame->gameObject(), 1.0f, kFrameScale).OnComplete([this] { _canWrite = true; });
  } else {
    _canWrite = true;
  }
}

int WordManager::WordLength() const {
  return static_cast<int>(std::min(_letters.size(), _wordTokens.size()));
}

// The row's own lock opens again by itself (after a wrong row, when a new row has scaled in), so
// the end of the drawing phase is asked of the director each time: from then on a key counts for
// nothing and makes no sound.
bool WordManager::TakesKeys() const {
  const GameManager* director = GameManager::instance;
  return !director || director->GameActive();
}

// A key under a revealed letter that equals it confirms it, so the whole word typed out is right;
// the keys read as the open letters only are right too (a hint on the first of a double letter
// makes the two readings differ), and whichever is right first solves the row.
bool WordManager::SetLetter(char32_t letter) {
  if (!_canWrite || !TakesKeys()) return false;
  const int length = WordLength();
  while (_actualToken < length) {
    WordToken* token = Token(_actualToken);
    if (!token->Solved()) break;
    if (!token->Skipeable() && Matches(*token, letter)) {
      KeyAt(_actualToken) = letter;
      ++_actualToken;
      return AfterKey();
    }
    ++_actualToken;
  }
  if (_actualToken >= length) return false;  // nothing open to type into
  Token(_actualToken)->SetGuessValue(letter);
  KeyAt(_actualToken) = letter;
  ++_actualToken;
  return AfterKey();
}

bool WordManager::AfterKey() {
  if (OpenLettersRight()) {
    TryResolveWord();
    return false;
  }
  if (SolvedFrom(_actualToken)) {
    TryResolveWord();
    return false;
  }
  return true;
}

bool WordManager::Matches(const WordToken& token, char32_t key) {
  return key == token._cleanValue || key == token._realValue;
}

char32_t& WordManager::KeyAt(int i) {
  if (_keys.size() < _wordTokens.size()) _keys.resize(_wordTokens.size(), 0);
  return _keys[static_cast<size_t>(i)];
}

// The keys typed, in order, read as the open letters alone. When they are, they are put there.
bool WordManager::OpenLettersRight() {
  std::vector<char32_t> keys;
  bool confirmed = false;
  for (int i = 0; i < WordLength(); ++i) {
    if (const char32_t key = KeyAt(i)) {
      keys.push_back(key);
      confirmed = confirmed || Token(i)->Solved();
    }
  }
  if (!confirmed) return false;  // the same reading as the row's own
  const std::vector<int> open = OpenTokens();
  if (keys.size() != open.size()) return false;
  for (size_t j = 0; j < open.size(); ++j)
    if (!Matches(*Token(open[j]), keys[j])) return false;
  for (size_t j = 0; j < open.size(); ++j) Token(open[j])->SetGuessValue(keys[j]);
  return true;
}

void WordManager::DeleteLetter() {
  if (!TakesKeys()) return;
  const int length = WordLength();
  int i = _actualToken - 1;
  while (i >= 1 && i < length && Token(i)->Skipeable()) --i;
  if (i >= 1 && i < length) {
    _actualToken = i;
    Token(i)->RestoreToken(true);
    KeyAt(i) = 0;
  } else if (_actualToken >= 1 && length > 0) {
    _actualToken = 0;
    Token(0)->RestoreToken(true);
    KeyAt(0) = 0;
  } else {
    _actualToken = 0;
    while (_actualToken < length && Token(_actualToken)->Skipeable()) ++_actualToken;
  }
  Haptics::Play(HapticPreset::LightImpact);
}

void WordManager::TryResolveWord() {
  _canWrite = false;
  _correct = true;
  const bool right = std::all_of(_wordTokens.begin(), _wordTokens.end(),
                                 [](const Ref<WordToken>& t) { return !t || t->CorrectToken(); });
  if (right) {
    SolveWord(LocalSeat());
    Play(SoundEnum::acertar);
    return;
  }
  _correct = false;
  DeleteWord();
  Play(SoundEnum::fallar);
  StopCoroutine(_restoreInputLater);
  _restoreInputLater = StartCoroutine(RestoreInputLater());
}

Routine WordManager::RestoreInputLater() {
  co_await WaitForSeconds(kInputLock);
  RestoreInput();
}

void WordManager::DeleteWord() {
  if (PhoneUser* local = LocalSeat()) local->WordWrong();
  for (const Ref<WordToken>& token : _wordTokens)
    if (token) token->RestoreToken(true);
  _keys.assign(_wordTokens.size(), 0);
  _actualToken = 0;
}

void WordManager::ClearWord() {
  for (const Ref<WordToken>& token : _wordTokens)
    if (token) token->RestoreToken(false);
  _keys.assign(_wordTokens.size(), 0);
  _actualToken = 0;
}

void WordManager::RestoreInput() { _canWrite = true; }

// Without a director there are no seats, and the row's own player is the one who solved it.
void WordManager::SolveWord(Player* player) {
  GameManager* director = GameManager::instance;
  // The word banner shows the word once the turn is over: typing it then is no find. Asked
  // before WinRound, which may end the turn because of this very find.
  const bool inTurn = !director || director->GameActive();
  if (director) director->WinRound(player);
  PhoneUser* local = LocalSeat();
  if (player != local || !inTurn) return;
  if (local) {
    local->WordCorrect();
    local->StopGuess();
  }
  PostQuest(QuestType::wordsGuessed);
  HideHelp();  // a solved row has nothing left to hint
  for (int i = 0; i < WordLength(); ++i) Token(i)->SolveToken(false);
}

void WordManager::ShowWord() {
  for (int i = 0; i < WordLength(); ++i) Token(i)->SetGuessValue(_letters[static_cast<size_t>(i)]);
}

void WordManager::ShowSolvedWord() {
  for (int i = 0; i < WordLength(); ++i) Token(i)->SolveToken(false);
}

void WordManager::HideWord() {
  if (RectTransform* frame = _wordFrame.get())
    Tweens::Scale(&frame->gameObject(), 0.0f, kFrameScale);
}

// [SECTION] Hints

void WordManager::ShowHelp() {
  if (_correct || _lettersGranted >= _lettersAvailable) return;
  if (CoinBalance::Get() < _helpPrize) return;
  CanvasGroup* hints = _hints.get();
  if (!hints) return;
  _hintsTween.Kill();
  StopCoroutine(_hideHelpLater);  // a new offer gets its own full time on screen
  // The offer opens and stays at the match's pace.
  _hintsTween = UiTweens::Fade(*hints, 1, GameManager::AtMatchPace(kHintFade)).OnComplete([this] {
    if (CanvasGroup* group = _hints.get()) group->interactable = group->blocksRaycasts = true;
    _helpShown = true;
    _hideHelpLater = StartCoroutine(HideHelpLater());
  });
  Play(SoundEnum::pista);
}

Routine WordManager::HideHelpLater() {
  co_await WaitForSeconds(GameManager::AtMatchPace(kHintOpen));
  HideHelp();
}

void WordManager::HideHelp() {
  // An offer still fading in is withdrawn too, or it would open after its turn has moved on.
  if (!_helpShown && !_hintsTween.IsActive()) return;
  CanvasGroup* hints = _hints.get();
  if (!hints) return;
  _hintsTween.Kill();
  StopCoroutine(_hideHelpLater);
  // At once rather than when the fade starts: a second tap in this frame must not buy again.
  hints->interactable = hints->blocksRaycasts = false;
  _hintsTween = UiTweens::Fade(*hints, 0, kHintFade);
}

void WordManager::ClickHelp() {
  HideHelp();
  GrantLetterRandom();
}

// Charges only when a letter can be given: a late tap on a found word, or one past the match's
// hint letters, costs nothing.
void WordManager::GrantLetterRandom() {
  if (_lettersGranted >= _lettersAvailable || CoinBalance::Get() < _helpPrize) return;
  const std::vector<int> open = OpenTokens();
  if (open.empty()) return;
  CoinBalance::Add(-_helpPrize);
  _grantIndex = open[static_cast<size_t>(Random::Range(0, static_cast<int>(open.size())))];
  GrantLetter();
}

void WordManager::GrantLetter() {
  WordToken* token = _grantIndex >= 0 && _grantIndex < WordLength() ? Token(_grantIndex) : nullptr;
  if (!token) return;
  PostQuest(QuestType::useHints);
  PlayerPrefs::SetInt(PreferenceKeys::_hintUses,
                      SaturatingAdd(PlayerPrefs::GetInt(PreferenceKeys::_hintUses, 0), 1));
  PlayerPrefs::Save();
  if (FirebaseEventsLauncher* events = FirebaseEventsLauncher::Instance.get())
    events->ClickHintEvent();
  ++_lettersGranted;
  token->SolveToken(false);
  token->HideHelp();
  Play(SoundEnum::pistaConcedida);
  _grantIndex = -1;
  const int length = WordLength();
  while (_actualToken < length && Token(_actualToken)->Solved()) ++_actualToken;
  if (_actualToken >= length) TryResolveWord();
}

// [SECTION] Helpers

WordToken* WordManager::Token(int i) const {
  return i >= 0 && i < static_cast<int>(_wordTokens.size())
             ? _wordTokens[static_cast<size_t>(i)].get()
             : nullptr;
}

bool WordManager::SolvedFrom(int first) const {
  for (int i = first; i < WordLength(); ++i)
    if (!Token(i)->Solved()) return false;
  return true;
}

std::vector<int> WordManager::OpenTokens() const {
  std::vector<int> open;
  for (int i = 0; i < WordLength(); ++i)
    if (!Token(i)->Solved()) open.push_back(i);
  return open;
}

PhoneUser* WordManager::LocalSeat() {
  GameManager* director = GameManager::instance;
  return director ? director->GetLocalPlayer() : nullptr;
}
