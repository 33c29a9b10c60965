/*
 * Checks that a new PlayerTurn has one zeroed counter for each emoji in the table at that moment,
 * and that a new PlayerData starts with a user and no drawing.
 */
#include <gtest/gtest.h>

#include "match/player_data.h"
#include "match/player_turn.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "progression/emoji_collector.h"

namespace {

TEST(PlayerTurnTest, OneCounterPerEmojiOfTheTable) {
  App app;
  EXPECT_TRUE(PlayerTurn().emojiSent.empty()) << "no emoji table yet";
  {
    Construction building;
    auto& emojis = GameObject::Create("emojis")->AddComponent<EmojiCollector>();
    emojis._emojisResource.clear();
    emojis._emojis.resize(24);
  }
  PlayerData data;
  EXPECT_EQ(data.PlayerTurn.emojiSent, std::vector<int32_t>(24, 0));
  EXPECT_FALSE(data.PlayerTurn.guessed);
  ASSERT_NE(data.User, nullptr);
  // 36 characters is the length of a hyphenated UUID.
  EXPECT_EQ(data.User->ID.size(), 36u);
  EXPECT_TRUE(data.DrawData.drawing.empty());
}

}  // namespace
