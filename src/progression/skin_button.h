// SkinButton: an avatar's card in the store. Owned avatars can be chosen; the rest are bought
// with coins or by a rewarded ad, which opens the avatar-unlocked pop-up.
#pragma once

#include "progression/pop_up_avatar_button.h"
#include "progression/skin.h"
#include "progression/store_item_button.h"

class SkinButton : public StoreItemButton, public PopUpAvatarButton {
 public:
  Skin _skin;
  Ref<Image> _lockedIcon;  // shows the record's locked picture when it has one

  void Init(const Skin& skin);
  void LoadSkin();
  void ProcessPress() override;
  void UnlockSkin();
  void DeselectSkin();

  int AvatarId() const override { return _skin._id; }
  void ClearSkinIcon() override;
  int32_t Price() const override { return _skin._price; }
  int32_t Id() const override { return _skin._id; }

 protected:
  Booking Kind() const override;
  void Unlocked() override { UnlockSkin(); }
};
