/*
 * Checks how catalogue JSON turns into Quest values. Read takes the text and a name for its
 * messages, and returns either the whole list or an error that leads with the path to the faulty
 * member; Load works from a catalogue name and turns failure into a log entry and an empty list.
 * The last test runs Read over the shipped data and looks up each quest's description in the
 * texts, so a change to the data alone can make it fail.
 */
#include "progression/quest_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "services/texts.h"

namespace {

namespace fs = std::filesystem;

// Reads a file below DG_SOURCE_DATA_DIR, a macro the build has to define. A file that cannot be
// opened gives an empty string rather than an error, so callers must assert on what they make of
// it. Binary mode keeps the bytes as they are on disk.
std::string ReadData(const std::string& relative) {
  std::ifstream in(fs::path(DG_SOURCE_DATA_DIR) / relative, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(QuestCatalogueTest, AFileIsReadWithItsDefaults) {
  // The first step leaves out rewardType and the second rewardCoins, so the checks below see the
  // defaults, coins and 0. The top-level "about" is an accepted member that leaves no trace in the
  // result.
  const auto read = QuestCatalogue::Read(R"({"about": "notes", "quests": [
      {"id": 3, "descriptionId": "questPlayGames", "type": "playGames",
       "steps": [{"target": 2, "rewardCoins": 10},
                 {"target": 6, "rewardType": "character", "rewardCharacter": 8}]}]})",
                                         "quests.json");
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(read->size(), 1u);
  const Quest& q = read->front();
  EXPECT_EQ(q._id, 3);
  EXPECT_EQ(q._descriptionId, "questPlayGames");
  EXPECT_EQ(q._type, QuestType::playGames);
  ASSERT_EQ(q._steps.size(), 2u);
  EXPECT_EQ(q._steps[0]._target, 2);
  EXPECT_EQ(q._steps[0]._rewardCoins, 10);
  EXPECT_EQ(q._steps[0]._rewardType, QuestReward::coins);
  EXPECT_EQ(q._steps[1]._rewardCoins, 0);
  EXPECT_EQ(q._steps[1]._rewardType, QuestReward::character);
  EXPECT_EQ(q._steps[1]._rewardCharacter, 8);
}

TEST(QuestCatalogueTest, ABadFileNamesThePlaceAndGivesNoQuests) {
  // The valid start of a quest, without braces or steps, so that a case can append just the part
  // that is wrong.
  const std::string quest = R"("id": 0, "descriptionId": "questUseHints", "type": "useHints")";
  // Several cases hold two faults and so fix the order of the checks. {"targt": 2} also lacks a
  // target, yet the unknown member is reported, so those come before missing ones. The cases with
  // an empty text code, an unknown type and a negative id also have an empty step list, so these
  // members are checked before the steps.
  const struct {
    // `error` is matched as a part of the message, so a case may leave out the leading file name.
    std::string text, error;
  } cases[] = {
      {"{\"quests\": [", "q.json: parse error at line 1, column 13"},
      {"[]", "q.json: expected a JSON object"},
      {R"({"quest": []})", "q.json.quest: unknown member"},
      {R"({"quests": [{)" + quest + "}]}", "q.json.quests[0].steps: missing"},
      {R"({"quests": [{)" + quest + R"(, "steps": []}]})", "quests[0].steps: expected a list"},
      {R"({"quests": [{)" + quest + R"(, "steps": [{"target": 0}]}]})",
       "quests[0].steps[0].target: expected 1 or more"},
      {R"({"quests": [{)" + quest + R"(, "steps": [{"target": 2.5}]}]})",
       "quests[0].steps[0].target: expected a whole number"},
      {R"({"quests": [{)" + quest + R"(, "steps": [{"target": 9999999999}]}]})",
       "quests[0].steps[0].target: number out of range"},
      {R"({"quests": [{)" + quest + R"(, "steps": [{"target": 2, "rewardCoins": -5}]}]})",
       "quests[0].steps[0].rewardCoins: expected 0 or more"},
      {R"({"quests": [{)" + quest + R"(, "steps": [{"target": 2, "rewardType": "character"}]}]})",
       "quests[0].steps[0].rewardCharacter: missing"},
      {R"({"quests": [{)" + quest + R"(, "steps": [{"target": 2, "rewardType": "gems"}]}]})",
       "quests[0].steps[0].rewardType: expected \"coins\" or \"character\""},
      {R"({"quests": [{)" + quest + R"(, "steps": [{"targt": 2}]}]})",
       "quests[0].steps[0].targt: unknown member"},
      {R"({"quests": [{"id": 0, "descriptionId": "", "type": "useHints", "steps": []}]})",
       "quests[0].descriptionId: expected a text code"},
      {R"({"quests": [{"id": 0, "descriptionId": "a", "type": "hints", "steps": []}]})",
       "quests[0].type: unknown type \"hints\""},
      {R"({"quests": [{"id": -1, "descriptionId": "a", "type": "useHints", "steps": []}]})",
       "quests[0].id: expected 0 or more"},
      {R"({"quests": [{)" + quest + R"(, "steps": [{"target": 1}]}, {)" + quest +
           R"(, "steps": [{"target": 1}]}]})",
       "quests[1].id: id used twice"},
  };
  // Two of the number cases differ in kind: 2.5 is refused for not being whole, while 9999999999
  // is whole but does not fit a 32-bit int, whose maximum is 2147483647.
  for (const auto& c : cases) {
    const auto read = QuestCatalogue::Read(c.text, "q.json");
    // Must stop the test here, because error() may only be read when there is no value.
    ASSERT_FALSE(read) << c.text;
    EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
  }
}

