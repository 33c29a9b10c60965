#include "app/scenes/emojis_assembly.h"

#include "app/kit/kit.h"
#include "match/picture_sprites.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "presentation/emoji_button.h"
#include "presentation/emojis_keyboard.h"
#include "presentation/emojis_manager.h"
#include "progression/emoji_collector.h"
#include "services/sprite_animation.h"

namespace scenes {
namespace {

// The button sits in the clock row, between the clock and the hint. The strip lies over the line
// that says what to do and the top of the board's frame, well above the letter keys.
constexpr Area kEmojiButton{170, 292, 130, 130};
constexpr Area kStrip{0, 430, 1080, 176};
constexpr float kStripPad = 13;
constexpr float kKeyHeight = 150;

EmojiButton& MakeKey(const Kit& kit, GameObject& content) {
  const float w = EmojisKeyboard::kKeyWidth;
  Image& face = kit.Panel(content, {0, 0, w, kKeyHeight}, Role::row, kit.theme().radius.small,
                          "Emoji key");
  face.raycastTarget = true;  // a drag that starts on a key still scrolls the strip
  auto& key = face.gameObject().AddComponent<EmojiButton>();
  Image& picture = kit.Panel(face.gameObject(), {12, (kKeyHeight - 101) / 2, 101, 101}, Role::card,
                             0, "Picture");
  picture.preserveAspect = true;
  key._image = &picture;
  key._spriteAnimation = &picture.gameObject().AddComponent<SpriteAnimation>();
  // No touch area beyond the face: the keys stand edge to edge and a tap must pick one.
  Ref<EmojiButton> ref(&key);
  face.gameObject().AddComponent<::Button>().onClick.AddListener([ref] {
    if (ref) ref->OnPress();
  });
  return key;
}

}  // namespace

EmojisKeyboard& BuildEmojisKeyboard(GameObject& ui) {
  static const Kit kit;
  RectTransform& root = kit.Fill(ui, 0, "Emojis");
  auto& keyboard = root.gameObject().AddComponent<EmojisKeyboard>();
  auto& list = root.gameObject().AddComponent<EmojisManager>();
  if (const EmojiCollector* emojis = EmojiCollector::Instance.get())
    for (const EmojiStore& pack : emojis->_emojis) list.Emojis.push_back(pack._emoji);

  Image& strip = kit.Card(root.gameObject(), kStrip, "Emoji keyboard");
  strip.borderColor = kit.theme().colour(Role::accent);
  strip.raycastTarget = true;  // taps between keys stop here, not on the board
  Image& view = kit.Panel(strip.gameObject(),
                          {kStripPad, kStripPad, kStrip.w - 2 * kStripPad, kStrip.h - 2 * kStripPad},
                          Role::card, 0, "Keys");
  view.raycastTarget = true;
  view.gameObject().AddComponent<RectMask>();
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content =
      kit.Box(view.gameObject(), {0, 0, kStrip.w - 2 * kStripPad, kStrip.h - 2 * kStripPad},
              Anchor::topLeft, "Content");
  scroll.content = &content;
  keyboard._SpawnArea = &content;
  keyboard._EmojiButton = [](GameObject& parent) -> EmojiButton& { return MakeKey(kit, parent); };
  keyboard._panel = &strip.gameObject();
  strip.gameObject().SetActive(false);

  Image& face = kit.Card(root.gameObject(), kEmojiButton, "Emoji button");
  face.borderColor = kit.theme().colour(Role::accent);
  face.borderWidth = kit.theme().outlineWidth;
  Image& smile = kit.Panel(face.gameObject(), {20, 20, 90, 90}, Role::card, 0, "Smile");
  smile.color = Color::white();
  smile.sprite = PictureSprites::Of("\xF0\x9F\x98\x80");
  smile.preserveAspect = true;
  Ref<EmojisKeyboard> ref(&keyboard);
  kit.Tappable(face, [ref] {
    if (ref) ref->Toggle();
  });
  return keyboard;
}

}  // namespace scenes
