/*
 * Follows the end of a match from the sorted seats to the coins in the store. SetUp builds the
 * seats, a ranking, its end screen and the prize pop-up by hand, with a balance of 100. Finish
 * writes the scores and sorts the seats, SetPositions fills the places and books the local
 * player's prize, and ToPrizeDecision runs the clock to the point where the pop-up opens or is
 * skipped. The tests therefore check the balance apart from what the labels and the pop-up show.
 * TearDown clears the two static instances, which would otherwise carry over into the next test.
 */
#include "presentation/result_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/phone_user.h"
#include "platform/ui/button.h"
#include "presentation/prize_screen.h"
#include "presentation/result_position.h"
#include "presentation_fixture.h"
#include "progression/coin_balance.h"
#include "progression/pop_ups_manager.h"
#include "progression/quest_manager.h"
#include "progression/quest_state.h"

namespace {

// A ranking of six places paying 30, 15, 5 and nothing below, its continue button starting
// disabled, a coin label, and the prize pop-up. The local seat is first among the seat objects.
class ResultManagerTest : public PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    step = 0.01;
    CoinBalance::Set(100);
    GameObject& seats = *GameObject::Create("Seats");
    local = &GameObject::Create("Local", &seats)->AddComponent<PhoneUser>();
    Setup(*local, "Me", 0, 0, PlayerInputState::none, false);
    for (const char* name : {"Ada", "Bruno", "Cleo"}) {
      Player& bot = GameObject::Create(name, &seats)->AddComponent<Player>();
      Setup(bot, name, 0, 0, PlayerInputState::none, false);
      bots.push_back(&bot);
    }

    GameObject& root = *GameObject::Create("Ranking");
    ranking = &root.AddComponent<ResultManager>();
    GameObject& screen = RectTransform::Create("End screen", &root).gameObject();
    endScreen = &screen.AddComponent<CanvasGroup>();
    endScreen->SetVisible(false);
    endScreen->alpha = 0;
    // The screen starts inactive as well as transparent, so the fade test can see the ranking
    // switch it on.
    screen.SetActive(false);
    ranking->_endScreen = endScreen;
    const int prizes[] = {30, 15, 5, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
      GameObject& o = RectTransform::Create("Place " + std::to_string(i + 1), &screen).gameObject();
      auto& place = o.AddComponent<ResultPosition>();
      place._name = &Label(o, "Name", "-");
      place._score = &Label(o, "Score", "-");
      place._skin = &Mark(o, "Avatar").AddComponent<Image>();
      place._prize = prizes[i];
      places.push_back(&place);
      ranking->_resultPositions.push_back(&place);
    }
    coins = &Label(screen, "Coins");
    ranking->_coins = {coins};
    continueButton = &Mark(screen, "Continue").AddComponent<Button>();
    // Since it starts disabled, a test that finds it interactable knows the ranking enabled it.
    continueButton->interactable = false;
    ranking->_continueButton = continueButton;

    GameObject& prizeObject = *GameObject::Create("Prize");
    auto& group = prizeObject.AddComponent<CanvasGroup>();
    group.alpha = 0;
    prize = &prizeObject.AddComponent<PrizeScreen>();
    prize->_group = &group;
    prize->_coins = &Label(prizeObject, "Coins");
    prize->_prize = &Label(prizeObject, "Prize");
  }
  // A "win games" quest of one step.
  static Quest WinQuest(int target, int reward) {
    Quest quest;
    quest._id = 6;
    quest._type = QuestType::winGames;
    QuestStep step;
    step._target = target;
    step._rewardCoins = reward;
    // Both steps are equal. With a target of 1 and a reward of 20, one win finishes the first step
    // and pays 20, not 40.
    quest._steps = {step, step};
    return quest;
  }
  QuestManager& Quests(const Quest& quest) {
    // This object lives until the function returns, so the component is added and given its quests
    // within its scope.
    Construction building;
    auto& quests = GameObject::Create("Quests")->AddComponent<QuestManager>();
    quests._quests = {quest};
    return quests;
  }

  void TearDown() override {
    PrizeScreen::instance.reset();
    PopUpsManager::Instance.reset();
    PresentationFixture::TearDown();
  }

  // Scores given in seat order: me, Ada, Bruno, Cleo; returns the seats sorted as the director
  // sorts them.
  std::vector<Player*> Finish(std::vector<int> scores, size_t seats = 4) {
    std::vector<Player*> all = {local, bots[0], bots[1], bots[2]};
    // `seats` can be at most 4, since a larger size would add null pointers that the next line
    // dereferences, and `scores` needs at least that many entries.
    all.resize(seats);
    for (size_t i = 0; i < seats; ++i) all[i]->_score = scores[i];
    // The sort is stable, so equal scores keep seat order: 40, 75, 12, 40 gives Ada, Me, Cleo,
    // Bruno.
    std::stable_sort(all.begin(), all.end(),
                     [](const Player* a, const Player* b) { return a->_score > b->_score; });
    return all;
  }

  // To the prize decision: 1 s, the 0.25 s fade, 1.25 s.
  void ToPrizeDecision() { Run(2.55); }

  PhoneUser* local = nullptr;
  // Ada, Bruno and Cleo in that order; Finish takes them by index.
  std::vector<Player*> bots;
  ResultManager* ranking = nullptr;
  CanvasGroup* endScreen = nullptr;
  std::vector<ResultPosition*> places;
  Text* coins = nullptr;
  Button* continueButton = nullptr;
  PrizeScreen* prize = nullptr;
};

