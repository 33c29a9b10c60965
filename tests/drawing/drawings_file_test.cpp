/*
 * Pins down the JSON form of the drawings table: what the reader accepts and fills in, which text
 * it refuses and with what message, and that written tables read back equal. Parse(),
 * ParseInPlace() and Load() give either a table or an error, so ok() is checked before the result
 * is used. Messages carry the name handed to the parser and the place of the fault, and the tests
 * look for parts of them. SampleTable() supplies the awkward values for the two round trips.
 */
#include "drawing/drawings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

TEST(DrawingsFileTest, MissingMembersKeepDefaultsAndExtrasAreIgnored) {
  // Mixes explicit nulls, unknown members, absent members and empty objects, each of which must
  // read without an error.
  const std::string text = R"({"ZEBRA":[
      {"key_id":null,"word":"ZEBRA","timestamp":1488326400,"recognized":true,"extra":{"a":[1]},
       "drawing":[{"color":7,"x":[1,2],"y":[3,4],"t":null},{"x":[5],"y":[6]},{}]},
      {}],
    "APPLE":[{"countrycode":"BR","drawing":[{"x":[1],"y":[2],"t":[9]}]}],
    "MOON":[{"word":null}]})";
  auto table = DrawingsFile::Parse(text, "Drawings.json");
  ASSERT_TRUE(table.ok()) << table.error();
  EXPECT_EQ(table->Keys(), (std::vector<std::string>{"ZEBRA", "APPLE", "MOON"}));  // file order

  const std::vector<DrawData>& zebra = *table->Find("ZEBRA");
  ASSERT_EQ(zebra.size(), 2u);
  EXPECT_EQ(zebra[0].key_id, "");
  EXPECT_EQ(zebra[0].word, "ZEBRA");
  EXPECT_EQ(zebra[0].timestamp, 0.0f);  // never read
  EXPECT_TRUE(zebra[0].recognized);
  ASSERT_EQ(zebra[0].drawing.size(), 3u);
  const StrokeData& a = zebra[0].drawing[0];
  EXPECT_EQ(a.color, 7);  // kept past the palette's end; consumers clamp
  EXPECT_EQ(a.x, (std::vector<float>{1, 2}));
  EXPECT_EQ(a.y, (std::vector<float>{3, 4}));  // no flip
  // A null t and an absent t are different: null gives no value at all, while leaving it out, as
  // in the next stroke, gives an empty list.
  EXPECT_FALSE(a.t.has_value());
  const StrokeData& b = zebra[0].drawing[1];
  EXPECT_EQ(b.color, 0);
  ASSERT_TRUE(b.t.has_value());
  EXPECT_TRUE(b.t->empty());
  EXPECT_EQ(zebra[0].drawing[2], StrokeData());
  // An empty object is a valid drawing with every member at its default and no strokes.
  EXPECT_EQ(zebra[1], DrawData());

  EXPECT_EQ(table->Find("APPLE")->front().countrycode, "BR");
  EXPECT_EQ(table->Find("APPLE")->front().drawing[0].t, (std::vector<float>{9}));
  EXPECT_FALSE(table->Find("APPLE")->front().recognized);
}

// Whole numbers of up to 4 digits take a short path, other whole numbers a faster one than the
// rest; all must give the same values and refuse the same text.
TEST(DrawingsFileTest, ReadsEveryFormOfNumber) {
  // The values sit on the borders between the paths: 9999 is the last with 4 digits and 10000 the
  // first with 5. 12345678901234567890 is too large for a signed 64-bit integer, and 16777217 is
  // the first whole number a float cannot hold, so it rounds just as the expected literal does.
  // The spaces check that a number may end at a blank as well as at a comma.
  const std::string list =
      "[0, 7 ,255,-12,2.5,1e2,-0.5E-1,12345678901234567890,16777217,10,99,100,1000,9999,10000,"
      "0 ]";
  // The same list is used for x and y because a stroke with unequal counts is refused.
  const std::string text = R"({"CAT":[{"drawing":[{"x":)" + list + R"(,"y":)" + list + "}]}]}";
  auto table = DrawingsFile::Parse(text, "d.json");
  ASSERT_TRUE(table.ok()) << table.error();
  const std::vector<float> expected{
      0,           7,  255, -12, 2.5f, 100,  -0.05f, 12345678901234567890.0f,
      16777217.0f, 10, 99,  100, 1000, 9999, 10000,  0};
  EXPECT_EQ(table->Find("CAT")->front().drawing[0].x, expected);
  EXPECT_EQ(table->Find("CAT")->front().drawing[0].y, expected);
  // Leading zeros, bytes just outside '0'..'9' inside a short token, and a control byte that
  // simdjson's indexing ends a token at.
  for (const char* bad : {"01", "-", "1.", "+1", ".5", "1e", "true", "[1]", "00", "007", "0123",
                          "1/", "9:", "1;", "9?", "12a", "7\f"}) {
    // There is one x and one y, so the counts agree and only the bad token can cause the refusal.
    const std::string broken =
        std::string(R"({"CAT":[{"drawing":[{"x":[)") + bad + R"(],"y":[0]}]}]})";
    auto refused = DrawingsFile::Parse(broken, "d.json");
    ASSERT_FALSE(refused.ok()) << bad;
    // The message has to name x, which shows that the number was refused and not something later
    // in the text.
    EXPECT_NE(refused.error().find("\"x\": "), std::string::npos) << refused.error();
  }
}

