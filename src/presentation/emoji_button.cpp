/*
 * Sets up one emoji key and sends its emoji when pressed. Init stores the emoji, hands its
 * pictures to the animation and starts ColorCycle, which recolours the image each frame from the
 * stored gradient.
 */
#include "presentation/emoji_button.h"

#include <cmath>
#include <memory>
#include <vector>

#include "match/game_manager.h"
#include "match/phone_user.h"
#include "match/picture_sprites.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "services/sprite_animation.h"

void EmojiButton::Init(const Emoji& emoji, int32_t id) {
  _emoji = id;
  _emojiObj = emoji;
  std::vector<std::shared_ptr<Sprite>> pictures;
  for (const std::string& picture : emoji.sprites) pictures.push_back(PictureSprites::Of(picture));
  Image* image = _image.get();
  // The flip-book never shows a lone picture itself; a one-picture emoji must still appear.
  if (image && !pictures.empty()) image->sprite = pictures.front();
  // The pictures are moved away here, so the first one has to be read before this.
  if (SpriteAnimation* animation = _spriteAnimation.get()) animation->Init(std::move(pictures), -1);
  const auto& keys = emoji.colorGradient.keys;
  if (image) image->color = keys.empty() ? Color::white() : keys.front().color;
  // Init may run again on the same key; without this, two cycles would write the colour.
  StopCoroutine(_cycle);
  _cycle = StartCoroutine(ColorCycle());
}

void EmojiButton::OnPress() {
  const GameManager* director = GameManager::instance;
  if (PhoneUser* local = director ? director->GetLocalPlayer() : nullptr)
    local->SendEmoji(_emoji, _emojiObj.colorSwitch);
}

// 0 -> 1 -> 0 over two seconds, for ever, on every key whatever its colorSwitch.
Routine EmojiButton::ColorCycle() {
  float elapsed = 0;
  for (;;) {
    // Waiting first leaves the colour set by Init in place until the next frame.
    co_await NextFrame();
    elapsed += Time::deltaTime();
    const float phase = std::fmod(elapsed, 2.0f);
    // Past 1 the phase runs backwards: 3.5 s gives phase 1.5, so the gradient is read at 0.5. The
    // image is looked up every time because it may be gone by then.
    if (Image* i = _image.get()) i->color = _emojiObj.colorGradient.Evaluate(phase <= 1 ? phase : 2 - phase);
  }
}
