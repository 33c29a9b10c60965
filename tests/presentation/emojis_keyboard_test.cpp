// The emoji keyboard: its keys, made one a frame when it first shows, for the unlocked emojis
// only; the content's width; a tap on the local seat; closing when the turn ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/game_manager.h"
#include "match/phone_user.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/emoji_button.h"
#include "presentation/emojis_keyboard.h"
#include "presentation/emojis_manager.h"
#include "presentation_fixture.h"
#include "progression/emoji_collector.h"
#include "progression/preference_keys.h"
#include "services/sprite_animation.h"

namespace {

class EmojisKeyboardTest : public PresentationFixture {
 protected:
  // A catalogue of ten emojis; each key is a slot with its picture.
  void SetUp() override {
    PresentationFixture::SetUp();
    // Components made while this scope lives wake when it ends, so the table wakes with its ten
    // emojis in place.
    Construction scope;
    auto& table = GameObject::Create("Emojis")->AddComponent<EmojiCollector>();
    table._emojisResource.clear();
    for (int id = 0; id < 10; ++id) {
      EmojiStore pack;
      pack._id = id;
      pack._emoji.sprites = {"a.png", "b.png"};
      // Emoji 5 alone has the switch set; the tap test needs it for the colour cycle on the seat.
      pack._emoji.colorSwitch = id == 5;
      // The gradient runs from red to blue, so the blue channel alone tells how far along it a
      // key's colour is.
      pack._emoji.colorGradient = ColorGradient::Even({Color::Hex(0xFF0000), Color::Hex(0x0000FF)});
      table._emojis.push_back(pack);
    }
  }

  // A value other than 1 lets a test store an entry that must not count as unlocked.
  static void Unlock(int id, int value = 1) {
    PlayerPrefs::SetInt(PreferenceKeys::ItemKey(PreferenceKeys::_unlockedEmojiKey, id), value);
  }

  // Builds a keyboard whose panel is hidden, the state in which no keys are made. Each call points
  // `content` at the new keyboard, so Keys and Ids read the latest one only.
  EmojisKeyboard& Keyboard() {
    Construction scope;
    RectTransform& root = RectTransform::Create("Keyboard");
    auto& keyboard = root.gameObject().AddComponent<EmojisKeyboard>();
    RectTransform& panel = RectTransform::Create("Panel", &root.gameObject());
    content = &RectTransform::Create("Content", &panel.gameObject());
    // With both anchors on the same corner, sizeDelta is the real size, 1080 by 150. The pivot on
    // the left edge makes a wider content grow to the right, so the first key stays where it is.
    content->SetAnchors({0, 1}, {0, 1});
    content->pivot = {0, 1};
    content->sizeDelta = {1080, 150};
    // One child is put in beforehand to show that the keyboard clears its spawn area before it
    // adds keys.
    Mark(content->gameObject(), "Placeholder key");
    keyboard._SpawnArea = content;
    keyboard._panel = &panel.gameObject();
    // Takes the place of a key prefab: the keyboard passes the parent and gets back a button with
    // its picture and animation already set.
    keyboard._EmojiButton = [](GameObject& parent) -> EmojiButton& {
      RectTransform& slot = RectTransform::Create("Key", &parent);
      auto& key = slot.gameObject().AddComponent<EmojiButton>();
      key._image = &slot.gameObject().AddComponent<Image>();
      key._spriteAnimation = &slot.gameObject().AddComponent<SpriteAnimation>();
      return key;
    };
    // The panel goes off before the scope ends, so the keyboard wakes with it already hidden.
    panel.gameObject().SetActive(false);
    return keyboard;
  }

  std::vector<EmojiButton*> Keys() const {
    std::vector<EmojiButton*> keys;
    // The true includes inactive objects. Without it, keys made under the hidden panel would be
    // missed and the check that none exist would prove nothing.
    content->gameObject().GetComponentsInChildren(keys, true);
    return keys;
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (EmojiButton* key : Keys()) ids.push_back(key->_emoji);
    return ids;
  }

