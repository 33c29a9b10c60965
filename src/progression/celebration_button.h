// CelebrationButton: a winner celebration's card in the store. With too few coins a press asks
// for the coins-for-ad offer. Its preview plays the celebration before the player decides.
#pragma once

#include <functional>

#include "progression/celebration.h"
#include "progression/store_item_button.h"

class CelebrationButton : public StoreItemButton {
 public:
  Celebration _celebration;
  // Plays a celebration where the player sees it; set by the scene.
  std::function<void(const Celebration&)> _preview;

  void Init(const Celebration& celebration);
  void LoadCelebration();
  void ProcessPress() override;
  void UnlockCelebration();
  void DeselectCelebration();
  void Preview();

  int32_t Price() const override { return _celebration._price; }
  int32_t Id() const override { return _celebration._id; }

 protected:
  Booking Kind() const override;
  void Unlocked() override { UnlockCelebration(); }
};
