/*
 * Builds the shipped quests with their screen and sliding notice, then checks that slots are
 * legible, that texts fit in each language and that progress reaches both views. The quest manager
 * comes first because the notice is attached to it and the screen is built from its quest list.
 * Progress posted to the manager updates the slot texts at once, while the notice's slide needs
 * frames to run. Setting DG_SCREENSHOT_DIR also saves a picture of the finished state.
 */
#include "app/scenes/quests_assembly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/quest_manager.h"
#include "progression/quest_slot.h"
#include "services/localization_manager.h"
#include "services/set_text.h"

namespace {

// Turns an sRGB channel into linear light, which the luminance weights expect; values up to
// 0.04045 lie on the curve's straight part.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(Color c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
// The lighter colour goes on top whichever way round the arguments come, so the ratio is at least
// 1.
float Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// Looks upward from the label's parent for an opaque image without a sprite; null if there is
// none.
const Image* Behind(const GameObject& label) {
  for (const GameObject* o = label.parent(); o; o = o->parent())
    if (const Image* i = o->GetComponent<Image>(); i && !i->sprite && i->color.a == 1) return i;
  return nullptr;
}

// The shipped quests on the menu's quests screen, with the notice and its service.
class QuestsAssemblyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString("Language", "EN");
    Construction build;
    texts = &GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    GameObject* root = GameObject::Create("Menu");
    quests = &scenes::BuildQuestManager(*root);
    notice = &scenes::BuildQuestNotice(*root, *quests);
    auto& ui = GameObject::Create("Screens", root)->AddComponent<Canvas>();
    // The callback counts presses of the back button in place of leaving the screen.
    screen = &scenes::BuildQuestScreen(ui.gameObject(), quests->_quests, [this] { ++backs; });
    screen->SetVisible(true);
  }
  void TearDown() override { PlayerPrefs::UseMemory(); }
  void Frames(int n) { app.Run(n, 1.0 / 60); }
  void Seconds(double s) { app.RunSeconds(s, 1.0 / 60); }
  // Searches the screen again on each call, hidden slots included. The slots come in the order of
  // the quest list, so index 1 is the second quest.
  std::vector<QuestSlot*> Slots() {
    std::vector<QuestSlot*> slots;
    screen->gameObject().GetComponentsInChildren(slots, true);
    return slots;
  }

  App app;
  EventSystem events{&app};
  LocalizationManager* texts = nullptr;
  QuestManager* quests = nullptr;
  QuestSlot* notice = nullptr;
  CanvasGroup* screen = nullptr;
  int backs = 0;
};

TEST_F(QuestsAssemblyTest, EveryQuestHasASlotThatFitsTheScreenLargeAndClear) {
  Frames(1);
  const std::vector<QuestSlot*> slots = Slots();
  // An assert, because the loop below uses one index for both lists.
  ASSERT_EQ(slots.size(), quests->_quests.size());
  ASSERT_FALSE(slots.empty());
  for (size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(slots[i]->_quest.has_value());
    EXPECT_EQ(slots[i]->_quest->_id, quests->_quests[i]._id);
    const Rect box = slots[i]->_rect->canvasRect();
    // Canvas y grows upward, so box.y is the bottom edge and box.y + box.h the top one.
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + box.h, 1920) << "the whole list fits without scrolling";
    EXPECT_GE(slots[i]->_progressImage->rectTransform().rect().h, 40) << "a thick bar";
  }
  std::vector<Text*> labels;
  screen->gameObject().GetComponentsInChildren(labels, true);
  // The second search adds to the same list, so the notice's labels meet the same size and
  // contrast limits as the screen's.
  notice->gameObject().GetComponentsInChildren(labels, true);
  for (const Text* t : labels) {
    SCOPED_TRACE(t->gameObject().name());
    EXPECT_GE(t->fontSize, 48);
    const Image* under = Behind(t->gameObject());
    ASSERT_NE(under, nullptr);
    EXPECT_GE(Contrast(t->color, under->color), 7.0f);
  }
  std::vector<Button*> buttons;
  screen->gameObject().GetComponentsInChildren(buttons, true);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_GE(buttons[0]->rectTransform().rect().h, 130);
  buttons[0]->Press();
  EXPECT_EQ(backs, 1);
}

