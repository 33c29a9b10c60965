// WordManager: the words of a match and the guessing row.
//
// Words: `_words` holds the words still free for bots (every key of the drawings database once it
// has loaded, minus each word given to a bot). A bot's word is first, once in the installation's
// life, the next starter word ("InitialWords" counts them), then a random word of `_words`.
//
// The row: NewWord lays out one token per character of the word as displayed in the current
// language; typing fills the token under the cursor, skipping revealed ones, and when the last open
// token is filled the row is checked. A key equal to a revealed letter under the cursor confirms
// it, so the word typed out in full is right as well as its open letters alone. A right row solves
// the word for the local seat; a wrong one shakes, empties and takes keys again 0.25 s later.
// Automatic characters (space, hyphen, apostrophe) fill themselves in. Hints: the director asks
// twice a turn; an offer shows only when the player can pay, stays 4 s (at the match's pace), and
// reveals one random open letter, at most `_lettersAvailable` per match.
//
// Built by a scene builder: it sets `_wordTokens`, `_wordFrame` and `_hints` (whose button calls
// ClickHelp); the rest has working defaults. One per match scene (`instance`).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

class CanvasGroup;
class PhoneUser;
class Player;
class RectTransform;
class WordToken;

class WordManager : public Component {
 public:
  static constexpr float kShowDelay = 0.5f;   // real time, before the new row is laid out
  static constexpr float kFrameScale = 0.5f;  // the row's scale in and out
  static constexpr float kInputLock = 0.25f;  // after a wrong row
  static constexpr float kHintFade = 0.1f;
  static constexpr float kHintOpen = 4;  // an offer stays this long

  static inline WordManager* instance = nullptr;

  // Starter words: keys of the drawings database, so bots have drawings for them.
  std::vector<std::string> _initialWords{"HOUSE", "SUN", "CAT", "APPLE", "FISH"};
  std::vector<Ref<WordToken>> _wordTokens;
  Ref<RectTransform> _wordFrame;
  int32_t _lettersAvailable = 2;
  int32_t _helpPrize = 10;
  Ref<CanvasGroup> _hints;

  // Words.
  Routine LoadWords();
  std::string GetValidWord();
  const std::vector<std::string>& words() const { return _words; }
  // The word as the player sees it: its upper-case text in the current language (the word itself,
  // upper case, without a localization service).
  static std::string DisplayedForm(const std::string& word);

  // The row.
  Routine NewWord(std::string word);
  // A key: types `letter` into the next open token. True when the letter went into a token and
  // did not complete the row (a completed row answers with its own sound and look).
  bool SetLetter(char32_t letter);
  void DeleteLetter();
  void TryResolveWord();
  void DeleteWord();
  void ClearWord();
  void RestoreInput();
  void SolveWord(Player* player);
  void ShowWord();
  void ShowSolvedWord();
  void HideWord();

  // Hints.
  void ShowHelp();
  void HideHelp();
  void ClickHelp();
  void GrantLetterRandom();
  void GrantLetter();

  const std::string& CurrentWord() const { return _currentWord; }
  const std::string& LocalizedWord() const { return _currentWordLocalized; }
  const std::string& CleanWord() const { return _currentWordClean; }
  int32_t actualToken() const { return _actualToken; }
  bool canWrite() const { return _canWrite; }
  // Keys count only in a drawing phase (always, without a director).
  bool TakesKeys() const;
  bool correct() const { return _correct; }
  int32_t lettersGranted() const { return _lettersGranted; }
  bool helpShown() const { return _helpShown; }
  // Tokens the row uses for the current word: its length, bounded by the tokens there are.
  int WordLength() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  WordToken* Token(int i) const;
  bool SolvedFrom(int first) const;
  std::vector<int> OpenTokens() const;
  bool AfterKey();
  bool OpenLettersRight();
  char32_t& KeyAt(int i);
  static bool Matches(const WordToken& token, char32_t key);
  void SetDisplayedWord(const std::string& word);
  std::string RandomWord() const;
  Routine RestoreInputLater();
  Routine HideHelpLater();
  static PhoneUser* LocalSeat();

  std::vector<std::string> _words;
  std::string _currentWord;
  std::string _currentWordLocalized;
  std::string _currentWordClean;
  std::vector<char32_t> _letters;       // the displayed form, one entry a token
  std::vector<char32_t> _cleanLetters;  // the same without diacritics
  std::vector<char32_t> _keys;          // the key that went into or confirmed each token; 0: none
  int32_t _actualToken = 0;
  bool _canWrite = false;
  bool _correct = false;
  int32_t _lettersGranted = 0;
  bool _helpShown = false;
  int32_t _grantIndex = -1;
  Tween _hintsTween;
  RoutineHandle _hideHelpLater;
  RoutineHandle _restoreInputLater;
};
