/*
 * Sizes the emoji counters at construction; without a collector they stay empty and
 * Player::ShowEmoji refuses.
 */
#include "match/player_turn.h"

#include "progression/emoji_collector.h"

PlayerTurn::PlayerTurn() {
  if (EmojiCollector* emojis = EmojiCollector::Instance.get()) {
    emojiSent.assign(emojis->_emojis.size(), 0);
  }
}
