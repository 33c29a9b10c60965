/*
 * Settles the language, loads the tables and answers text lookups for the rest of the game. Awake
 * runs these steps in that order, and the lookups then read _language at the moment of each call,
 * so a change through SetLanguage needs no reload. A miss passes through ReportMissing, which
 * keeps the log short by remembering what it has already reported. The options carousel talks in
 * positions, which are converted at the edge and not stored.
 */
#include "services/localization_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/sdk/system_language.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/resources.h"

namespace {
// Indexed by enumeration value. These strings are also what the preferences store holds, so
// renaming one makes choices stored under the old name read as English.
constexpr const char* kNames[kLanguageCount] = {"EN", "ES", "FR", "PT", "IT"};
// FR has value 2 and sits at position 3, and index 3 gives 2 back. One table serves both
// directions only while it stays its own inverse.
constexpr int kCarousel[kLanguageCount] = {0, 1, 3, 2, 4};
}  // namespace

void LocalizationManager::Awake() {
  if (Instance && Instance != this) {
    GameObject::Destroy(this);
    return;
  }
  Instance = this;
  ChooseLanguage();
  LoadTable(kTextsTable, texts_);
  LoadTable(kWordsTable, words_);
  LoadTable(kChallengesTable, drawingChallenges_);
}

void LocalizationManager::OnDestroy() {
  // A duplicate that destroyed itself in Awake must not clear the Instance that is in use.
  if (Instance == this) Instance = nullptr;
}

void LocalizationManager::ChooseLanguage() {
  const std::string stored = PlayerPrefs::GetString(kLanguageKey);
  if (!stored.empty()) {
    _language = StringToLanguage(stored);  // an unknown name reads as English and stays stored
    return;
  }
  _language = SystemToLanguage(SystemLanguage::Code());
  PlayerPrefs::SetString(kLanguageKey, LanguageToString(_language));
  PlayerPrefs::Save();
}

void LocalizationManager::LoadTable(const char* name, Texts& into) {
  const ResourceText resource = Resources::LoadText(name);
  if (!resource) {
    Log::Error(std::string("Localization: text table \"") + name +
               "\" could not be read: " + resource.error);
    return;
  }
  std::string error;
  // The target is replaced only after a successful build, so on failure it keeps its name, which
  // ReportMissing puts in the log.
  if (std::optional<Texts> table = Texts::Build(name, resource.text, &error)) {
    into = std::move(*table);
  } else {
    Log::Error("Localization: " + error + " (" + resource.path + ")");
  }
}

std::string LocalizationManager::Lookup(const Texts& table, std::string_view code) const {
  if (std::optional<std::string> text = table.GetText(_language, code)) return *text;
  ReportMissing(table, code);
  return std::string(code) + Texts::kNotFoundSuffix;
}

void LocalizationManager::ReportMissing(const Texts& table, std::string_view code, std::string_view asker) const {
  const std::string language = LanguageToString(_language);
  // insert gives false for a key already in the set, which ends repeats here. The asker is not in
  // the key, so two labels missing the same code log once, under the first one's name.
  if (!_reported.insert(table.name() + "/" + language + "/" + std::string(code)).second) return;
  Log::Error(std::string("Localization: text table \"") + table.name() + "\" " +
             (table.empty() ? std::string("is not loaded") : "has no column for " + language) + "; code \"" +
             std::string(code) + "\"" + (asker.empty() ? "" : " (asked by \"" + std::string(asker) + "\")"));
}

std::string LocalizationManager::GetLocalizedValue(std::string_view id) const {
  return Lookup(texts_, id);
}

std::string LocalizationManager::GetLocalizedWord(std::string_view word) const {
  // Keys in the table have to be lower case to be found. A miss comes back in upper case too,
  // suffix included.
  return Utf8::Upper(Lookup(words_, Utf8::Lower(word)));
}

std::string LocalizationManager::GetLocalizedChallenge(std::string_view code) const {
  return Lookup(drawingChallenges_, code);
}

LanguageCode LocalizationManager::StringToLanguage(std::string_view l) {
  // The match is exact, case included: "es" is not "ES" and gives English.
  for (int i = 0; i < kLanguageCount; ++i)
    if (l == kNames[i]) return static_cast<LanguageCode>(i);
  return LanguageCode::EN;
}

std::string LocalizationManager::LanguageToString(LanguageCode l) {
  const int i = static_cast<int>(l);
  // The range check keeps an odd number cast to the enumeration from reading past the array: 7
  // gives "EN".
  return kNames[i >= 1 && i <= 4 ? i : 0];
}

int LocalizationManager::LanguageToInt(LanguageCode l) {
  const int i = static_cast<int>(l);
  return i >= 1 && i <= 4 ? kCarousel[i] : 0;
}

LanguageCode LocalizationManager::IntToLanguage(int i) {
  return static_cast<LanguageCode>(i >= 1 && i <= 4 ? kCarousel[i] : 0);
}

LanguageCode LocalizationManager::SystemToLanguage(std::string_view code) {
  if (code == "fr") return LanguageCode::FR;
  if (code == "it") return LanguageCode::IT;
  if (code == "pt") return LanguageCode::PT;
  if (code == "es") return LanguageCode::ES;
  return LanguageCode::EN;
}

void LocalizationManager::SetLanguage(int i) {
  _language = IntToLanguage(i);
  PlayerPrefs::SetString(kLanguageKey, LanguageToString(_language));
  PlayerPrefs::Save();
}

void LocalizationManager::SetScroll(Component& scroll, std::function<void(int)> setPanel) {
  // A second call replaces the pair, and a wait still running from the first call then uses the
  // new one.
  _scroll = &scroll;
  _setPanel = std::move(setPanel);
  StartCoroutine(SetPanelLater());
}

Routine LocalizationManager::SetPanelLater() {
  co_await WaitForSeconds(kSetPanelDelay);
  SetPanel();
}

void LocalizationManager::SetPanel() {
  // The position is read after the delay, so a language change made meanwhile is the one shown.
  if (_scroll && _setPanel) _setPanel(GetActualLanguageInt());
}
