// EmojiStoreButton: an emoji pack's card in the store. Packs are owned, never chosen. Pack 0's
// icon cycles through its colours (0.1 s after the card shows, 1 s each way, for as long as it
// shows).
#pragma once

#include "progression/emoji_store.h"
#include "progression/store_item_button.h"

class EmojiStoreButton : public StoreItemButton {
 public:
  static constexpr float kRainbowDelay = 0.1f;
  static constexpr float kRainbowLeg = 1;  // seconds from one end of the colours to the other

  EmojiStore _emoji;

  void Init(const EmojiStore& emoji);
  void LoadEmoji();
  void ProcessPress() override;
  void UnlockEmoji();

  int32_t Price() const override { return _emoji._price; }
  int32_t Id() const override { return _emoji._id; }

  void OnEnable() override;
  void Update() override;

 protected:
  Booking Kind() const override;
  void Unlocked() override { UnlockEmoji(); }

 private:
  float _rainbowFrom = 0;  // game time the cycle starts
};
