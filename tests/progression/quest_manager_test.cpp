/*
 * Follows a progress report through QuestManager. PostProgress picks the first quest of the
 * reported type, adds to its stored count and, when the step is reached, pays the reward and moves
 * to the next step or marks the quest completed. A notice slot, a sound, the prize screen and a
 * static event then make the change known. HoldNotices splits this in two: the booking still
 * happens at once, while notice, sound and prize count wait for ReleaseNotices. Tests write the
 * state with Store and read it back with Stored.
 */
#include "progression/quest_manager.h"

#include <gtest/gtest.h>

#include "progression/coin_balance.h"
#include "progression/quest_fixture.h"

namespace {

class QuestManagerTest : public QuestFixture {
 protected:
  void SetUp() override {
    QuestFixture::SetUp();
    MakeAudio({SoundEnum::notification, SoundEnum::questCompleted});
    progressRaised = 0;
    progressListener = QuestManager::OnQuestProgress.Subscribe([this] { ++progressRaised; });
    coinsListener = QuestManager::OnCoinsUpdated.Subscribe([this] { ++coinsRaised; });
  }
  // The events are static and both lambdas capture `this`, so they are unsubscribed before the
  // fixture goes.
  void TearDown() override {
    progressListener.Unsubscribe();
    coinsListener.Unsubscribe();
    QuestFixture::TearDown();
  }
  static bool PlayedSound(SoundEnum s) { return Played(SoundName(s)); }

  int progressRaised = 0;
  int coinsRaised = 0;
  Subscription progressListener;
  Subscription coinsListener;
};

TEST_F(QuestManagerTest, AReportCountsAgainstTheStepAndAReachedStepStoresTheTargetPaysAndMovesOn) {
  // `paid` also decides the sound and the prize screen: a reached step plays questCompleted and
  // asks for a count, an open one plays notification and asks for nothing.
  struct Case {
    const char* name;
    int storedProgress, report;
    int progressAfter, stepAfter;
    bool paid;
    const char* noticeCount;  // what the notice shows right after the report
  };
  // The step needs 5. A count of 3 + 1 = 4 leaves it open and 4 + 1 = 5 reaches it. 4 + 3 = 7 is
  // cut to 5, and the 2 left over are not carried on: step 1 starts at 0. In the reached cases the
  // notice shows 5/5 for the step just finished, although the store already holds the next one.
  const Case cases[] = {
      {"still open", 1, 1, 2, 0, false, "2/5"},
      {"just under", 3, 1, 4, 0, false, "4/5"},
      {"exactly reached", 4, 1, 0, 1, true, "5/5"},
      {"overshoot stores 5, not 7", 4, 3, 0, 1, true, "5/5"},
  };
  const Quest quest = MakeQuest(7, QuestType::useHints, {Coins(5, 20), Coins(10, 30)});
  QuestManager& manager = Manager({quest});
  RecordingPrizeScreen& prize = PrizeScreen();
  SlotParts notice = MakeSlot(canvas, true);
  manager._notification = notice.slot;
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager works from the stored values at each report, so rewriting them is enough to
    // start a new case with the same manager.
    Store(quest, c.storedProgress, 0);
    // Set again for each case, because a paid one leaves 40 + 20 = 60 behind and the prize screen
    // must be told 40.
    CoinBalance::Set(40);
    prize.calls.clear();
    Audio::nullBackend()->ClearRecords();
    progressRaised = 0;
    manager.PostProgress(QuestType::useHints, c.report);
    EXPECT_EQ(notice.progress->text, c.noticeCount);
    EXPECT_EQ(Stored(PreferenceKeys::_progressQuest, 7), c.progressAfter);
    EXPECT_EQ(Stored(PreferenceKeys::_questStep, 7), c.stepAfter);
    EXPECT_EQ(Stored(PreferenceKeys::_completedQuest, 7), 0);
    EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
    EXPECT_EQ(progressRaised, 1);
    if (c.paid) {
      ASSERT_EQ(prize.calls.size(), 1u);
      EXPECT_EQ(prize.calls[0].coins, 40) << "the balance the count starts from";
      EXPECT_EQ(prize.calls[0].prize, 20);
      EXPECT_FLOAT_EQ(prize.calls[0].delay, 1.5f);
      EXPECT_TRUE(PlayedSound(SoundEnum::questCompleted));
      EXPECT_FALSE(PlayedSound(SoundEnum::notification));
    } else {
      EXPECT_TRUE(prize.calls.empty());
      EXPECT_TRUE(PlayedSound(SoundEnum::notification));
      EXPECT_FALSE(PlayedSound(SoundEnum::questCompleted));
    }
  }
}