TEST(DrawingsFileTest, ErrorsNameTheFileAndThePlace) {
  // The message is the part that must occur in the error, so a case may leave out the file and
  // place when they are not its point.
  struct Case {
    const char* text;
    const char* message;
  };
  // Lines and columns count from 1, drawings and strokes from 0. In {"CAT":{}} the inner brace is
  // the 8th character, hence column 8. Text cut short is reported just behind its last meaningful
  // character: {"CAT":[{}] has 11, so column 12, and blank lines after it do not move the place.
  // The value 1e39 is a valid number but lies above the largest float, about 3.4e38.
  const Case cases[] = {
      {"[]", "d.json: line 1, column 1: expected a JSON object of words"},
      {"", "d.json: at the end: not valid JSON"},
      {R"({"CAT":{}})", "d.json: line 1, column 8: word \"CAT\": expected an array of drawings"},
      {R"({"CAT":[]})", "word \"CAT\": expected at least one drawing"},
      {R"({"CAT":[{}],"CAT":[{}]})", "word \"CAT\": expected each word once"},
      {"{\"CAT\":[{},\n{\"drawing\":[{\"x\":[1,\"2\"]}]}]}",
       "d.json: line 2, column 21: word \"CAT\", drawing 1, stroke 0, \"x\": expected a number"},
      {R"({"CAT":[{"drawing":[{},{"color":1.5}]}]})",
       "word \"CAT\", drawing 0, stroke 1, \"color\": expected a whole number"},
      {R"({"CAT":[{"drawing":[{"x":[1,2],"y":[3]}]}]})",
       "word \"CAT\", drawing 0, stroke 0: expected as many y values as x values (2), not 1"},
      {R"({"CAT":[{"drawing":[{"x":[1],"y":[3],"t":[1,2]}]}]})",
       "stroke 0: expected no t values or as many as x values (1), not 2"},
      {R"({"CAT":[{"drawing":[{"x":[1e39],"y":[3]}]}]})", "expected a number within float range"},
      {R"({"CAT":[{"recognized":"yes"}]})", "drawing 0, \"recognized\": expected true or false"},
      {R"({"CAT":[{"word":5}]})", "drawing 0, \"word\": expected a string or null"},
      {R"({"CAT":[{"drawing":[[1,2]]}]})", "stroke 0: expected a stroke object"},
      {R"({"CAT":[{}]} {})", "d.json: line 1, column 14: expected nothing after"},
      // A file cut short: the place where it stops, not its start.
      {R"({"CAT":[{}])", "d.json: line 1, column 12: not valid JSON"},
      {"{\"CAT\":[{}]\n\n", "d.json: line 1, column 12: not valid JSON"},
      {"{\"CAT\":[{\"drawing\":[{\"x\":[1,\n2", "d.json: line 2, column 2: not valid JSON"},
      {R"({"CAT":[{"word":"CA)", "d.json: line 1, column 20: not valid JSON"},
  };
  for (const Case& c : cases) {
    auto table = DrawingsFile::Parse(c.text, "d.json");
    ASSERT_FALSE(table.ok()) << c.text;
    EXPECT_NE(table.error().find(c.message), std::string::npos)
        << c.text << "\n  gave: " << table.error();
  }
}