TEST_F(ResultManagerTest, PlacesFollowTheSortedSeats) {
  ranking->SetPositions(Finish({40, 75, 12, 40}));
  const char* names[] = {"Ada", "Me", "Cleo", "Bruno"};
  const char* scores[] = {"75", "40", "40", "12"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(places[i]->_name->text, names[i]);
    EXPECT_EQ(places[i]->_score->text, scores[i]);
  }
  EXPECT_EQ(places[1]->_playerAssignedIdx, 0) << "the local seat comes first among the seats";
  EXPECT_EQ(places[0]->_playerAssignedIdx, 1);
  EXPECT_EQ(places[1]->GetPrize(), 15);
  // Ada is a bot, so her place reports -1 although it pays 30; the local player's place reports
  // its amount.
  EXPECT_EQ(places[0]->GetPrize(), -1);
  EXPECT_FALSE(ranking->_phoneUserWinner);
  EXPECT_EQ(coins->text, "115") << "second place's 15, booked as the ranking is decided";
}

TEST_F(ResultManagerTest, ScreenFadesInAfterASecondAndTakesTouches) {
  ranking->SetPositions(Finish({10, 5, 3, 1}));
  // The screen waits 1 s and fades for 0.25 s. At 0.95 s it must still be off, and at 1.30 s fully
  // shown.
  Run(0.95);
  EXPECT_FALSE(endScreen->gameObject().activeSelf());
  Run(0.35);
  EXPECT_TRUE(endScreen->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(endScreen->alpha, 1);
  EXPECT_TRUE(endScreen->interactable);
  EXPECT_TRUE(endScreen->blocksRaycasts);
  EXPECT_TRUE(ranking->_phoneUserWinner);

  ranking->HideEndScreen();
  Run(0.3);
  EXPECT_FALSE(endScreen->gameObject().activeSelf());
  EXPECT_FALSE(endScreen->blocksRaycasts);
}

TEST_F(ResultManagerTest, WinnersPrizeIsCountedIntoTheBalance) {
  ranking->SetPositions(Finish({50, 20, 10, 5}));
  ToPrizeDecision();
  EXPECT_TRUE(prize->busy());
  // The store already holds 130 here; the pop-up starts from the balance before the prize and
  // counts up to it.
  EXPECT_EQ(prize->_coins->text, "100");
  EXPECT_EQ(prize->_prize->text, "30");
  Run(2.05);
  EXPECT_EQ(CoinBalance::Get(), 130);
  // Long enough for the thirty steps of 0.04 s, the pause after them and the closing.
  Run(5);
  EXPECT_EQ(prize->_coins->text, "130");
  EXPECT_FALSE(prize->gameObject().activeSelf());
  EXPECT_TRUE(continueButton->interactable);
}

// The prize is the player's once the ranking is decided: no wait, count or way out can lose it.
TEST_F(ResultManagerTest, ThePrizeIsStoredWhenDecidedAndLeavingBeforeItIsShownKeepsIt) {
  ranking->SetPositions(Finish({50, 20, 10, 5}));
  EXPECT_EQ(CoinBalance::Get(), 130) << "booked before anything is shown";
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_EQ(coins->text, "130") << "labels show the store";
  // At 1.5 s the end screen is up, but the prize decision at about 2.5 s has not come.
  Run(1.5);
  GameObject::Destroy(&ranking->gameObject());  // the player leaves through the back key
  // `ranking` and `prize` dangle from here on, so the rest of the test reads only the store.
  GameObject::Destroy(&prize->gameObject());
  // Runs well past the moment the pop-up would have opened and counted, to show that nothing
  // changes the balance later.
  Run(10);
  EXPECT_EQ(CoinBalance::Get(), 130);
}

TEST_F(ResultManagerTest, PlaceThatPaysNothingOpensNoPopUp) {
  ranking->SetPositions(Finish({1, 50, 40, 30}));  // the local player is fourth
  ToPrizeDecision();
  EXPECT_FALSE(prize->busy());
  EXPECT_TRUE(continueButton->interactable);
  Run(5);
  EXPECT_EQ(CoinBalance::Get(), 100);
  EXPECT_TRUE(Plays(SoundEnum::monedas).empty());
}

TEST_F(ResultManagerTest, TwoSeatsLeaveTheOtherPlacesAsTheSceneMadeThem) {
  // The local player's 10 loses to Ada's 20, so second place and its 15 are theirs.
  ranking->SetPositions(Finish({10, 20}, 2));
  for (int i = 2; i < 6; ++i) {
    EXPECT_EQ(places[i]->_name->text, "-");
    EXPECT_EQ(places[i]->_playerAssigned.get(), nullptr);
    EXPECT_EQ(places[i]->GetPrize(), -1);
  }
  ToPrizeDecision();
  Run(2.05);
  EXPECT_EQ(CoinBalance::Get(), 115) << "second place pays 15";
}

TEST_F(ResultManagerTest, MoreSeatsThanPlacesFillWhatFits) {
  // Only the ranking's own list shrinks; `places` still holds all six.
  ranking->_resultPositions.resize(2);
  ranking->SetPositions(Finish({1, 50, 40, 30}));
  EXPECT_EQ(places[0]->_name->text, "Ada");
  EXPECT_EQ(places[1]->_name->text, "Bruno");
  ToPrizeDecision();
  // The local player came fourth and has no place at all, yet must still be able to go on.
  EXPECT_TRUE(continueButton->interactable);
}

TEST_F(ResultManagerTest, PrizeGoesThroughThePopUpManagerWhenThereIsOne) {
  auto& manager = GameObject::Create("Pop-ups")->AddComponent<PopUpsManager>();
  manager.SetPrizeScreen(*prize);
  // Switched off first, so finding it active after the decision shows that it was opened through
  // the manager.
  prize->gameObject().SetActive(false);
  ranking->SetPositions(Finish({50, 20, 10, 5}));
  ToPrizeDecision();
  EXPECT_TRUE(prize->gameObject().activeSelf());
  Run(2.05);
  EXPECT_EQ(CoinBalance::Get(), 130);
}

TEST_F(ResultManagerTest, OnlyAWinPostsWinGamesProgressWhetherOrNotThePlacePays) {
  // With a target of 5, the single win below cannot finish a step, so no quest reward disturbs the
  // balance of 100.
  const Quest quest = WinQuest(5, 20);
  Quests(quest);
  ranking->SetPositions(Finish({1, 50, 40, 30}));  // fourth
  ToPrizeDecision();
  EXPECT_EQ(QuestState::Progress(quest), 0);

  // First place now pays nothing, which separates winning from being paid: the quest must advance
  // while the pop-up stays closed.
  places[0]->_prize = 0;
  ranking->SetPositions(Finish({60, 50, 5, 1}));  // first, in a place that pays nothing
  ToPrizeDecision();
  EXPECT_EQ(QuestState::Progress(quest), 1);
  EXPECT_FALSE(prize->busy());
  EXPECT_EQ(CoinBalance::Get(), 100);
}

TEST_F(ResultManagerTest, QuestRewardPaidAtTheDecisionAndTheMatchPrizeBothArrive) {
  auto& popUps = GameObject::Create("Pop-ups")->AddComponent<PopUpsManager>();
  popUps.SetPrizeScreen(*prize);
  Quests(WinQuest(1, 20));  // this win finishes the step: 20 coins through the same pop-up
  ranking->SetPositions(Finish({60, 50, 5, 1}));
  ToPrizeDecision();
  Run(20);
  // The starting 100, the quest's 20 and the match prize of 30.
  EXPECT_EQ(CoinBalance::Get(), 150);
  EXPECT_FALSE(prize->gameObject().activeSelf());
}

}  // namespace
