// FrameButton: an avatar frame's card in the store; chosen like an avatar, without a pop-up.
#pragma once

#include "progression/frame.h"
#include "progression/store_item_button.h"

class FrameButton : public StoreItemButton {
 public:
  Frame _frame;

  void Init(const Frame& frame);
  void LoadFrame();
  void ProcessPress() override;
  void UnlockFrame();
  void DeselectFrame();

  int32_t Price() const override { return _frame._price; }
  int32_t Id() const override { return _frame._id; }

 protected:
  Booking Kind() const override;
  void Unlocked() override { UnlockFrame(); }
};
