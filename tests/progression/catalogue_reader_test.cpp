/*
 * Checks the reader of avatars, frames, emoji packs, celebrations and names in two ways. The Load
 * functions go through catalogue resources and answer a failure with an empty list and a log
 * entry, so those tests clear the log first and search it afterwards. The Read functions take JSON
 * text plus a label, and return either the records or an error that starts with that label and the
 * path to the bad member. The game's own catalogues are held to rules on counts, ids and prices,
 * while small inline texts cover the errors and the defaults.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "progression/catalogue_reader.h"

namespace {

TEST(CatalogueFilesTest, TheGamesCataloguesLoadAndKeepTheirRules) {
  // The log is shared, so an entry left by earlier code would fail the search below if it were not
  // cleared here.
  Log::ClearRecent();
  const std::vector<Skin> avatars = CatalogueReader::LoadSkins();
  const std::vector<Frame> frames = CatalogueReader::LoadFrames();
  const std::vector<EmojiStore> emojis = CatalogueReader::LoadEmojis();
  const std::vector<Celebration> celebrations = CatalogueReader::LoadCelebrations();
  const std::vector<std::string> names = CatalogueReader::LoadNames();
  // A failed load gives an empty list without stopping the test, so the log is checked before the
  // counts. Printing it shows which catalogue failed and where.
  EXPECT_EQ(Log::Recent().find("Catalogue not loaded"), std::string::npos) << Log::Recent();

  ASSERT_GE(avatars.size(), 12u);
  // An avatar's id must equal its position in the list; ReadSkins rejects any other id.
  for (size_t i = 0; i < avatars.size(); ++i) EXPECT_EQ(avatars[i]._id, static_cast<int>(i));
  EXPECT_GE(frames.size(), 8u);
  ASSERT_EQ(emojis.size(), 24u);
  std::set<int> emojiIds;
  for (const EmojiStore& e : emojis) {
    emojiIds.insert(e._id);
    EXPECT_GE(e._emoji.sprites.size(), 1u);
    EXPECT_LE(e._emoji.sprites.size(), 4u);
  }
  // These packs must exist under exactly these ids. The menu writes 0, 4 and 21 among its starter
  // items at every opening, so renumbering the catalogue would unlock other packs.
  for (int owned : {0, 1, 2, 3, 4, 21}) EXPECT_TRUE(emojiIds.count(owned)) << owned;
  ASSERT_EQ(celebrations.size(), 5u);
  EXPECT_EQ(celebrations[0]._id, 0);
  EXPECT_GE(names.size(), 30u);
  // A set drops repeats, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

  // Prices: coins between 20 and 300, a rewarded ad (negative), or 0 for what is owned from the
  // start; some of each kind.
  int byAd = 0, byCoins = 0;
  // Checks one price and counts its kind. For example -1 adds to byAd, 20 adds to byCoins, and 0
  // passes but adds to neither; 19 or 301 fails.
  auto price = [&](int p) {
    EXPECT_TRUE(p < 0 || p == 0 || (p >= 20 && p <= 300)) << p;
    byAd += p < 0;
    byCoins += p > 0;
  };
  for (const auto& r : avatars) price(r._price);
  for (const auto& r : frames) price(r._price);
  for (const auto& r : emojis) price(r._price);
  for (const auto& r : celebrations) price(r._price);
  // The two totals run over all four priced kinds together, so a single kind may have no ad items
  // at all.
  EXPECT_GT(byAd, 3);
  EXPECT_GT(byCoins, 20);
}

TEST(CatalogueReaderTest, BadFilesNameTheFileAndThePlace) {
  // Indexes in the paths count from 0, while the parser's columns count from 1: the first text has
  // 12 characters, so its missing rest is reported at column 13. Ids must lie between 0 and the
  // record count minus one. A single frame with id 1 is therefore out of range, while two frames
  // with id 0 are both in range and the second is reported as a repeat.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"frames": [)", "f.json: parse error at line 1, column 13"},
      {R"([])", "f.json: expected a JSON object"},
      {R"({"frames": [{"id": 1e999}]})", "f.json: number overflow"},
      {R"({"frame": []})", "f.json.frames: missing"},
      {R"({"frames": {}})", "f.json.frames: expected a list"},
      {R"({"frames": [{"id": 0, "price": "5", "frame": {"style": "solid", "color": "#FFFFFF"}}]})",
       "f.json.frames[0].price: expected an integer"},
      {R"({"frames": [{"id": 0, "frame": {"style": "wavy", "color": "#FFFFFF"}}]})",
       "f.json.frames[0].frame.style: unknown style \"wavy\""},
      {R"({"frames": [{"id": 0, "frame": {"style": "solid", "color": "white"}}]})",
       "f.json.frames[0].frame.color: expected #RRGGBB"},
      {R"({"frames": [{"id": 0, "frame": {"style": "solid", "color": "#FFFFFF", "width": 0}}]})",
       "f.json.frames[0].frame.width: expected a fraction"},
      {R"({"frames": [{"id": 0, "prize": 5, "frame": {"style": "solid", "color": "#FFFFFF"}}]})",
       "f.json.frames[0].prize: unknown member"},
      {R"({"frames": [{"id": 1, "frame": {"style": "solid", "color": "#FFFFFF"}}]})",
       "f.json.frames[0].id: expected an id from 0 to 0"},
      {R"({"frames": [{"id": 0, "frame": {"style": "solid", "color": "#FFFFFF"}},
                      {"id": 0, "frame": {"style": "solid", "color": "#FFFFFF"}}]})",
       "f.json.frames[1].id: id used twice"},
  };
  for (const auto& c : cases) {
    // The text is passed in directly; "f.json" is just the label that the error begins with.
    auto read = CatalogueReader::ReadFrames(c.text, "f.json");
    ASSERT_FALSE(read) << c.text;
    // rfind with position 0 can match only at the start, so this is a prefix test: the message may
    // go on after the expected part.
    EXPECT_EQ(read.error().rfind(c.error, 0), 0u) << read.error();
  }
}

TEST(CatalogueReaderTest, RecordRulesOfEachKind) {
  // Each read happens while the array is being built and must fail, because its error is taken at
  // once without a check for success.
  const struct {
    const char* what;
    std::string error;
  } cases[] = {
      {"avatar id off its position",
       CatalogueReader::ReadSkins(R"({"avatars": [{"id": 1, "skin": "🐱"}]})", "a").error()},
      {"avatar picture that is two emoji",
       CatalogueReader::ReadSkins(R"({"avatars": [{"id": 0, "skin": "🐱🐶"}]})", "a").error()},
      {"locked icon wanted but missing",
       CatalogueReader::ReadSkins(
           R"({"avatars": [{"id": 0, "skin": "🐱", "differentLockedIcon": true}]})", "a")
           .error()},
      {"picture path leaving data/",
       CatalogueReader::ReadSkins(R"({"avatars": [{"id": 0, "skin": "../x.png"}]})", "a").error()},
      {"emoji pack without pictures",
       CatalogueReader::ReadEmojis(R"({"emojis": [{"id": 0, "emoji": {"sprites": []}}]})", "e")
           .error()},
      {"emoji pack standing still",
       CatalogueReader::ReadEmojis(
           R"({"emojis": [{"id": 0, "emoji": {"sprites": ["🤍"], "animationSpeed": 0}}]})", "e")
           .error()},
      {"celebration effect unknown",
       CatalogueReader::ReadCelebrations(
           R"({"celebrations": [{"id": 0, "celebration": "🎉", "particleSystem": "rain"}]})", "c")
           .error()},
      {"empty name", CatalogueReader::ReadNames(R"({"names": ["Rosa", ""]})", "n").error()},
  };
  // Paired with the cases above by index, so a new case needs its message at the same position
  // here. A path that leaves data/ gets the same message as a picture of two emoji.
  const char* expected[] = {"a.avatars[0].id: expected 0",
                            "a.avatars[0].skin: expected one emoji",
                            "a.avatars[0].lockedSprite: missing",
                            "a.avatars[0].skin: expected one emoji",
                            "e.emojis[0].emoji.sprites: expected a list of at least one",
                            "e.emojis[0].emoji.animationSpeed: expected seconds above 0",
                            "c.celebrations[0].particleSystem: unknown effect \"rain\"",
                            "n.names[1]: expected a name"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].error.rfind(expected[i], 0), 0u) << cases[i].what << ": " << cases[i].error;
  }
}

TEST(CatalogueReaderTest, RecordsReadWithTheirDefaults) {
  // Id 1 stands before id 0 on purpose: emoji packs may come in any order and keep the order of
  // the text, so the pack with defaults is element 0. Its missing price becomes -1, which counts
  // as a rewarded ad.
  auto emojis = CatalogueReader::ReadEmojis(
      R"({"emojis": [{"id": 1, "emoji": {"sprites": ["😀", "😃"]}},
                     {"id": 0, "price": 30, "emoji": {"sprites": ["🤍"], "colorSwitch": true,
                      "colorGradient": ["#FF0000", "#0000FF80"], "colorAnimationSpeed": 2}}]})",
      "e");
  ASSERT_TRUE(emojis) << emojis.error();
  EXPECT_EQ((*emojis)[0]._price, -1);
  EXPECT_EQ((*emojis)[0]._emoji.animationSpeed, 1.0f);
  EXPECT_EQ((*emojis)[0]._emoji.sprites, (std::vector<std::string>{"😀", "😃"}));
  const Emoji& rainbow = (*emojis)[1]._emoji;
  EXPECT_TRUE(rainbow.colorSwitch);
  // Two colours sit at the ends of the gradient, at 0 and 1. Halfway, red is between 1 and 0,
  // hence 0.5. Eight digits carry alpha as well, so the end colour keeps its 80.
  EXPECT_EQ(rainbow.colorGradient.Evaluate(0), Color(1, 0, 0, 1));
  EXPECT_EQ(rainbow.colorGradient.Evaluate(1), Color::Hex(0x0000FF80, true));
  EXPECT_FLOAT_EQ(rainbow.colorGradient.Evaluate(0.5f).r, 0.5f);

  // A lone celebration with id 3 is accepted, so celebrations are not tied to their position as
  // avatars are.
  auto celebrations = CatalogueReader::ReadCelebrations(
      R"({"celebrations": [{"id": 3, "celebration": "🎆", "particleSystem": "fireworks",
                            "colors": ["#FFFFFF"]}]})",
      "c");
  ASSERT_TRUE(celebrations) << celebrations.error();
  EXPECT_EQ((*celebrations)[0]._particleSystem, ParticleSystem::Preset::Fireworks);
  EXPECT_EQ((*celebrations)[0]._colors, std::vector<Color>{Color::white()});
}

TEST(CatalogueReaderTest, MissingOrBadFileLogsAndGivesAnEmptyCatalogue) {
  Log::ClearRecent();
  EXPECT_TRUE(CatalogueReader::LoadFrames("catalogues/no_such_file").empty());
  EXPECT_NE(Log::Recent().find("Catalogue not loaded"), std::string::npos) << Log::Recent();
  EXPECT_NE(Log::Recent().find("no_such_file"), std::string::npos) << Log::Recent();

  Log::ClearRecent();
  // The avatars file itself is well formed, but it has no "frames" list, so reading it as frames
  // must fail just like a missing file.
  EXPECT_TRUE(CatalogueReader::LoadFrames(CatalogueReader::kAvatars).empty()) << "wrong kind";
  EXPECT_NE(Log::Recent().find("avatars.json.frames: missing"), std::string::npos) << Log::Recent();
}

}  // namespace