TEST_F(QuestManagerTest, TheLastStepFinishesTheQuestAndLaterReportsChangeAndPayNothing) {
  const Quest quest = MakeQuest(2, QuestType::winGames, {Coins(1, 10), Coins(2, 25)});
  QuestManager& manager = Manager({quest});
  RecordingPrizeScreen& prize = PrizeScreen();
  SlotParts notice = MakeSlot(canvas, true);
  manager._notification = notice.slot;
  Frames(1);
  // The last step, index 1, needs 2 and has 1, so a single win finishes it. The end is marked by
  // the completed flag and not by a step index past the list, so the stored index remains usable.
  Store(quest, 1, 1);
  manager.PostProgress(QuestType::winGames, 1);
  EXPECT_EQ(Stored(PreferenceKeys::_completedQuest, 2), 1);
  EXPECT_EQ(Stored(PreferenceKeys::_questStep, 2), 1) << "stays at the last index";
  EXPECT_EQ(Stored(PreferenceKeys::_progressQuest, 2), 2) << "stays at the target";
  ASSERT_EQ(prize.calls.size(), 1u);
  EXPECT_EQ(prize.calls[0].prize, 25);
  Seconds(4);  // the notice has slid back

  prize.calls.clear();
  progressRaised = 0;
  Audio::nullBackend()->ClearRecords();
  // Taken once the notice is back at rest; if a finished quest raised another notice, the position
  // would have changed a second later.
  const float noticeY = notice.rect->anchoredPosition.y;
  for (int i = 0; i < 3; ++i) manager.PostProgress(QuestType::winGames, 1);
  Seconds(1);
  EXPECT_TRUE(prize.calls.empty());
  EXPECT_EQ(progressRaised, 0);
  EXPECT_EQ(Stored(PreferenceKeys::_progressQuest, 2), 2);
  EXPECT_EQ(Stored(PreferenceKeys::_questStep, 2), 1);
  EXPECT_TRUE(Audio::nullBackend()->records().empty());
  EXPECT_FLOAT_EQ(notice.rect->anchoredPosition.y, noticeY) << "no notice for a finished quest";
}

TEST_F(QuestManagerTest, OnlyTheFirstQuestOfATypeAdvancesAndUnknownTypesAreIgnored) {
  const Quest first = MakeQuest(0, QuestType::useHints, {Coins(2, 5)});
  const Quest second = MakeQuest(1, QuestType::useHints, {Coins(2, 5), Coins(4, 5)});
  const Quest other = MakeQuest(2, QuestType::playGames, {Coins(3, 5)});
  // `other` stands first in the list to show that the search goes by type and not just by
  // position.
  QuestManager& manager = Manager({other, first, second});
  PrizeScreen();
  Frames(1);
  // Six reports against a target of 2: the first two finish quest 0, and the other four must not
  // spill over to quest 1 of the same type.
  for (int i = 0; i < 6; ++i) manager.PostProgress(QuestType::useHints, 1);
  EXPECT_EQ(Stored(PreferenceKeys::_completedQuest, 0), 1);
  for (std::string_view key : {PreferenceKeys::_progressQuest, PreferenceKeys::_questStep,
                               PreferenceKeys::_completedQuest}) {
    // HasKey is needed because Stored would also read 0 if the manager had written a 0 for the
    // second quest.
    EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::ItemKey(key, 1))) << "the second never moves";
  }
  EXPECT_EQ(Stored(PreferenceKeys::_progressQuest, 2), 0);

  progressRaised = 0;
  manager.PostProgress(QuestType::rankingPosition, 1);
  EXPECT_EQ(progressRaised, 0);
  // Leaving out the first letter matches both "Error" and "error".
  EXPECT_FALSE(Logged("rror"));
}

