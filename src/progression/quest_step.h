// QuestStep: one stage of a quest, a count to reach and what reaching it gives.
#pragma once

#include "progression/quest_reward.h"

struct QuestStep {
  int _target = 1;
  int _rewardCoins = 0;
  int _rewardCharacter = 0;  // an avatar id, shown only: no system grants it yet
  QuestReward _rewardType = QuestReward::coins;
};