TEST(DrawingsFileTest, DeepNestingIsSkippedOrRefusedWithoutCrashing) {
  // The brackets balance, so the text is valid JSON; only its depth of 100000 is unusual, enough
  // to exhaust the stack of a reader that calls itself for each level.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Under an unknown member the whole value is passed over and the drawing around it is kept.
  auto skipped = DrawingsFile::Parse(R"({"CAT":[{"extra":)" + deep + "}]}", "d.json");
  ASSERT_TRUE(skipped.ok()) << skipped.error();
  EXPECT_EQ(skipped->Find("CAT")->size(), 1u);
  // Under x the first bracket opens the list and the second stands where a number belongs, so
  // reading stops there without going deeper.
  auto refused = DrawingsFile::Parse(R"({"CAT":[{"drawing":[{"x":)" + deep + "}]}]}", "d.json");
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().find("\"x\": expected a number"), std::string::npos) << refused.error();
}

DrawingsTable SampleTable() {
  DrawingsTable table;
  DrawData d;
  // The quote and the backslash both need escaping in JSON, so this id comes back intact only if
  // writer and reader agree.
  d.key_id = "k\"1\\";
  d.word = "CRÈME BRÛLÉE";
  d.countrycode = "FR";
  d.recognized = true;
  d.drawing.resize(2);
  d.drawing[0].x = {0, 12.5f, 255};
  // 0.1f and 1e-7f have no exact decimal form of a few digits, so they must be written precisely
  // enough to give the identical float again.
  d.drawing[0].y = {0.1f, -3, 1e-7f};
  // The three forms of t are all present: no value here, a list in the next stroke, and the
  // default elsewhere.
  d.drawing[0].t.reset();
  d.drawing[1].color = 3;
  d.drawing[1].x = {1};
  d.drawing[1].y = {2};
  d.drawing[1].t = std::vector<float>{1234567};
  table.Append("CRÈME BRÛLÉE", d);
  // Control characters may not stand bare in a JSON string, so the tab and the byte 1 have to be
  // written as escapes.
  table.Append("A\tB\x01", DrawData());
  // The same word again adds a second drawing to its list. As the reader refuses a repeated word,
  // the table must be written with this key only once.
  table.Append("CRÈME BRÛLÉE", DrawData());
  return table;
}

TEST(DrawingsFileTest, SerializedTableReadsBackTheSame) {
  const DrawingsTable table = SampleTable();
  const std::string text = DrawingsFile::Serialize(table);
  EXPECT_EQ(text.find('\n'), std::string::npos);  // no indentation
  // The null has to be written out: with the member left out, the stroke would read back with an
  // empty list instead of no value.
  EXPECT_NE(text.find("\"t\":null"), std::string::npos);
  auto back = DrawingsFile::Parse(text, "round trip");
  ASSERT_TRUE(back.ok()) << back.error() << "\n" << text;
  EXPECT_EQ(*back, table);
}

TEST(DrawingsFileTest, SaveReplacesTheFileAndLoadReadsIt) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("dg_drawings_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "drwaingJson.json").string();
  { std::ofstream(path) << "an older, longer file that must go away completely"; }

  auto saved = DrawingsFile::Save(SampleTable(), path);
  ASSERT_TRUE(saved.ok()) << saved.error();
  // No .part file may be left beside the target after a successful save.
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  auto loaded = DrawingsFile::Load(path);
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_EQ(*loaded, SampleTable());

  auto missing = DrawingsFile::Load((dir / "none.json").string());
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("none.json: cannot be read"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(DrawingsFileTest, ParseInPlaceLeavesTheTextAsItWas) {
  std::string text = R"({"SUN":[{"drawing":[{"x":[1],"y":[2]}]}]})";
  // Asks the string to give up spare capacity, so the parser cannot count on free room behind the
  // text.
  text.shrink_to_fit();
  const std::string copy = text;
  auto table = DrawingsFile::ParseInPlace(text, "sun");
  ASSERT_TRUE(table.ok()) << table.error();
  // The parser is handed the caller's own string, so it must be the same afterwards, in length as
  // well as content.
  EXPECT_EQ(text, copy);
  EXPECT_EQ(table->Find("SUN")->front().drawing[0].y, std::vector<float>{2});
}

}  // namespace