TEST_F(QuestManagerTest, ACharacterStepPaysItsCoinsThroughThePrizeScreen) {
  // Each step is given as target, coins, character and reward type. The character ids 9 and 4 play
  // no part in the result; the steps differ in their coins, 0 and 12.
  const Quest quest =
      MakeQuest(4, QuestType::buyWords,
                {{1, 0, 9, QuestReward::character}, {3, 12, 4, QuestReward::character}});
  QuestManager& manager = Manager({quest});
  RecordingPrizeScreen& prize = PrizeScreen();
  Frames(1);
  manager.PostProgress(QuestType::buyWords, 1);
  // The count went back to 0 with the new step, so it takes all 3 to reach the second target.
  manager.PostProgress(QuestType::buyWords, 3);
  ASSERT_EQ(prize.calls.size(), 2u);
  EXPECT_EQ(prize.calls[0].prize, 0) << "a zero reward still goes through the prize screen";
  EXPECT_EQ(prize.calls[1].prize, 12);
  EXPECT_EQ(Stored(PreferenceKeys::_completedQuest, 4), 1);
}

TEST_F(QuestManagerTest, WithoutAPrizeScreenTheRewardIsBookedAtOnceAndCoinsUpdatedIsRaised) {
  const Quest quest = MakeQuest(0, QuestType::playGames, {Coins(1, 15)});
  QuestManager& manager = Manager({quest});
  GameObject::Create("Pop-ups")->AddComponent<PopUpsManager>();  // a manager with no prize screen
  Frames(1);
  CoinBalance::Set(30);
  coinsRaised = 0;
  manager.PostProgress(QuestType::playGames, 1);
  // 30 + 15. With no screen to count the coins up, OnCoinsUpdated is what tells listeners that the
  // balance has changed.
  EXPECT_EQ(CoinBalance::Get(), 45);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_EQ(coinsRaised, 1);
  EXPECT_EQ(Stored(PreferenceKeys::_completedQuest, 0), 1);
}

TEST_F(QuestManagerTest, AStoredStepBeyondTheQuestsStepsCountsAgainstItsLastStep) {
  // A store written when the quest had more steps than it has now.
  const Quest quest = MakeQuest(3, QuestType::wordsGuessed, {Coins(2, 5), Coins(4, 8)});
  QuestManager& manager = Manager({quest});
  RecordingPrizeScreen& prize = PrizeScreen();
  Frames(1);
  // Index 6 in a quest of two steps is treated as the last index, 1, with a target of 4. The count
  // 3 + 1 = 4 reaches it, so its 8 coins are paid and the quest is finished.
  Store(quest, 3, 6);
  manager.PostProgress(QuestType::wordsGuessed, 1);
  ASSERT_EQ(prize.calls.size(), 1u);
  EXPECT_EQ(prize.calls[0].prize, 8);
  EXPECT_EQ(Stored(PreferenceKeys::_completedQuest, 3), 1);
}

TEST_F(QuestManagerTest, TheFirstServiceIsTheInstanceAndItsListIsCopiedWhenItWakes) {
  QuestManager& first = Manager({MakeQuest(0, QuestType::useHints, {Coins(1, 1)})});
  Ref<QuestManager> second(&Manager({}));
  Frames(1);
  EXPECT_FALSE(second) << "a second service removes itself";
  EXPECT_EQ(QuestManager::instance, &first);
  EXPECT_EQ(first.GetQuest(0)->_id, 0);
  // A quest that is not there gives null for 1 and for -1 alike, so callers have to check before
  // using the result.
  EXPECT_EQ(first.GetQuest(1), nullptr);
  EXPECT_EQ(first.GetQuest(-1), nullptr);
  first._quests.clear();
  EXPECT_NE(first.GetQuest(0), nullptr) << "the list is the copy made at creation";
  GameObject::Destroy(&first.gameObject());
  Frames(1);
  // The static pointer is cleared with its object, which leaves the place free for a service
  // created later.
  EXPECT_EQ(QuestManager::instance, nullptr);
}

}  // namespace