// The longest texts a slot can show: each step's description, count and reward, in every language.
TEST_F(QuestsAssemblyTest, EveryStepsTextsFitTheirBoxesInEveryLanguage) {
  Frames(1);
  // Overwrites a label and measures it at once; the text is printed on failure, since one label is
  // tried with many. The width catches a word too long to wrap, the height too many lines.
  auto fits = [](Text& t, const std::string& text) {
    t.text = text;
    const Rect box = t.rectTransform().rect();
    EXPECT_LE(t.layout().width, box.w + 0.5f) << text;
    EXPECT_LE(t.preferredHeight(), box.h + 0.5f) << text;
  };
  // One slot serves for all quests, so each text is tried in the first slot's boxes.
  QuestSlot& slot = *Slots().front();
  for (int position = 0; position < 5; ++position) {
    texts->SetLanguage(position);
    for (const Quest& q : quests->_quests) {
      for (const QuestStep& s : q._steps) {
        std::string d = texts->GetLocalizedValue(q._descriptionId);
        // Puts the target where the first X stands, as in "Play 3 games" for a target of 3. Each
        // description needs an X in each language: without one, find returns npos and replace
        // throws.
        d.replace(d.find('X'), 1, std::to_string(s._target));
        fits(*slot._description, d);
        // A full count is the longest one, with the target on both sides, such as 3/3.
        fits(*slot._progressText, std::to_string(s._target) + "/" + std::to_string(s._target));
        fits(*slot._rewardText, "+ " + std::to_string(s._rewardCoins));
      }
    }
    fits(*slot._description, texts->GetLocalizedValue(QuestSlot::kCompletedCode));
  }
}

TEST_F(QuestsAssemblyTest, AReportRefreshesTheScreenAndSlidesTheNoticeIntoView) {
  Frames(1);
  // The notice's bottom edge rests on the canvas's top edge, so no part of it shows.
  EXPECT_NEAR(notice->_rect->canvasRect().y, 1920, 0.5f) << "hidden above the top edge (y up)";
  quests->PostProgress(QuestType::playGames, 1);
  // Read without running a frame: the report itself must refresh the slot.
  EXPECT_EQ(Slots().front()->_progressText->text, "1/3");
  EXPECT_EQ(notice->_description->text, "Play 3 games");
  Seconds(0.5);
  const Rect shown = notice->_rect->canvasRect();
  // Sliding in lowers the notice by 500, from 1920 to 1420.
  EXPECT_NEAR(shown.y, 1920 - 500, 0.5f);
  EXPECT_LE(shown.y + shown.h, 1920) << "wholly in view";

  // Single steps, as a match would report them, enough in total to complete the second quest.
  for (int i = 0; i < 160; ++i) quests->PostProgress(QuestType::wordsGuessed, 1);
  QuestSlot& words = *Slots()[1];
  EXPECT_EQ(words._description->text, "Completed!");
  EXPECT_FLOAT_EQ(words._completedSticker->localScale().x, 1);

  if (const char* dir = std::getenv("DG_SCREENSHOT_DIR")) {
    auto renderer = Renderer::CreateOffscreen(1080, 1920);
    ASSERT_TRUE(renderer);
    // The renderer must be active before the frame is drawn, and is deactivated below before it
    // goes out of scope, so no dangling pointer stays behind.
    Renderer::SetActive(renderer.get());
    RenderPipeline pipeline;
    Frames(1);
    EXPECT_TRUE(pipeline.Screenshot((std::filesystem::path(dir) / "quests.png").string()));
    Renderer::SetActive(nullptr);
  }
}

}  // namespace
