/*
 * Draws one avatar frame's card and handles its press, which selects, buys or starts an ad
 * depending on the button showing. A selection goes to three places: the store manager, the stored
 * preferences and the user profile. The store and the profile keeper may be absent, and their
 * steps are then skipped.
 */
#include "progression/frame_button.h"

#include "match/picture_sprites.h"
#include "match/user.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "progression/preference_keys.h"
#include "progression/store_manager.h"
#include "services/firebase_auth_manager.h"

StoreItemButton::Booking FrameButton::Kind() const {
  return {PreferenceKeys::_unlockedFrameKey,
          PreferenceKeys::_selectedFrameKey,
          &User::availableFrames,
          &User::frame,
          _frame._id,
          _frame._price};
}

void FrameButton::Init(const Frame& frame) {
  _frame = frame;
  LoadFrame();
  CheckNewContent();
}

void FrameButton::LoadFrame() {
  if (Image* icon = _actualIcon.get()) icon->sprite = PictureSprites::Ring(_frame._frame);
  // When Load reports true, the store is told that this card is the chosen one.
  if (Load()) {
    if (StoreManager* store = StoreManager::instance.get()) store->SelectFrame(*this);
  }
}

void FrameButton::ProcessPress() {
  if (Shown(_select)) {
    if (StoreManager* store = StoreManager::instance.get()) store->SelectFrame(*this);
    PlayerPrefs::SetInt(PreferenceKeys::_selectedFrameKey, _frame._id);
    if (FirebaseAuthManager* keeper = FirebaseAuthManager::Instance.get()) {
      // The profile has to be changed before SaveUser, which takes no argument.
      keeper->CurrentUser()->frame = _frame._id;
      keeper->SaveUser();
    }
    PlayerPrefs::Save();
    // With _select hidden, another press no longer enters this branch until DeselectFrame swaps
    // the two back.
    SetShown(_selected, true);
    SetShown(_select, false);
  } else if (Shown(_buy)) {
    Buy();
  } else if (Shown(_watch)) {
    GetByAd();
  }
}

void FrameButton::UnlockFrame() {
  ShowUnlocked();
  if (StoreManager* store = StoreManager::instance.get()) store->SelectFrame(*this);
  PlayUnlockSound();
}

void FrameButton::DeselectFrame() {
  SetShown(_select, true);
  SetShown(_selected, false);
}
