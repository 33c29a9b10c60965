/*
 * Decides in Awake whether the notice is needed, then fills and shows it. A stored kGdprShown ends
 * the matter; otherwise ReadLocaleCountry sets localeCountry and InList tests it. Players outside
 * the list get the flag stored at once, while those in it get it from AcceptGDPR, so until then
 * the notice returns whenever this component is created again. NoticeText and the button label
 * take their texts through Localized, which falls back to English piece by piece.
 */
#include "services/gdpr.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/native_locale.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/menu_manager.h"
#include "progression/preference_keys.h"
#include "services/address_guard.h"
#include "services/app_addresses.h"
#include "services/localization_manager.h"
#include "services/text_code.h"
#include "services/texts.h"

namespace {
// The table's text for `code`, or the English text when there is no service or no such code.
std::string Localized(const char* code, const char* english) {
  const LocalizationManager* service = LocalizationManager::Instance;
  if (!service) return english;
  const std::optional<std::string> text =
      service->texts_.GetText(service->GetActualLanguage(), code);
  // An answer can be present and still be one of the markers from Texts, which would otherwise be
  // shown to the player.
  if (!text || text->ends_with(Texts::kNotFoundSuffix) || *text == Texts::kEmptyText)
    return english;
  return *text;
}
}  // namespace

bool GDPR::InList(std::string_view country) {
  // The match is exact: "FR" is found, "fr" is not.
  return std::find(kCountries.begin(), kCountries.end(), country) != kCountries.end();
}

std::string GDPR::NoticeText() {
  const std::string policy = Localized(TextCode("gdprPolicy"), "Usage Data Policy.");
  return Localized(TextCode("gdprProtection"),
                   "We take the protection of your personal data very seriously so we don't "
                   "collect any sensitive data. You can play and have fun in a safe way.") +
         "<br><br>" +
         Localized(TextCode("gdprIdentifiers"),
                   "We use identifiers to provide product support, analyze errors, offer game "
                   "statistics and serve relevant ads.") +
         "<br><br>" + Localized(TextCode("gdprContinue"), "To continue, please accept our") +
         " <link=\"" + AppAddresses::kMakerPrivacy + "\"><color=blue><b>" + policy +
         "</b></color></link>";
}

void GDPR::Awake() {
  if (PlayerPrefs::GetInt(PreferenceKeys::kGdprShown) != 0) {
    ShowNotice(false);
    return;
  }
  // A failed read leaves the flag unset, so the next Awake tries again.
  if (!ReadLocaleCountry()) return;
  // No country counts as not in the list: a missing class or default locale takes the path below
  // and is stored as done.
  if (localeCountry && InList(*localeCountry)) {
    Log::Info("USER IS IN EUROPE");
    ShowNotice(true);
    return;
  }
  Log::Info("USER IS NOT IN EUROPE");
  ShowNotice(false);
  PlayerPrefs::SetInt(PreferenceKeys::kGdprShown, 1);
  PlayerPrefs::Save();
}

bool GDPR::ReadLocaleCountry() {
  Log::Info("GETTING_LOCALE_INFO");
  localeCountry.reset();
  const NativeLocale::Result locale = NativeLocale::GetDefault();
  switch (locale.bridge) {
    case NativeLocale::Bridge::Failing:
      Log::Error("The device's locale could not be read: " + locale.error);
      return false;
    case NativeLocale::Bridge::ClassMissing:
      Log::Info("CLS (JAVA CLASS) IS NULL");
      break;
    case NativeLocale::Bridge::NoDefaultLocale:
      Log::Info("COUNTRY IN LOCALE: NULL");
      break;
    case NativeLocale::Bridge::Available:
      localeCountry = locale.country;
      Log::Info("COUNTRY IN LOCALE: " + locale.country);
      break;
  }
  Log::Info("LOCALE COUNTRY: " + (localeCountry ? *localeCountry : std::string("NULL")));
  return true;
}

void GDPR::ShowNotice(bool show) {
  // Texts matter just when the window opens, so hiding skips the table; they are set before the
  // window becomes active.
  if (show) {
    if (acceptButtonText) acceptButtonText->SetText(Localized(TextCode("gdprAccept"), "Accept"));
    if (GDPRText) GDPRText->SetText(NoticeText());
  }
  if (blackCurtain) blackCurtain->SetEnabled(show);
  if (GDPRWindow) GDPRWindow->SetActive(show);
}

void GDPR::AcceptGDPR() {
  // Stored and flushed before the menu is told, so the menu can already read the settled flag.
  PlayerPrefs::SetInt(PreferenceKeys::kGdprShown, 1);
  PlayerPrefs::Save();
  if (MenuManager* menu = MenuManager::instance.get()) menu->AcceptGDPR();
}

void GDPR::OpenPrivacyPolicy() { AddressGuard::Open(AppAddresses::kMakerPrivacy); }
