// LocalizationManager: the current language and the three text tables, for the whole run.
//
// The first one created becomes Instance (a later one destroys itself). On creation it settles
// the language (the stored "Language", or on first launch the system language, stored at once)
// and loads the tables "Texts", "Words" and "DrawingChalenges". A table that cannot be loaded is
// logged with its name and the reason and stays empty; the others still load, and lookups in the
// empty one give the not-found text. Main thread only.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "services/language_code.h"
#include "services/texts.h"

class LocalizationManager : public Component {
 public:
  static constexpr const char* kLanguageKey = "Language";
  static constexpr const char* kTextsTable = "Texts";
  static constexpr const char* kWordsTable = "Words";
  static constexpr const char* kChallengesTable = "DrawingChalenges";
  static constexpr float kSetPanelDelay = 0.25f;

  static inline LocalizationManager* Instance = nullptr;

  Texts texts_{kTextsTable};
  Texts words_{kWordsTable};
  Texts drawingChallenges_{kChallengesTable};

  // Lookups in the current language. A table without that language logs and gives the
  // not-found text, like a missing code.
  std::string GetLocalizedValue(std::string_view id) const;
  // `word` in lower case looked up in "Words", the result in upper case.
  std::string GetLocalizedWord(std::string_view word) const;
  std::string GetLocalizedChallenge(std::string_view code) const;

  static LanguageCode StringToLanguage(std::string_view l);  // anything unknown: EN
  static std::string LanguageToString(LanguageCode l);      // outside 1..4: "EN"
  // Enumeration value <-> position in the options carousel (EN, ES, PT, FR, IT); the map is its
  // own inverse, and anything outside 1..4 maps to 0.
  static int LanguageToInt(LanguageCode l);
  static LanguageCode IntToLanguage(int i);
  // The two-letter system language code ("pt") as a language; any other gives EN.
  static LanguageCode SystemToLanguage(std::string_view code);

  LanguageCode GetActualLanguage() const { return _language; }
  int GetActualLanguageInt() const { return LanguageToInt(_language); }
  // Takes a carousel position; stores the language and flushes. Labels notice on their own.
  void SetLanguage(int i);
  // 0.25 s later, calls setPanel with the current language's carousel position, unless the
  // carousel has been destroyed by then.
  void SetScroll(Component& scroll, std::function<void(int position)> setPanel);

  // Logs that `table` gives no text for `code` in the current language, once per table, language
  // and code: a label asks again every frame until it gets a text.
  void ReportMissing(const Texts& table, std::string_view code, std::string_view asker = {}) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void ChooseLanguage();
  static void LoadTable(const char* name, Texts& into);
  std::string Lookup(const Texts& table, std::string_view code) const;
  Routine SetPanelLater();
  void SetPanel();

  LanguageCode _language = LanguageCode::EN;
  Ref<Component> _scroll;
  std::function<void(int)> _setPanel;
  mutable std::set<std::string> _reported;
};
