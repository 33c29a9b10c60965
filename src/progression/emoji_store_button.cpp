/*
 * Drives the card of one emoji pack: Init copies the pack, draws its first picture and lets the
 * base class set up the buttons. A press then acts on whichever button is showing, buying with
 * coins or unlocking by ad. Each frame, pack 0 recolours its icon from its gradient.
 */
#include "progression/emoji_store_button.h"

#include <cmath>

#include "match/picture_sprites.h"
#include "match/user.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"

StoreItemButton::Booking EmojiStoreButton::Kind() const {
  // The empty key and the null User member stand for a selection, which packs do not have.
  return {PreferenceKeys::_unlockedEmojiKey,
          {},
          &User::availableEmojis,
          nullptr,
          _emoji._id,
          _emoji._price};
}

void EmojiStoreButton::Init(const EmojiStore& emoji) {
  _emoji = emoji;
  LoadEmoji();
  CheckNewContent();
}

void EmojiStoreButton::LoadEmoji() {
  if (Image* icon = _actualIcon.get()) {
    const auto& sprites = _emoji._emoji.sprites;
    icon->sprite = sprites.empty() ? nullptr : PictureSprites::Of(sprites.front());
  }
  Load();
}

void EmojiStoreButton::ProcessPress() {
  if (Shown(_buy)) {
    if (!Buy()) {
      if (PopUpsManager* popUps = PopUpsManager::Instance.get()) popUps->OpenPopUpCoinsForReward();
    }
  } else if (Shown(_watch)) {
    GetByAd();
  }
}

void EmojiStoreButton::UnlockEmoji() {
  ShowUnlocked();
  PlayUnlockSound();
}

void EmojiStoreButton::OnEnable() {
  StoreItemButton::OnEnable();
  _rainbowFrom = Time::time() + kRainbowDelay;
}

void EmojiStoreButton::Update() {
  if (_emoji._id != 0) return;
  Image* icon = _actualIcon.get();
  const float t = Time::time() - _rainbowFrom;
  if (!icon || t < 0) return;
  // A triangle wave: 0.25 s gives phase 0.25 and is used as it is, while 1.5 s gives phase 1.5 and
  // is mirrored to 0.5, so the colour runs back without a jump.
  const float phase = std::fmod(t, 2 * kRainbowLeg) / kRainbowLeg;  // 0..2
  icon->color = _emoji._emoji.colorGradient.Evaluate(phase <= 1 ? phase : 2 - phase);
}