  RectTransform* content = nullptr;
};

TEST_F(EmojisKeyboardTest, KeysAreMadeOneAFrameOnlyOnceShownForUnlockedEmojisInOrder) {
  // Unlocked out of order on purpose: reading back 2, 4, 7 shows that the keys follow the
  // catalogue, not the order of unlocking.
  for (int id : {7, 2, 4}) Unlock(id);
  Unlock(5, 2);  // only exactly 1 unlocks
  Unlock(6, 0);
  EmojisKeyboard& keyboard = Keyboard();
  Run(1);
  EXPECT_TRUE(Keys().empty()) << "nothing is made while the keyboard is hidden";
  EXPECT_EQ(content->gameObject().childCount(), 0u) << "the placeholder is gone";

  keyboard.Open();
  std::vector<size_t> counts;
  // Six frames for three keys leave some over, so the count may start late or stand still but must
  // end at 3.
  for (int i = 0; i < 6; ++i) {
    Frame();
    counts.push_back(Keys().size());
  }
  EXPECT_EQ(counts.front(), 1u);
  EXPECT_EQ(counts.back(), 3u);
  // The sizes are unsigned, so a falling count would wrap to a huge number and fail here too.
  for (size_t i = 1; i < counts.size(); ++i) EXPECT_LE(counts[i] - counts[i - 1], 1u);
  Run(0.1);
  ASSERT_TRUE(keyboard.built());
  EXPECT_EQ(Ids(), (std::vector<int>{2, 4, 7}));
  EXPECT_FLOAT_EQ(content->size().x, 1080) << "375 fits a 1080 screen: not widened";
  const std::vector<EmojiButton*> keys = Keys();
  for (size_t i = 0; i < keys.size(); ++i) {
    const Rect r = keys[i]->GetComponent<RectTransform>()->canvasRect();
    // Keys stand side by side without gaps: the third starts at 250.
    EXPECT_FLOAT_EQ(r.x - content->canvasRect().x, 125.0f * i);
    EXPECT_FLOAT_EQ(r.w, 125);
    EXPECT_FLOAT_EQ(r.h, 150);
  }

  keyboard.Close();
  Run(0.1);
  keyboard.Open();
  Run(0.1);
  EXPECT_EQ(Keys().size(), 3u) << "built once";
}

TEST_F(EmojisKeyboardTest, ContentWidth) {
  struct Case {
    int unlocked;
    float width;
  };
  // The width is 125 for each key but at least 1080: 8 keys need 1000 and stay at 1080, 9 need
  // 1125 and 10 need 1250.
  for (const Case c : {Case{10, 1250}, Case{8, 1080}, Case{9, 1125}, Case{0, 1080}}) {
    SCOPED_TRACE(c.unlocked);
    // Starts from an empty store; otherwise the ten unlocks of the first case would still count in
    // the next one.
    PlayerPrefs::UseMemory();
    for (int id = 0; id < c.unlocked; ++id) Unlock(id);
    EmojisKeyboard& keyboard = Keyboard();
    keyboard.Open();
    // Half a second is 30 frames, enough for ten keys made one a frame.
    Run(0.5);
    EXPECT_TRUE(keyboard.built());
    EXPECT_EQ(Keys().size(), static_cast<size_t>(c.unlocked));
    EXPECT_FLOAT_EQ(content->size().x, c.width);
    EXPECT_FLOAT_EQ(content->size().y, 150);
    GameObject::Destroy(&keyboard.gameObject());
    Frame();
  }
}

TEST_F(EmojisKeyboardTest, EveryKeyCyclesItsColours) {
  // Emoji 0 has no colour switch set, so the cycling seen here does not depend on that flag.
  Unlock(0);
  EmojisKeyboard& keyboard = Keyboard();
  keyboard.Open();
  Run(0.2);
  ASSERT_EQ(Keys().size(), 1u);
  Image& image = *Keys()[0]->_image;
  std::vector<Color> seen;
  // The 0.2 s already run counts towards these times. Blue peaks near 1.0 s and is back near red
  // at 2.0 s, so the last reading falls early in the second cycle.
  for (double t : {0.3, 0.5, 0.5, 0.7}) {  // at about 0.5, 1.0, 1.5 and 2.2 s
    Run(t);
    seen.push_back(image.color);
  }
  EXPECT_GT(seen[1].b, seen[0].b) << "towards the last colour";
  EXPECT_LT(seen[2].b, seen[1].b) << "and back";
  EXPECT_GT(seen[1].b, 0.9f);
  EXPECT_LT(seen[3].b, 0.3f);
}

TEST_F(EmojisKeyboardTest, ATapShowsTheEmojiOnTheLocalSeatAndCountsItForTheTurn) {
  for (int id : {3, 5}) Unlock(id);
  GameManager* director = nullptr;
  PhoneUser* local = nullptr;
  {
    Construction scope;
    director = &GameObject::Create("Director")->AddComponent<GameManager>();
    // The waiting room never reports ready, which keeps the match from starting by itself.
    director->_waitingRoomReady = [] { return false; };
    RectTransform& seat = RectTransform::Create("Local");
    local = &seat.gameObject().AddComponent<PhoneUser>();
    RectTransform& bubble = RectTransform::Create("Bubble", &seat.gameObject());
    local->_emojiBubble = &bubble.gameObject().AddComponent<CanvasGroup>();
    local->_emojiBubble->alpha = 0;
    RectTransform& picture = RectTransform::Create("Emoji", &bubble.gameObject());
    picture.gameObject().AddComponent<Image>();
    local->_emojiAnimation = &picture.gameObject().AddComponent<SpriteAnimation>();
  }
  Player& bot = Seat("Bot", 0, 0);
  local->Init(std::make_shared<User>(), false);
  // The bot comes first in the list, so code that took the first seat instead of the local one
  // would fail below.
  director->_actualPlayers = {&bot, local};

  EmojisKeyboard& keyboard = Keyboard();
  keyboard.Open();
  Run(0.2);
  ASSERT_EQ(Ids(), (std::vector<int>{3, 5}));
  EmojiButton& five = *Keys()[1];
  five.OnPress();
  five.OnPress();
  Frame();
  // One counter per catalogue emoji, indexed by id: two presses of emoji 5 give 2 at index 5 and
  // leave the other unlocked one, 3, at 0.
  const std::vector<int32_t>& sent = local->_PlayerData->PlayerTurn.emojiSent;
  ASSERT_EQ(sent.size(), 10u);
  EXPECT_EQ(sent[5], 2);
  EXPECT_EQ(sent[3], 0);
  EXPECT_TRUE(local->emojiBubbleShown());
  EXPECT_TRUE(local->rainbowRunning()) << "emoji 5 cycles on the seat";
  EXPECT_EQ(bot._PlayerData->PlayerTurn.emojiSent[5], 0) << "only the local seat";

  // The keyboard stays open for more, and closes when the turn moves on.
  Run(0.5);
  EXPECT_TRUE(keyboard.open());
  // The test changes only the turn number; the keyboard gets one frame to notice and close.
  director->ActualTurn(director->ActualTurn() + 1);
  Frame();
  EXPECT_FALSE(keyboard.open());
}

TEST_F(EmojisKeyboardTest, ATapWithoutAMatchDoesNothing) {
  Unlock(0);
  EmojisKeyboard& keyboard = Keyboard();
  keyboard.Open();
  Run(0.2);
  ASSERT_EQ(Keys().size(), 1u);
  Keys()[0]->OnPress();  // no director, no seat: no crash
  Frame();
  EXPECT_TRUE(keyboard.open());
}

TEST_F(EmojisKeyboardTest, OneListPerScene) {
  auto& first = GameObject::Create("List")->AddComponent<EmojisManager>();
  GameObject* second = GameObject::Create("Second list");
  second->AddComponent<EmojisManager>();
  // After one frame the later list's object is gone, and the first one is still the shared
  // instance.
  Frame();
  EXPECT_EQ(EmojisManager::Instance.get(), &first);
  EXPECT_EQ(GameObject::Find("Second list"), nullptr);
}

}  // namespace
