// Bots under a rewarded ad: the ad covers the match and pauses the app, so a bot's replay stands
// exactly where it was, and it goes on once the ad has closed.
#include <gtest/gtest.h>

#include <optional>

#include "ads/ads_central.h"
#include "ads/ads_manager.h"
#include "bot_fixture.h"
#include "platform/sdk/native_locale.h"
#include "platform/sdk/simulated_ad_network.h"

namespace {
using Orvalis::AdsManager;

class BotAdsPauseTest : public BotFixture {
 protected:
  void SetUp() override {
    BotFixture::SetUp();
    NativeLocale::SetCountryOverride("US");
    SimulatedAdSettings s;
    s.fill = 1;
    s.failure = 0;
    s.init = s.latency = 0.2f;
    s.length = 3;
    SimulatedAdNetwork::Install(s);
    Construction scope;
    GameObject* ads = GameObject::Create("Ads");
    AdsManager& m = ads->AddComponent<AdsManager>();
    m.m_useRewarded = true;
    m.m_androidRewardedID = "rewarded";
    ads->AddComponent<AdsCentral>();
  }
  void TearDown() override {
    NativeLocale::SetCountryOverride(std::nullopt);
    BotFixture::TearDown();
  }
  // Points on the board, the stroke being drawn included.
  static size_t Points(const Whiteboard& board) {
    size_t n = static_cast<size_t>(board.GetStrokesAmount()) * 1000;
    if (const auto* s = board.currentStroke()) n += s->_Positions.size();
    return n;
  }
};

TEST_F(BotAdsPauseTest, DrawingBotStandsStillWhileARewardedAdShowsAndGoesOnAfter) {
  Whiteboard& board = Board();
  Drawings({{Drawing(6, 40), "CAT"}});
  Words("CAT");
  Bot& bot = MakeBot("Ada");
  GameManager& director = Director({&bot, &Seat("Other")});
  Frames(1);
  director.GameActive(true);
  bot.SetPlayerInput(PlayerInputState::draw);
  AdsCentral& ads = *AdsCentral::instance;
  ASSERT_TRUE(RunUntil([&] { return ads.IsRewardedReady(); }, 5));
  Seconds(2);
  ASSERT_GT(Points(board), 0u) << "the replay is under way";

  int rewards = 0;
  ads.ShowRewarded([&] { ++rewards; });
  SimulatedAdNetwork& network = *SimulatedAdNetwork::Find();
  ASSERT_TRUE(network.fullScreenShowing());
  EXPECT_TRUE(bot._waiting);
  const size_t frozen = Points(board);
  while (!network.rewardEarned()) {
    Frames(1);
    ASSERT_EQ(Points(board), frozen) << "nothing moves under the ad";
  }
  Seconds(2);  // a player reading "Reward earned" before closing
  EXPECT_EQ(Points(board), frozen);
  network.CloseFullScreen();
  Seconds(1);
  EXPECT_GT(Points(board), frozen) << "the replay goes on";
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(bot._waiting) << "toggled back by the reward";
}

}  // namespace
