/*
 * Plays out the end of a match on the real ranking screen and prize pop-up, checking when the
 * continue button responds and which row shows a prize. The fixture seats three players, builds
 * the ranking before the pop-up canvas and counts clicks on the continue button. Tests give each
 * seat a score, hand the sorted seats to the ranking and either step frames or read the labels at
 * once. Taps go through the event system at the button's position, so a pop-up lying over the
 * button can intercept them.
 */
#include "app/scenes/presentation_assembly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/popups_assembly.h"
#include "match/phone_user.h"
#include "match/player.h"
#include "match/user.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/prize_screen.h"
#include "presentation/result_manager.h"
#include "presentation/result_position.h"
#include "progression/coin_balance.h"
#include "progression/pop_ups_manager.h"

namespace {

// The final ranking and the prize pop-up as the "Game" scene builds them, over three seats: the
// local player first among the seat objects, then two bots.
class RankingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    // A known balance makes the payout visible: the winner's prize of 30 takes it to the 130
    // checked later.
    CoinBalance::Set(100);
    Construction build;
    GameObject& root = *GameObject::Create("Game");
    GameObject& seats = *GameObject::Create("Seats", &root);
    local = &GameObject::Create("Local", &seats)->AddComponent<PhoneUser>();
    Seat(*local, "Me");
    for (const char* name : {"Ada", "Bruno"}) {
      Player& bot = GameObject::Create(name, &seats)->AddComponent<Player>();
      Seat(bot, name);
      bots.push_back(&bot);
    }
    GameObject& ui = GameObject::Create("UI", &root)->AddComponent<Canvas>().gameObject();
    ranking = scenes::BuildRanking(ui).manager;
    PopUpsManager& popUps = scenes::BuildPopUpsManager(root);
    prize = &scenes::BuildPrizeScreen(scenes::BuildPopUpCanvas(root), &popUps);
    ranking->_continueButton->onClick.AddListener([this] { ++continues; });
  }
  void TearDown() override { PlayerPrefs::UseMemory(); }

  // Gives a seat its own profile with the name to show; the same steps serve the local player and
  // the bots.
  static void Seat(Player& seat, const std::string& name) {
    auto profile = std::make_shared<User>();
    profile->name = name;
    seat.Init(profile, false);
  }
  // The seats sorted by these scores (me, Ada, Bruno), highest first.
  std::vector<Player*> Sorted(std::vector<int> scores) {
    // Scores are matched to seats by position, so the caller must pass three. For example {20, 50,
    // 10} gives me 20, Ada 50 and Bruno 10, and returns Ada, me, Bruno.
    std::vector<Player*> all = {local, bots[0], bots[1]};
    for (size_t i = 0; i < all.size(); ++i) all[i]->_score = scores[i];
    // A stable sort keeps equal scores in seat order, with the local player ahead of the bots.
    std::stable_sort(all.begin(), all.end(),
                     [](const Player* a, const Player* b) { return a->_score > b->_score; });
    return all;
  }
  void Frame() { app.Run(1, 1.0 / 60); }
  void TapContinue() {
    // Injecting a tap, rather than pressing the button directly, lets whatever is on top receive
    // it. The frame that follows delivers it.
    events.InjectTap(RectTransform::Of(&ranking->_continueButton->gameObject())->canvasCenter());
    Frame();
  }
  // The "+N" coin labels a place would show once the screen is up.
  static std::vector<std::string> Badges(const ResultPosition& place) {
    std::vector<Text*> labels;
    place.gameObject().GetComponentsInChildren(labels, true);
    std::vector<std::string> shown;
    for (const Text* label : labels) {
      bool visible = true;
      // Checks the active flags from the label up to, but not including, the place itself, so the
      // result does not depend on whether the screen is shown yet.
      for (const GameObject* o = &label->gameObject(); o != &place.gameObject(); o = o->parent())
        visible = visible && o->activeSelf();
      // Searching backwards from position 0 can match only at the start, so this means "begins
      // with a plus".
      if (visible && label->text.rfind('+', 0) == 0) shown.push_back(label->text);
    }
    return shown;
  }

  App app;
  EventSystem events{&app};
  PhoneUser* local = nullptr;
  std::vector<Player*> bots;
  ResultManager* ranking = nullptr;
  PrizeScreen* prize = nullptr;
  int continues = 0;
};

// The continue button is enabled in the frame the prize is decided; a tap in the next frame must
// land on the prize pop-up, not leave the ranking.
TEST_F(RankingScreenTest, TheContinueButtonTakesNoTapBeforeThePrizePopUpHasGone) {
  ranking->SetPositions(Sorted({50, 20, 10}));
  // Stops at the first busy frame, since the point is to tap right then; 600 frames, ten seconds,
  // is the limit if no prize comes.
  for (int i = 0; i < 600 && !prize->busy(); ++i) Frame();
  ASSERT_TRUE(prize->busy());
  // The button must already be enabled, or the ignored tap would prove nothing about the pop-up
  // covering it.
  ASSERT_TRUE(ranking->_continueButton->interactable);
  TapContinue();
  EXPECT_EQ(continues, 0);
  for (int i = 0; i < 60 * 10 && prize->gameObject().activeSelf(); ++i) {
    // Taps on passes 0, 20, 40 and so on while the pop-up is up. Each tap runs a frame of its own,
    // so those passes advance two.
    if (i % 20 == 0) TapContinue();
    Frame();
  }
  EXPECT_EQ(continues, 0) << "nor while the prize counts";
  ASSERT_FALSE(prize->gameObject().activeSelf());
  TapContinue();
  EXPECT_EQ(continues, 1) << "once the pop-up has gone the button works";
  EXPECT_EQ(CoinBalance::Get(), 130);
}

TEST_F(RankingScreenTest, OnlyTheLocalPlayersRowShowsWhatItPays) {
  const struct {
    std::vector<int> scores;
    int localPlace;
  } cases[] = {{{50, 20, 10}, 0}, {{20, 50, 10}, 1}, {{5, 50, 10}, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.localPlace);
    // The cases reuse one ranking, so a badge left on the previous case's row would show up as a
    // failure here.
    ranking->SetPositions(Sorted(c.scores));
    for (int i = 0; i < 3; ++i) {
      const ResultPosition& place = *ranking->_resultPositions[static_cast<size_t>(i)];
      const std::vector<std::string> want =
          i == c.localPlace
              ? std::vector<std::string>{"+" + std::to_string(scenes::kPlacePrizes[i])}
              : std::vector<std::string>{};
      EXPECT_EQ(Badges(place), want) << "place " << i + 1;
    }
  }
}

}  // namespace