TEST(QuestCatalogueTest, AMissingFileIsLoggedAndGivesAnEmptyList) {
  // Emptied first, so that the name found below can only come from this Load.
  Log::ClearRecent();
  EXPECT_TRUE(QuestCatalogue::Load("catalogues/no_such_quests").empty());
  EXPECT_NE(Log::Recent().find("catalogues/no_such_quests"), std::string::npos) << Log::Recent();
}

// The shipped quests: each reported kind once (a second quest of a kind would never move), steps
// that grow, rewards in the range of the game's other payments, and a text with X everywhere.
TEST(QuestCatalogueTest, TheShippedQuestsAreSound) {
  const auto read = QuestCatalogue::Read(ReadData("catalogues/quests.json"), "quests.json");
  ASSERT_TRUE(read) << read.error();
  std::optional<Texts> texts = Texts::Build("Texts", ReadData("Texts.csv"));
  ASSERT_TRUE(texts);
  std::set<QuestType> types;
  for (const Quest& q : *read) {
    SCOPED_TRACE(q._descriptionId);
    // `second` is false when the type was already in the set, so a repeated kind fails here under
    // its name.
    EXPECT_TRUE(types.insert(q._type).second) << QuestCatalogue::TypeName(q._type) << " twice";
    EXPECT_NE(q._type, QuestType::rankingPosition) << "nothing reports it";
    EXPECT_GE(q._steps.size(), 3u);
    for (size_t i = 0; i < q._steps.size(); ++i) {
      const QuestStep& s = q._steps[i];
      // The first step has nothing before it to compare with. The comparison is strict, so two
      // equal targets in a row fail as well.
      if (i > 0) {
        EXPECT_GT(s._target, q._steps[i - 1]._target);
      }
      EXPECT_EQ(s._rewardType, QuestReward::coins) << "character rewards are not granted yet";
      EXPECT_GE(s._rewardCoins, 10);
      EXPECT_LE(s._rewardCoins, 150);
    }
    for (LanguageCode l : {LanguageCode::EN, LanguageCode::ES, LanguageCode::FR, LanguageCode::PT,
                           LanguageCode::IT}) {
      // A missing text becomes an empty string, which has no X and so fails the next check instead
      // of ending the test.
      const std::string text = texts->GetText(l, q._descriptionId).value_or("");
      EXPECT_NE(text.find('X'), std::string::npos) << text;
      // A lookup can also answer with a text that carries the not-found suffix, and such a text
      // might contain an X, so it is ruled out separately.
      EXPECT_EQ(text.find(Texts::kNotFoundSuffix), std::string::npos) << text;
    }
  }
  // As no type may repeat, this also fixes the number of shipped quests at six; a quest of a
  // further kind means raising it.
  EXPECT_EQ(types.size(), 6u);
}

}  // namespace
