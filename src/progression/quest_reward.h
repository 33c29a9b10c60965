// QuestReward: what a quest step shows as its reward. Either way the step pays its coins.
#pragma once

enum class QuestReward {
  coins = 0,
  character = 1,
};
