// QuestType: the events quests count. The values are stored nowhere but are kept stable anyway,
// since the quest catalogue names types and other systems report them.
#pragma once

enum class QuestType {
  useHints = 0,
  wordsGuessed = 1,
  drawingsGuessed = 2,
  playGames = 3,
  rankingPosition = 4,  // no system reports it
  buyWords = 5,
  winGames = 6,
};
