// QuestCatalogue: the quests from their data file, data/catalogues/quests.json.
//
//   {"quests": [{"id": 0, "descriptionId": "questPlayGames", "type": "playGames",
//                "steps": [{"target": 3, "rewardCoins": 15}, ...]}]}
//
// A step's "rewardType" is "coins" (the default) or "character", which needs "rewardCharacter"
// (an avatar id). Ids are distinct and not negative, since they form the storage keys and index
// the icons; every quest has a step and every target is at least 1, so progress over target is
// always defined. A file that breaks a rule gives an error naming the file and the place
// ("catalogues/quests.json: quests[2].steps[0].target: expected 1 or more") and no quests at all.
#pragma once

#include <string_view>
#include <vector>

#include "drawing/read_result.h"
#include "progression/quest.h"

class QuestCatalogue {
 public:
  static constexpr const char* kQuests = "catalogues/quests";

  // `source` names the text in error messages.
  static ReadResult<std::vector<Quest>> Read(std::string_view text, std::string_view source);
  // From the data folder by resource name; an error is logged and gives an empty list.
  static std::vector<Quest> Load(std::string_view resource = kQuests);

  // The type's name as the file writes it ("useHints"); nullptr for a value outside the enum.
  static const char* TypeName(QuestType type);
};
