/*
 * Carries one avatar card from locked to chosen. Init keeps the record, the base class's Load
 * settles ownership and markers, and the picture and red dot follow from that. A press acts on
 * whichever marker is showing; buying and ads book the item first and come back through Unlocked
 * to UnlockSkin.
 */
#include "progression/skin_button.h"

#include "match/picture_sprites.h"
#include "match/user.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "progression/store_manager.h"
#include "services/firebase_auth_manager.h"

StoreItemButton::Booking SkinButton::Kind() const {
  // Filled by position, so the order must match Booking's fields: the two keys share a type, and
  // swapping them would still compile.
  return {PreferenceKeys::_unlockedSkinKey,
          PreferenceKeys::_selectedSkinKey,
          &User::availableSkins,
          &User::avatar,
          _skin._id,
          _skin._price};
}

void SkinButton::Init(const Skin& skin) {
  _skin = skin;
  LoadSkin();
  // Must follow LoadSkin, which hides the red dot and settles the ownership this check reads.
  CheckNewContent();
}

void SkinButton::LoadSkin() {
  Image* icon = _actualIcon.get();
  if (icon) icon->sprite = PictureSprites::Of(_skin._skin);
  const bool chosen = Load();
  if (Owned()) {
    if (chosen) {
      // A rebuilt grid has new cards, so the chosen one registers itself with the store again.
      if (StoreManager* store = StoreManager::instance.get()) store->SelectSkin(*this);
    }
    return;
  }
  if (_skin._differentLockedIcon) {
    if (icon) icon->SetEnabled(false);
    if (Image* locked = _lockedIcon.get()) {
      locked->sprite = PictureSprites::Of(_skin._lockedSprite);
      locked->gameObject().SetActive(true);
    }
  } else if (icon) {
    icon->color = {0, 0, 0, 1};
  }
}

void SkinButton::ProcessPress() {
  if (Shown(_select)) {
    if (StoreManager* store = StoreManager::instance.get()) store->SelectSkin(*this);
    PlayerPrefs::SetInt(PreferenceKeys::_selectedSkinKey, _skin._id);
    if (FirebaseAuthManager* keeper = FirebaseAuthManager::Instance.get()) {
      keeper->CurrentUser()->avatar = _skin._id;
      keeper->SaveUser();
    }
    PlayerPrefs::Save();  // the key and the profile together
    // SelectSkin only resets the previous card; this card's own markers change here.
    SetShown(_selected, true);
    SetShown(_select, false);
  } else if (Shown(_buy)) {
    Buy();
  } else if (Shown(_watch)) {
    GetByAd();
  }
}

void SkinButton::UnlockSkin() {
  if (PopUpsManager* popUps = PopUpsManager::Instance.get()) popUps->OpenPopUpAvatarUnlock(*this);
  ShowUnlocked();
  if (StoreManager* store = StoreManager::instance.get()) store->SelectSkin(*this);
  PlayUnlockSound();
}

void SkinButton::DeselectSkin() {
  SetShown(_select, true);
  SetShown(_selected, false);
}

void SkinButton::ClearSkinIcon() {
  // Undoes LoadSkin's locked look, so it must branch on the same flag.
  if (_skin._differentLockedIcon) {
    if (Image* locked = _lockedIcon.get()) locked->gameObject().SetActive(false);
    if (Image* icon = _actualIcon.get()) icon->SetEnabled(true);
  } else {
    if (Image* icon = _actualIcon.get()) icon->color = {1, 1, 1, 1};
    SetShown(_redDot, false);
  }
}
