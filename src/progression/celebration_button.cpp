/*
 * Drives one celebration card through its select, buy and watch states. Init copies the record and
 * loads the card; a press acts on whichever control is showing, and StoreItemButton reaches
 * UnlockCelebration through the Unlocked override.
 */
#include "progression/celebration_button.h"

#include "match/picture_sprites.h"
#include "match/user.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "progression/store_manager.h"
#include "services/firebase_auth_manager.h"

StoreItemButton::Booking CelebrationButton::Kind() const {
  // Built afresh at each call, so the id and price follow the current _celebration.
  return {PreferenceKeys::_unlockedCelebrationKey,
          PreferenceKeys::_selectedCelebrationKey,
          &User::availableCelebrations,
          &User::celebration,
          _celebration._id,
          _celebration._price};
}

void CelebrationButton::Init(const Celebration& celebration) {
  // Must be set before loading, since the picture, id and price are all taken from it.
  _celebration = celebration;
  LoadCelebration();
  CheckNewContent();
}

void CelebrationButton::LoadCelebration() {
  if (Image* icon = _actualIcon.get()) icon->sprite = PictureSprites::Of(_celebration._celebration);
  if (Load()) {
    if (StoreManager* store = StoreManager::instance.get()) store->SelectCelebration(*this);
  }
}

void CelebrationButton::ProcessPress() {
  // The visible control is the state, so at most one branch runs per press; a card already showing
  // as selected does nothing.
  if (Shown(_select)) {
    if (StoreManager* store = StoreManager::instance.get()) store->SelectCelebration(*this);
    PlayerPrefs::SetInt(PreferenceKeys::_selectedCelebrationKey, _celebration._id);
    if (FirebaseAuthManager* keeper = FirebaseAuthManager::Instance.get()) {
      // The choice goes into the user record as well as the preferences, but only when the manager
      // exists.
      keeper->CurrentUser()->celebration = _celebration._id;
      keeper->SaveUser();
    }
    PlayerPrefs::Save();
    SetShown(_selected, true);
    SetShown(_select, false);
  } else if (Shown(_buy)) {
    if (!Buy()) {
      if (PopUpsManager* popUps = PopUpsManager::Instance.get()) popUps->OpenPopUpCoinsForReward();
    }
  } else if (Shown(_watch)) {
    GetByAd();
  }
}

void CelebrationButton::UnlockCelebration() {
  ShowUnlocked();
  if (StoreManager* store = StoreManager::instance.get()) store->SelectCelebration(*this);
  PlayUnlockSound();
}

void CelebrationButton::DeselectCelebration() {
  SetShown(_select, true);
  SetShown(_selected, false);
}

void CelebrationButton::Preview() {
  // Calling an empty std::function would throw, so a card without a preview does nothing.
  if (_preview) _preview(_celebration);
}