namespace {

// "Play 3 games" at 2 of 3 with 10 coins: the third game pays 15 in the same flush that moves the
// quest on, before the prize screen has counted anything.
TEST_F(QuestManagerTest, AReachedStepIsPaidInTheFlushThatMovesItOn) {
  const Quest quest = MakeQuest(0, QuestType::playGames, {Coins(3, 15), Coins(10, 30)});
  QuestManager& manager = Manager({quest});
  RecordingPrizeScreen& prize = PrizeScreen();
  Frames(1);
  Store(quest, 2, 0);
  CoinBalance::Set(10);
  manager.PostProgress(QuestType::playGames, 1);
  // 10 + 15. The recording screen adds nothing to the balance, so the coins can only come from the
  // manager. Were they paid once the count had ended, a game closed in between would have moved
  // the quest on without its reward.
  EXPECT_EQ(CoinBalance::Get(), 25);
  EXPECT_EQ(Stored(PreferenceKeys::_questStep, 0), 1);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  ASSERT_EQ(prize.calls.size(), 1u);
  EXPECT_EQ(prize.calls[0].coins, 10) << "the screen counts from the balance before";
  EXPECT_EQ(prize.calls[0].prize, 15);
}

// During a turn: booked at once, shown after the turn, one notice after another, each as it stood
// when it was reported.
TEST_F(QuestManagerTest, HeldNoticesAreBookedAtOnceAndShownInTurnOnRelease) {
  const Quest hints = MakeQuest(1, QuestType::useHints, {Coins(5, 20), Coins(10, 30)});
  const Quest words = MakeQuest(2, QuestType::wordsGuessed, {Coins(5, 10)});
  QuestManager& manager = Manager({hints, words});
  RecordingPrizeScreen& prize = PrizeScreen();
  SlotParts notice = MakeSlot(canvas, true);
  manager._notification = notice.slot;
  Frames(1);
  Store(hints, 4, 0);
  Store(words, 0, 0);
  CoinBalance::Set(40);
  Audio::nullBackend()->ClearRecords();

  // From here until the release only the presentation waits; the coins and the quest's state are
  // expected in the store straight after each report.
  manager.HoldNotices();
  manager.PostProgress(QuestType::useHints, 1);  // reaches the step: 20 coins
  manager.PostProgress(QuestType::wordsGuessed, 1);
  // Reports for the same quest merge while held: one entry remains, with the newest count, instead
  // of a 1/5 followed by a 2/5.
  manager.PostProgress(QuestType::wordsGuessed, 1);  // one notice for the quest, at 2/5
  // 40 + 20 from the hints quest; the words quest stands at 2 of 5 and has paid nothing.
  EXPECT_EQ(CoinBalance::Get(), 60);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  // Far longer than the 0.4 s in which a notice slides in below, so one that was not held back
  // would have been seen.
  Seconds(3);
  EXPECT_TRUE(prize.calls.empty());
  EXPECT_FLOAT_EQ(notice.rect->anchoredPosition.y, 0) << "no notice while held";
  EXPECT_TRUE(Audio::nullBackend()->records().empty()) << "nor its sound";
  EXPECT_TRUE(manager.NoticesPending());

  manager.ReleaseNotices();
  // Long enough for the first notice to reach its resting height and too short for the second to
  // begin, which is why the notification sound must still be absent.
  Seconds(0.4);
  EXPECT_FLOAT_EQ(notice.rect->anchoredPosition.y, QuestSlot::kNoticeY);
  EXPECT_EQ(notice.progress->text, "5/5") << "the step as it was reached, not the next one";
  ASSERT_EQ(prize.calls.size(), 1u);
  EXPECT_EQ(prize.calls[0].coins, 40);
  EXPECT_EQ(prize.calls[0].prize, 20);
  EXPECT_TRUE(PlayedSound(SoundEnum::questCompleted));
  EXPECT_FALSE(PlayedSound(SoundEnum::notification));

  // The argument tells the notice of a reached step from that of an open one, as their lengths may
  // differ. The clock was 0.4 s into the first notice, so after its full length it is about 0.4 s
  // into the second.
  Seconds(QuestSlot::NoticeLength(true));
  EXPECT_EQ(notice.progress->text, "2/5") << "the second notice follows the first";
  EXPECT_TRUE(PlayedSound(SoundEnum::notification));
  EXPECT_EQ(prize.calls.size(), 1u);
  // One more full length ends the second notice too, with the same 0.4 s to spare, so the queue
  // must now be empty.
  Seconds(QuestSlot::NoticeLength(false));
  EXPECT_FALSE(manager.NoticesPending());
  // The release only shows what was booked; had it paid the 20 coins again, the balance would be
  // 80.
  EXPECT_EQ(CoinBalance::Get(), 60);
}

}  // namespace
