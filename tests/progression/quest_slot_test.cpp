/*
 * Checks the quest slot in its two roles: a card on the quest screen, which takes a quest from the
 * manager by its position, and a notice, which shows just the quest handed to it. The last
 * argument of MakeSlot picks the role, false for a card and true for a notice. Where a screen test
 * needs earlier progress, it stores that before making the manager and the slot, then steps a
 * frame and reads the texts, bar, sticker and icons. The notice tests mostly call UpdateQuestInfo
 * directly and let time pass with Seconds, sampling the slide and the sticker at chosen moments.
 */
#include "progression/quest_slot.h"

#include <gtest/gtest.h>

#include "progression/quest_fixture.h"

namespace {

class QuestSlotTest : public QuestFixture {
 protected:
  // A screen list with one slot per quest, started.
  std::vector<SlotParts> Screen(std::vector<Quest> quests, int slots) {
    // The manager comes before the slots, because they take their quests from it during the frame
    // below. Slots are made in order, so parts[i] is the one at position i.
    Manager(std::move(quests));
    GameObject* list = GameObject::Create("List", canvas);
    std::vector<SlotParts> parts;
    for (int i = 0; i < slots; ++i) parts.push_back(MakeSlot(list, false));
    Frames(1);
    return parts;
  }
  static std::string Description(const SlotParts& p) { return p.description->text; }
};

TEST_F(QuestSlotTest, ASlotShowsItsQuestAsStored) {
  struct Case {
    const char* name;
    int progress, step, completed;
    const char* description;
    const char* count;
    const char* reward;
    float fill, sticker;
  };
  // The count uses the target of the stored step: step 1 aims at 12, so progress 3 gives "3/12"
  // and a fill of 3 / 12 = 0.25. A finished quest keeps its count but loses its reward text.
  const Case cases[] = {
      {"fresh", 0, 0, 0, "Use 5 hints", "0/5", "+ 10", 0.f, 0.f},
      {"under way", 2, 0, 0, "Use 5 hints", "2/5", "+ 10", 0.4f, 0.f},
      {"second step, a character", 3, 1, 0, "Use 12 hints", "3/12", "+ 6", 0.25f, 0.f},
      {"finished", 12, 1, 1, "Completed!", "12/12", "", 1.f, 1.f},
  };
  const Quest quest =
      MakeQuest(2, QuestType::useHints, {Coins(5, 10), {12, 0, 6, QuestReward::character}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(quest, c.progress, c.step, c.completed);
    Manager({quest});
    SlotParts p = MakeSlot(canvas, false);
    Frames(1);
    EXPECT_EQ(Description(p), c.description);
    EXPECT_EQ(p.progress->text, c.count);
    EXPECT_EQ(p.reward->text, c.reward);
    EXPECT_FLOAT_EQ(p.bar->fillAmount, c.fill);
    EXPECT_FLOAT_EQ(p.sticker->localScale().x, c.sticker);
    // The icon follows the first argument of MakeQuest, here 2, and not the quest type:
    // QuestNoticeTest uses the same type with 1 and expects icons[1].
    EXPECT_TRUE(p.icons[2]->activeSelf());
    EXPECT_FALSE(p.icons[0]->activeSelf() || p.icons[1]->activeSelf());
    // Slot and manager both go, and a frame passes, before the next case makes its own pair.
    GameObject::Destroy(&p.slot->gameObject());
    GameObject::Destroy(&QuestManager::instance->gameObject());
    Frames(1);
  }
}

TEST_F(QuestSlotTest, SlotsTakeTheQuestAtTheirPositionAndOneWithoutAQuestLogsIt) {
  std::vector<SlotParts> slots =
      Screen({MakeQuest(0, QuestType::playGames, {Coins(3, 15)}, "questPlayGames"),
              MakeQuest(1, QuestType::winGames, {Coins(2, 20)}, "questWinGames")},
             3);
  EXPECT_EQ(Description(slots[0]), "Play 3 games");
  EXPECT_EQ(Description(slots[1]), "Win 2 games");
  EXPECT_TRUE(Logged(QuestSlot::kNoQuest));
  EXPECT_FALSE(slots[2].slot->_quest.has_value());
  EXPECT_EQ(slots[2].progress->text, "");
}

TEST_F(QuestSlotTest, ScreenSlotsFollowProgressWhileEnabledAndTheLanguageAtOnce) {
  std::vector<SlotParts> slots =
      Screen({MakeQuest(0, QuestType::useHints, {Coins(5, 10)}, "questUseHints")}, 1);
  SlotParts& p = slots[0];
  QuestManager::instance->PostProgress(QuestType::useHints, 2);
  EXPECT_EQ(p.progress->text, "2/5");

  p.slot->gameObject().SetActive(false);
  QuestManager::instance->PostProgress(QuestType::useHints, 1);
  EXPECT_EQ(p.progress->text, "2/5") << "a hidden slot does not listen";
  p.slot->gameObject().SetActive(true);
  // The manager went on counting while the slot was off, so this post gives 2 + 1 + 1 = 4,
  // although the slot never showed 3.
  QuestManager::instance->PostProgress(QuestType::useHints, 1);
  EXPECT_EQ(p.progress->text, "4/5");

  texts->SetLanguage(LocalizationManager::LanguageToInt(LanguageCode::ES));
  Frames(1);
  EXPECT_EQ(Description(p), "Usa 5 pistas") << "the target, not the raw X, in the new language";
}

TEST_F(QuestSlotTest, ANoticeTakesNoQuestOfItsOwnSoAFinishedFirstQuestLeavesNoSticker) {
  const Quest done = MakeQuest(0, QuestType::playGames, {Coins(3, 5)}, "questPlayGames");
  const Quest open = MakeQuest(1, QuestType::useHints, {Coins(5, 10)});
  // Stored as 3 of 3 and completed, so a notice that wrongly took the first quest would show a
  // full-size sticker.
  Store(done, 3, 0, 1);
  QuestManager& manager = Manager({done, open});
  SlotParts notice = MakeSlot(canvas, true);
  manager._notification = notice.slot;
  Frames(1);
  EXPECT_FALSE(notice.slot->_quest.has_value());
  EXPECT_FALSE(Logged(QuestSlot::kNoQuest));
  manager.PostProgress(QuestType::useHints, 1);
  // A reached step starts its pop about 0.6 s in, so after one second a wrong sticker would be
  // visible.
  Seconds(1);
  EXPECT_EQ(notice.description->text, "Use 5 hints");
  EXPECT_FLOAT_EQ(notice.sticker->localScale().x, 0) << "no tick on a step still open";
}

class QuestNoticeTest : public QuestSlotTest {
 protected:
  void SetUp() override {
    QuestSlotTest::SetUp();
    quest = MakeQuest(1, QuestType::useHints, {Coins(2, 10), Coins(4, 20)});
    Manager({quest});
    notice = MakeSlot(canvas, true);
    Frames(1);
    // Cleared last, so Logged reports only what the test itself causes. The notice is not attached
    // to the manager here; the tests drive it by hand.
    Log::ClearRecent();
  }
  float Y() const { return notice.rect->anchoredPosition.y; }
  float Sticker() const { return notice.sticker->localScale().x; }

  Quest quest;
  SlotParts notice;
};

TEST_F(QuestNoticeTest, TheNoticeSlidesInWaitsAndSlidesOutLongerForAReachedStep) {
  struct Case {
    bool completed;
    double backAt;  // 0.1 wait + 0.25 in + the stay + 0.25 out
  };
  // Taking the 0.6 s of waiting and sliding off backAt leaves a stay of 2 s for an open step and
  // 2.5 s for a reached one.
  for (const Case c : {Case{false, 2.6}, Case{true, 3.1}}) {
    SCOPED_TRACE(c.completed ? "reached" : "open");
    notice.slot->UpdateQuestInfo(quest, c.completed);
    EXPECT_FLOAT_EQ(Y(), 0);
    Seconds(0.1 + 0.25 + 0.05);
    EXPECT_FLOAT_EQ(Y(), QuestSlot::kNoticeY);
    // The clock stands at 0.4 s, so this ends 0.3 s before backAt, at 2.3 or 2.8, just ahead of
    // the slide out at 2.35 or 2.85. The 0.4 s that follow end 0.1 s after backAt.
    Seconds(c.backAt - 0.4 - 0.3);
    EXPECT_FLOAT_EQ(Y(), QuestSlot::kNoticeY) << "still in view";
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(Sticker(), 0);
    Seconds(0.5);
  }
}

TEST_F(QuestNoticeTest, AReachedStepPopsTheStickerWithHapticsAndShowsTheFullBar) {
  Store(quest, 2, 0);  // as PostProgress stores it before the notice
  const Vec2 rest = notice.sticker->anchoredPosition;
  notice.slot->UpdateQuestInfo(quest, true);
  EXPECT_EQ(notice.progress->text, "2/2");
  EXPECT_FLOAT_EQ(notice.bar->fillAmount, 1);
  EXPECT_TRUE(Logged("Haptics: soft impact"));
  // This samples at 0.7 s, during the overshoot. The later checks fall at 1.05 s (settled, success
  // haptic), 1.25 s (shaking), 1.75 s (back at rest) and 3.75 s, well after the notice has left at
  // 3.1 s.
  Seconds(0.35 + 0.25 + 0.05 + 0.05);
  EXPECT_GT(Sticker(), 1.1f) << "overshoots to 1.25 first";
  EXPECT_FALSE(Logged("Haptics: success"));
  Seconds(0.1 + 0.25);
  EXPECT_FLOAT_EQ(Sticker(), 1);
  EXPECT_TRUE(Logged("Haptics: success"));
  Seconds(0.2);
  EXPECT_NE(notice.sticker->anchoredPosition, rest) << "shaking";
  Seconds(0.5);
  EXPECT_EQ(notice.sticker->anchoredPosition, rest);
  Seconds(2);
  EXPECT_FLOAT_EQ(Sticker(), 0);
}

TEST_F(QuestNoticeTest, TheNoticeShowsTheIconOfTheQuestItIsGivenOnly) {
  notice.slot->UpdateQuestInfo(MakeQuest(0, QuestType::playGames, {Coins(3, 5)}), false);
  // No time passes between the two calls, so the second must itself switch off the icon that the
  // first turned on.
  notice.slot->UpdateQuestInfo(quest, false);
  EXPECT_FALSE(notice.icons[0]->activeSelf());
  EXPECT_TRUE(notice.icons[1]->activeSelf());
}

TEST_F(QuestNoticeTest, AnOpenStepLeavesTheStickerAloneAndHapticsOffStayQuiet) {
  PlayerPrefs::SetInt("Haptic", -1);
  notice.slot->UpdateQuestInfo(quest, false);
  Seconds(1.5);
  EXPECT_FLOAT_EQ(Sticker(), 0);
  EXPECT_FALSE(Logged("Haptics"));
}

TEST_F(QuestNoticeTest, AFinishedQuestGivesNoNotice) {
  Store(quest, 4, 1, 1);
  notice.slot->UpdateQuestInfo(quest, true);
  // A notice would be in view from 0.35 s to at least 2.35 s, so a height of 0 at one second shows
  // that none came.
  Seconds(1);
  EXPECT_FLOAT_EQ(Y(), 0);
  EXPECT_FALSE(Logged("Haptics"));
}

}  // namespace
