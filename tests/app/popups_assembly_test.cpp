/*
 * Builds the menu's pop-ups in Spanish over an opaque paper background and checks them as a player
 * meets them: legibility, text fit, touch, typing and rendered pixels. The fixture stores the
 * preferences first, then builds the localization object, the canvas and the pop-ups, so each test
 * starts from a known language and a vibration switch stored as off. Tests change state by
 * pressing buttons or injecting input, then run frames at a fixed 1/60 s step before they read
 * anything animated. Label checks pair a text's colour with the nearest plain image above it in
 * the object tree, while pixel checks read back an offscreen picture.
 */
#include "app/scenes/popups_assembly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "offscreen_shot.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "progression/binari_toggle.h"
#include "progression/menu_manager.h"
#include "progression/options_manager.h"
#include "progression/pop_up_avatar_unlock.h"
#include "progression/pop_up_coins_for_rewarded.h"
#include "progression/pop_up_leave_match.h"
#include "progression/pop_up_name_input.h"
#include "progression/pop_up_rate.h"
#include "progression/pop_up_update.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "services/localization_manager.h"
#include "services/set_text.h"

namespace {

// Undoes the sRGB curve for one channel in 0 to 1: a straight line near black, a power curve above
// it. Luminance has to be summed from linear values, so skipping this would distort the contrast
// ratios.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The three weights add up to 1, so white gives 1 and black gives 0.
float Luminance(Color c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
// Sorting the two luminances first makes the ratio the same whichever colour is passed first. It
// runs from 1 for equal colours to (1 + 0.05) / (0 + 0.05) = 21 for black on white.
float Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// The plain opaque image a label is drawn on: its nearest such ancestor.
const Image* Behind(const GameObject& label) {
  // The walk starts at the parent, so an image on the label itself does not count. Images with a
  // sprite or any transparency are passed over, because their colour field alone does not tell
  // what lies behind the letters.
  for (const GameObject* o = label.parent(); o; o = o->parent())
    if (const Image* i = o->GetComponent<Image>(); i && !i->sprite && i->color.a == 1) return i;
  // Null tells the caller that no plain opaque image was found up to the root.
  return nullptr;
}

// The menu's pop-ups and the leave prompt, in a given language, over a plain menu background.
class PopUpsAssemblyTest : public ::testing::Test {
 protected:
  // The preferences go in before the objects are made, so whatever reads them while being built or
  // in its first frame finds Spanish and the stored off value.
  void SetUp() override {
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString("Language", "ES");
    PlayerPrefs::SetInt("Haptic", -1);  // switched off in an earlier run
    Construction build;
    texts = &GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    root = GameObject::Create("Menu");
    auto& back = GameObject::Create("Menu screen", root)->AddComponent<Canvas>();
    Image& paper =
        RectTransform::Create("Paper", &back.gameObject()).gameObject().AddComponent<Image>();
    // Stretched over its canvas and opaque, the paper gives the rendered pictures a light colour
    // to be dimmed by a pop-up.
    paper.rectTransform().Stretch();
    paper.color = Color::Hex(0xF7F4EC);
    popUps = scenes::BuildMenuPopUps(*root);
  }
  void TearDown() override { PlayerPrefs::UseMemory(); }
  void Frames(int n) { app.Run(n, 1.0 / 60); }
  void Seconds(double s) { app.RunSeconds(s, 1.0 / 60); }
  // Each call builds another leave prompt, and a newer prompt replaces the earlier one once a
  // frame has run. Call it once per test and keep the list, rather than calling it again after
  // frames.
  std::vector<GameObject*> AllPopUps() {
    return {&popUps.rate->gameObject(),
            &popUps.options->gameObject(),
            &popUps.avatarUnlock->gameObject(),
            &popUps.nameInput->gameObject(),
            &popUps.coinsForRewarded->gameObject(),
            &popUps.update->gameObject(),
            &scenes::BuildLeaveMatchPopUp().gameObject()};
  }
  // Renders the frame to `name` in DG_SCREENSHOT_DIR (or the temporary folder) and reads it back.
  std::shared_ptr<Texture> Screenshot(const std::string& name) {
    // The frame has to run inside the callback: OffscreenShot makes its renderer active just
    // before calling it and takes the picture just after.
    return OffscreenShot(name, [&] { Frames(1); });
  }
  // Canvas y grows upward while picture rows run from the top, so y = 30 is row 1889. Pixels are
  // four bytes each, 1080 to a row, and alpha is dropped. Nothing checks the range: x must stay
  // within 0 to 1079 and y within 0 to 1919.
  static Color At(const Texture& picture, Vec2 canvas) {
    const int col = static_cast<int>(canvas.x), row = 1919 - static_cast<int>(canvas.y);
    const uint8_t* p = &picture.pixels()[(static_cast<size_t>(row) * 1080 + col) * 4];
    return Color::Hex((p[0] << 16) | (p[1] << 8) | p[2]);
  }

  // Declared before the event system, which takes its address; members are built in this order and
  // destroyed in reverse, so the app outlives it.
  App app;
  EventSystem events{&app};
  LocalizationManager* texts = nullptr;
  GameObject* root = nullptr;
  scenes::MenuPopUps popUps;
};

TEST_F(PopUpsAssemblyTest, EveryPopUpIsLargeAndClearForOlderPlayers) {
  for (GameObject* popUp : AllPopUps()) {
    SCOPED_TRACE(popUp->name());
    std::vector<Text*> labels;
    popUp->GetComponentsInChildren(labels, true);
    // Without this, a pop-up with no labels would pass the loop below unexamined.
    EXPECT_FALSE(labels.empty());
    for (const Text* t : labels) {
      SCOPED_TRACE(t->gameObject().parent()->name());
      EXPECT_GE(t->fontSize, 48);
      const Image* under = Behind(t->gameObject());
      // An assert, since the next line dereferences the image; the first label without one ends
      // the whole test.
      ASSERT_NE(under, nullptr) << "a label on the dim background";
      EXPECT_GE(Contrast(t->color, under->color), 7.0f);
    }
    std::vector<Button*> buttons;
    popUp->GetComponentsInChildren(buttons, true);
    for (Button* b : buttons) EXPECT_GE(b->rectTransform().rect().h, 130);
  }
}

TEST_F(PopUpsAssemblyTest, EveryTextFitsItsBoxInEveryLanguage) {
  const std::vector<GameObject*> all = AllPopUps();
  // Positions 0 to 4 cover the five languages of the carousel, which wraps from 0 to 4.
  for (int position = 0; position < 5; ++position) {
    texts->SetLanguage(position);
    SCOPED_TRACE(PlayerPrefs::GetString("Language"));
    for (GameObject* popUp : all) {
      std::vector<SetText*> localized;
      popUp->GetComponentsInChildren(localized, true);
      for (SetText* code : localized) {
        SCOPED_TRACE(code->textCode);
        Text& t = *code->GetComponent<Text>();
        // Writes the translation straight into the label, so no frame is needed before it is
        // measured.
        t.text = SetText::Expand(texts->GetLocalizedValue(code->textCode));
        const Rect box = t.rectTransform().rect();
        // Wrapping can break a line between words but not inside one, so a laid-out width beyond
        // the box means a word too long for it. The height check then catches too many lines. Half
        // a unit absorbs rounding.
        EXPECT_LE(t.layout().width, box.w + 0.5f) << "a word wider than its box";
        EXPECT_LE(t.preferredHeight(), box.h + 0.5f);
      }
    }
  }
}

TEST_F(PopUpsAssemblyTest, TheOptionsArrowsMoveTheCarouselRoundAndTheRowsFlipTheirSwitch) {
  Frames(1);
  popUps.manager->OpenOptions();
  Seconds(0.5);
  ScrollRect& carousel = *popUps.options->_languageScroll;
  EXPECT_EQ(carousel.currentIndex(), 1) << "Spanish";
  std::vector<Button*> buttons;
  popUps.options->gameObject().GetComponentsInChildren(buttons);
  // Both arrows have the same name, so they are told apart by the side of the canvas's middle, x =
  // 540 of 1080, on which their centre lies.
  auto arrow = [&](const char* side) {
    for (Button* b : buttons)
      if (b->gameObject().name() == "Arrow" &&
          (b->rectTransform().canvasCenter().x < 540) == (std::string(side) == "left"))
        return b;
    return static_cast<Button*>(nullptr);
  };
  ASSERT_NE(arrow("left"), nullptr);
  arrow("left")->Press();
  // From Spanish at 1, the first press leads to 0 and the second wraps round to 4, Italian. The
  // right arrow later wraps the other way, from 4 to 0.
  arrow("left")->Press();
  Seconds(0.5);
  EXPECT_EQ(carousel.currentIndex(), 4);
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "IT");
  arrow("right")->Press();
  Seconds(0.5);
  EXPECT_EQ(carousel.currentIndex(), 0);
  EXPECT_EQ(texts->GetActualLanguage(), LanguageCode::EN);

  std::vector<BinariToggle*> switches;
  popUps.options->gameObject().GetComponentsInChildren(switches);
  // An assert, because the switches are then picked by position: music is first and vibration
  // third.
  ASSERT_EQ(switches.size(), 3u);
  BinariToggle* vibration = switches[2];
  EXPECT_EQ(vibration->_propertyName, "Haptic");
  EXPECT_FALSE(vibration->_state) << "the stored off, shown from the start";
  EXPECT_FALSE(vibration->_imgOn->gameObject().activeSelf());
  vibration->GetComponent<Button>()->Press();  // a tap anywhere on the row
  EXPECT_TRUE(vibration->_state);
  // On is stored as 1 and off as -1, the value the fixture starts with.
  EXPECT_EQ(PlayerPrefs::GetInt("Haptic"), 1);
  EXPECT_TRUE(vibration->_imgOn->gameObject().activeSelf());
}

TEST_F(PopUpsAssemblyTest, TheMenuAppliesAStoredOffSwitchBeforeTheOptionsAreEverOpened) {
  Frames(1);
  std::vector<BinariToggle*> switches;
  popUps.options->gameObject().GetComponentsInChildren(switches);
  ASSERT_EQ(switches.size(), 3u);
  EXPECT_FALSE(switches[2]->_state);
  EXPECT_TRUE(switches[0]->_state) << "music never switched off";
  // A closed options panel is transparent and lets touches through, so its switches can already
  // hold their stored state while it is out of sight.
  EXPECT_FLOAT_EQ(popUps.options->canvasGroup->alpha, 0);
  EXPECT_FALSE(popUps.options->canvasGroup->blocksRaycasts) << "the menu stays touchable";
}

TEST_F(PopUpsAssemblyTest, TheNameEntrySubmitsWithEnter) {
  MenuManager& menu = GameObject::Create("Menu manager")->AddComponent<MenuManager>();
  ASSERT_EQ(MenuManager::instance.get(), &menu);
  popUps.nameInput->gameObject().SetActive(true);
  popUps.nameInput->Show();
  // One frame passes between showing the entry and typing, and another after Enter so that the
  // injected input is handled before the checks.
  Frames(1);
  events.InjectText("Rosa");
  events.InjectKey(UiKey::Enter);
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetString(PreferenceKeys::_userName), "Rosa");
  EXPECT_FALSE(popUps.nameInput->gameObject().activeSelf());
}

