/*
 * Keeps a position in the language carousel and passes changes of language to LocalizationManager;
 * Start reads the position once, and after that the arrows alone move it. The panel listens to the
 * back key from OnEnable to OnDisable, and the base class offers it presses through OnBackKey. Web
 * pages are opened through AddressGuard.
 */
#include "progression/options_manager.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_rect.h"
#include "progression/pop_up_ads.h"
#include "services/address_guard.h"
#include "services/app_addresses.h"
#include "services/localization_manager.h"

void OptionsManager::Awake() {
  if (instance && instance.get() != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  instance = this;
}

void OptionsManager::OnDestroy() {
  // A duplicate that Awake sent away also ends up here, and it must not clear the reference to the
  // surviving panel.
  if (instance.get() == this) instance.reset();
}

void OptionsManager::OnEnable() { ListenToBackKey(); }

void OptionsManager::OnDisable() { StopListeningToBackKey(); }

void OptionsManager::Start() {
  LocalizationManager* texts = LocalizationManager::Instance;
  if (!texts || instance.get() != this) return;  // a second panel is on its way out
  _language = texts->GetActualLanguageInt();
  if (ScrollRect* scroll = _languageScroll.get()) {
    // The callback holds a Ref rather than the raw pointer, so a carousel destroyed before the
    // call gives null and nothing is moved.
    Ref<ScrollRect> carousel(scroll);
    texts->SetScroll(*scroll, [carousel](int position) {
      if (ScrollRect* s = carousel.get()) s->SnapTo(position, false);
    });
  }
}

bool OptionsManager::OnBackKey() {
  const CanvasGroup* screen = _optionsScreen.get();
  // False hands the press on to the next pop-up in line, so a panel that cannot be touched does
  // not swallow it.
  if (!screen || !screen->interactable) return false;
  Hide();
  return true;
}

void OptionsManager::LanguageArrow(bool left) {
  _language += left ? -1 : 1;
  // Positions run from 0 to 4: right from 4 gives 5, which becomes 0; left from 0 gives -1, which
  // becomes 4.
  if (_language >= kLanguageCount) _language = 0;
  if (_language < 0) _language = kLanguageCount - 1;
  if (LocalizationManager* texts = LocalizationManager::Instance) texts->SetLanguage(_language);
}

void OptionsManager::SetLanguage(int lan) {
  if (LocalizationManager* texts = LocalizationManager::Instance) texts->SetLanguage(lan);
}

void OptionsManager::SocialMedia(int social) {
  PopUpAds::PauseInternally();
  switch (social) {
    case facebook:
      AddressGuard::Open(AppAddresses::kFacebook);
      break;
    case instagram:
      AddressGuard::Open(AppAddresses::kInstagram);
      break;
    case twitter:
      AddressGuard::Open(AppAddresses::kTwitter);
      break;
    case tiktok:
      AddressGuard::Open(AppAddresses::kTikTok);
      break;
    default:
      break;
  }
}

void OptionsManager::MoreGamesGeneric() { AddressGuard::Open(AppAddresses::kDeveloperPage); }
