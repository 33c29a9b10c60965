// A store on bare cards: a profile keeper, an avatar catalogue, a menu with its avatar picture, the
// avatar-unlocked pop-up, and a StoreManager whose templates make cards with every marker.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/user.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/celebration_button.h"
#include "progression/coin_balance.h"
#include "progression/emoji_store_button.h"
#include "progression/frame_button.h"
#include "progression/menu_manager.h"
#include "progression/pop_up_avatar_unlock.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "progression/red_dot.h"
#include "progression/skin_button.h"
#include "progression/skin_manager.h"
#include "progression/store_manager.h"
#include "services/firebase_auth_manager.h"

// Sets the id, price and picture and leaves the other fields at their defaults. StoreAdsTest
// passes -1 as the price of an item got by an ad.
inline Skin MakeSkin(int id, int price) {
  Skin s;
  s._id = id;
  s._price = price;
  s._skin = "\xF0\x9F\x90\xB1";
  return s;
}

// Holds a small menu and store on in-memory preferences. A test first stores what the store should
// find and fills frames, emojis and celebrations, then calls Build, and afterwards reads the cards
// through Cards or Skins and the player through Profile. MakeCard is public and static so that
// tests outside this fixture can use it, and so that it can be handed to the store as a template
// function.
class StoreFixture : public ::testing::Test {
 public:
  // A card with every marker, as a template makes it.
  template <class B>
  static B& MakeCard(RectTransform& content, int index) {
    // The index becomes part of the name, so a message that prints the object's name tells which
    // card it means.
    RectTransform& rect =
        RectTransform::Create("Card " + std::to_string(index), &content.gameObject());
    GameObject& c = rect.gameObject();
    B& b = c.template AddComponent<B>();
    b._actualIcon = &RectTransform::Create("Icon", &c).gameObject().template AddComponent<Image>();
    // Makes a named child of the card, switched off, so a marker found on later was turned on by
    // the code under test.
    auto marker = [&c](const char* name) {
      GameObject& m = RectTransform::Create(name, &c).gameObject();
      m.SetActive(false);
      return &m;
    };
    b._select = marker("Select");
    b._selected = marker("Selected");
    b._buy = marker("Buy");
    // The price text hangs under Buy, so it appears and disappears with that marker.
    b._price =
        &RectTransform::Create("Price", b._buy.get()).gameObject().template AddComponent<Text>();
    b._watch = marker("Watch");
    b._redDot = marker("Red dot");
    b._redDot->template AddComponent<RedDot>();
    // Only SkinButton gets a locked icon here. With if constexpr the branch is dropped for the
    // other card types, which then need no _lockedIcon member to compile.
    if constexpr (std::is_same_v<B, SkinButton>) {
      GameObject& locked = RectTransform::Create("Locked", &c).gameObject();
      b._lockedIcon = &locked.template AddComponent<Image>();
      locked.SetActive(false);
    }
    return b;
  }

 protected:
  // Both ends switch to memory, so a test using this fixture works without a store file. As a
  // member, app is made before SetUp runs and is destroyed after TearDown.
  void SetUp() override { PlayerPrefs::UseMemory(); }
  void TearDown() override { PlayerPrefs::UseMemory(); }

  // Everything made and awake; the menu's opening builds the grids on the next frame.
  void Build(std::vector<Skin> skins) {
    {
      // Components are added and wired while this scope lasts. It closes before app.Run, so the
      // first frame finds the references in place.
      Construction build;
      GameObject& root = *GameObject::Create("Menu");
      keeper = &root.AddComponent<FirebaseAuthManager>();
      // Its own root: it keeps its object across scene loads.
      auto& catalogue = GameObject::Create("Skins")->AddComponent<SkinManager>();
      // With the resource names emptied, the skins passed to Build are the whole catalogue.
      catalogue._skinsResource.clear();
      catalogue._namesResource.clear();
      catalogue._skins = std::move(skins);
      menu = &root.AddComponent<MenuManager>();
      menu->_Avatar = avatar =
          &RectTransform::Create("Avatar", &root).gameObject().AddComponent<Image>();

      popUps = &root.AddComponent<PopUpsManager>();
      GameObject& unlockObject = RectTransform::Create("Unlock", &root).gameObject();
      unlock = &unlockObject.AddComponent<PopUpAvatarUnlock>();
      unlock->canvasGroup = &unlockObject.AddComponent<CanvasGroup>();
      // The pop-up starts hidden, so a test can tell when something has opened it.
      unlockObject.SetActive(false);
      popUps->_PopUpAvatarUnlock = unlock;

      GameObject& screen = RectTransform::Create("Store", &root).gameObject();
      store = &screen.AddComponent<StoreManager>();
      store->_SkinsContent = &RectTransform::Create("Skins", &screen);
      store->_FramesContent = &RectTransform::Create("Frames", &screen);
      store->_EmojisContent = &RectTransform::Create("Emojis", &screen);
      store->_CelebrationsContent = &RectTransform::Create("Celebrations", &screen);
      // These are functions, not objects: each takes a grid's content and an index and returns a
      // new card, one instantiation for each kind.
      store->_skinTemplate = MakeCard<SkinButton>;
      store->_frameTemplate = MakeCard<FrameButton>;
      store->_emojiTemplate = MakeCard<EmojiStoreButton>;
      store->_celebrationTemplate = MakeCard<CelebrationButton>;
      store->_frames = frames;
      store->_emojis = emojis;
      store->_celebrations = celebrations;
      GameObject& coins = RectTransform::Create("Free coins", &screen).gameObject();
      store->_coinsButton = &coins;
      store->_adIcon = &RectTransform::Create("Ad", &coins).gameObject();
      store->_storeOptions = &RectTransform::Create("Tabs", &screen);
    }
    app.Run(2, 1.0 / 60);
  }
  template <class B>
  std::vector<B*> Cards(RectTransform& content) {
    std::vector<B*> out;
    content.gameObject().GetComponentsInChildren(out);
    return out;
  }
  // Usable only after Build, as are Profile and the pointers below, because store and keeper are
  // null until then.
  std::vector<SkinButton*> Skins() { return Cards<SkinButton>(*store->_SkinsContent); }
  User& Profile() { return *keeper->CurrentUser(); }
  static bool Shown(const Ref<GameObject>& marker) { return StoreItemButton::Shown(marker); }

  // Declared first, so it is the last member destroyed. The raw pointers below own nothing; they
  // refer to objects that Build makes.
  App app;
  // Build hands these three lists to the store, so entries added after it do not belong to the
  // grids it made.
  std::vector<Frame> frames;
  std::vector<EmojiStore> emojis;
  std::vector<Celebration> celebrations;
  FirebaseAuthManager* keeper = nullptr;
  MenuManager* menu = nullptr;
  Image* avatar = nullptr;
  PopUpsManager* popUps = nullptr;
  PopUpAvatarUnlock* unlock = nullptr;
  StoreManager* store = nullptr;
};