TEST_F(PopUpsAssemblyTest, ANewMatchReplacesTheLeavePromptAnEarlierOneLeft) {
  // A Ref tests false once its object is gone, so the first prompt can still be asked about after
  // it has been replaced; a plain pointer would dangle.
  Ref<PopUpLeaveMatch> first(&scenes::BuildLeaveMatchPopUp());
  Frames(1);
  PopUpLeaveMatch& second = scenes::BuildLeaveMatchPopUp();
  Frames(1);
  EXPECT_FALSE(first);
  Scene& kept = app.scenes().persistentScene();
  int prompts = 0;
  // The comparison adds 1 for each root with that name, so a leftover prompt would make the total
  // 2.
  for (size_t i = 0; i < kept.rootCount(); ++i) prompts += kept.root(i)->name() == "Leave match";
  EXPECT_EQ(prompts, 1);
  EXPECT_TRUE(second.gameObject().activeInHierarchy()) << "listening from its first frame";
}

TEST_F(PopUpsAssemblyTest, TheSpanishOptionsAndTheNameEntryAsAPlayerSeesThem) {
  Frames(1);
  popUps.manager->OpenOptions();
  Seconds(0.6);
  std::shared_ptr<Texture> options = Screenshot("popups_options_es.png");
  ASSERT_NE(options, nullptr);
  // Canvas point (80, 960) is column 80 of row 959, near the left edge at half height.
  EXPECT_EQ(At(*options, {80, 960}), Color::white()) << "the panel's card";
  EXPECT_LT(Luminance(At(*options, {30, 30})), 0.1f) << "the menu dimmed round it";

  popUps.options->Hide();
  popUps.nameInput->gameObject().SetActive(true);
  popUps.nameInput->Show();
  Frames(1);
  events.InjectText("<b>Ana</b>");
  Seconds(0.3);  // grown in, the caret in its visible half
  std::shared_ptr<Texture> name = Screenshot("popups_name_entry.png");
  ASSERT_NE(name, nullptr);
  // The tags must survive as typed characters: a name that looks like markup stays exactly what
  // the player entered.
  EXPECT_EQ(popUps.nameInput->_text->text, "<b>Ana</b>");
}

}  // namespace
