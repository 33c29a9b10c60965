// Quest: an authored goal of several steps counting one kind of event.
#pragma once

#include <string>
#include <vector>

#include "progression/quest_step.h"
#include "progression/quest_type.h"

struct Quest {
  int _id = 0;                 // also the index of its icon
  std::string _descriptionId;  // text code; its text holds "X" where the target goes
  QuestType _type = QuestType::useHints;
  std::vector<QuestStep> _steps;
};
