/*
 * Exercises the path from raw drawing records to the table of drawings grouped by word.
 * RawDrawingsReader turns text into JsonDrawData records and reports unreadable ones;
 * RawConversion filters those records, converts the rest to DrawData and files them under the
 * upper-cased word. StrokeData does the innermost step, mapping each raw y to 255 - y and keeping
 * a time list only if there is one. The tests go from single strokes up to whole files, including
 * the line between one skipped record and a failed file.
 */
#include "drawing/raw_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/draw_data.h"
#include "drawing/stroke_data.h"

namespace {

// Gives the record one drawable stroke, so that a test of the word or the recognised flag is not
// decided by the no-strokes rule instead.
JsonDrawData Record(std::string word, bool recognized, std::string id = "1") {
  JsonDrawData r;
  r.key_id = std::move(id);
  r.word = std::move(word);
  r.countrycode = "FR";
  r.recognized = recognized;
  r.drawing = {{{10, 20}, {0, 255}}};
  return r;
}

TEST(StrokeDataTest, TwoListRawStrokeFlipsYKeepsXAndHasNoTimes) {
  std::vector<std::vector<float>> raw = {{10, 20}, {0, 255}};
  // The address has to be taken before the move, since raw[0] may be empty afterwards. Moving a
  // vector hands over its buffer, so an equal address later proves that no copy was made.
  const float* xBuffer = raw[0].data();
  StrokeData s(std::move(raw));
  EXPECT_EQ(s.x, (std::vector<float>{10, 20}));
  EXPECT_EQ(s.x.data(), xBuffer);  // taken over, not copied
  EXPECT_EQ(s.y, (std::vector<float>{255, 0}));
  EXPECT_FALSE(s.t.has_value());
  EXPECT_EQ(s.color, 0);
}

TEST(StrokeDataTest, ThreeListRawStrokeKeepsTheTimeList) {
  // The list at index 2 holds the times and the fourth list is ignored. The y values 3 and 4
  // become 255 - 3 = 252 and 255 - 4 = 251.
  std::vector<std::vector<float>> raw = {{1, 2}, {3, 4}, {0, 16}, {99}};
  const float* tBuffer = raw[2].data();
  StrokeData s(std::move(raw));
  ASSERT_TRUE(s.t.has_value());
  EXPECT_EQ(*s.t, (std::vector<float>{0, 16}));
  EXPECT_EQ(s.t->data(), tBuffer);
  EXPECT_EQ(s.y, (std::vector<float>{252, 251}));
}

TEST(StrokeDataTest, DefaultAndTooShortRawStrokes) {
  StrokeData empty;
  EXPECT_EQ(empty.color, 0);
  EXPECT_TRUE(empty.x.empty() && empty.y.empty());
  // Differs from a raw stroke of two lists, whose t holds no value at all; code that reads t must
  // handle both states.
  ASSERT_TRUE(empty.t.has_value());  // an empty list, as drawn on the board
  EXPECT_TRUE(empty.t->empty());

  // Keeping x alone would leave three x values without a y, so both lists stay empty.
  StrokeData oneList(std::vector<std::vector<float>>{{1, 2, 3}});
  EXPECT_TRUE(oneList.x.empty() && oneList.y.empty());  // never half a stroke
}

TEST(DrawDataTest, FromRawRecordUpperCasesTheWordAndCopiesTheRest) {
  JsonDrawData raw = Record("Giraffe", true, "5201136883597312");
  // The second stroke has a time list and the first has none, so one drawing mixes both kinds and
  // each stroke has to decide for itself.
  raw.drawing.push_back({{1}, {2}, {3}});
  DrawData d(std::move(raw));
  EXPECT_EQ(d.word, "GIRAFFE");
  EXPECT_EQ(d.key_id, "5201136883597312");
  EXPECT_EQ(d.countrycode, "FR");
  EXPECT_TRUE(d.recognized);
  EXPECT_EQ(d.timestamp, 0.0f);
  ASSERT_EQ(d.drawing.size(), 2u);
  EXPECT_EQ(d.drawing[0].y, (std::vector<float>{255, 0}));
  EXPECT_FALSE(d.drawing[0].t.has_value());
  // Comparing an optional with a plain vector is true only if the optional holds a value, so this
  // also checks that t is present.
  EXPECT_EQ(d.drawing[1].t, (std::vector<float>{3}));
}

TEST(RawConversionTest, FilterKeepsShortRecognisedWordsOnly) {
  struct Case {
    const char* word;
    bool recognized;
    bool kept;
  };
  // The limit is 12 characters, inclusive, and counts characters rather than bytes: an accented
  // letter takes two bytes in UTF-8 but counts once. "cat" is short enough, so only its flag can
  // reject it.
  const Case cases[] = {
      {"twelve chars", true, true},    // 12 characters
      {"thirteen char", true, false},  // 13
      {"cat", false, false},           // not recognised
      {"crème brûlée", true, true},    // 12 characters in 14 bytes
  };
  for (const Case& c : cases) {
    RawConversion conversion;
    EXPECT_EQ(conversion.Add(Record(c.word, c.recognized)), c.kept) << c.word;
    EXPECT_EQ(conversion.table().size(), c.kept ? 1u : 0u) << c.word;
  }
}

// Of the seven records, "c" is dropped as not recognised and "g" as too long (14 characters),
// which leaves five. Three spellings of cat share one key, and their drawings stay in the order a,
// d, f.
TEST(RawConversionTest, GroupsUnderUpperCasedWordsInRecordOrder) {
  RawConversion conversion;
  conversion.Add(Record("Cat", true, "a"));
  conversion.Add(Record("dog", true, "b"));
  conversion.Add(Record("Giraffe", false, "c"));
  conversion.Add(Record("CAT", true, "d"));
  conversion.Add(Record("ice cream", true, "e"));
  conversion.Add(Record("cat", true, "f"));
  conversion.Add(Record("hippopotamuses", true, "g"));

  EXPECT_EQ(conversion.table().Keys(), (std::vector<std::string>{"CAT", "DOG", "ICE CREAM"}));
  const std::vector<DrawData>* cats = conversion.table().Find("CAT");
  ASSERT_NE(cats, nullptr);
  ASSERT_EQ(cats->size(), 3u);
  EXPECT_EQ((*cats)[0].key_id, "a");
  EXPECT_EQ((*cats)[1].key_id, "d");
  EXPECT_EQ((*cats)[2].key_id, "f");
  EXPECT_EQ(conversion.kept(), 5u);
  EXPECT_EQ(conversion.notRecognized(), 1u);
  EXPECT_EQ(conversion.tooLong(), 1u);
}

TEST(RawDrawingsReaderTest, ArrayFileIsFilteredAndConverted) {
  const std::string text = R"([
    {"key_id":"1","word":"Cat","countrycode":"US","timestamp":"2017-03-01","recognized":true,
     "drawing":[[[10,20],[0,255]],[[5],[5],[100]]]},
    {"key_id":"2","word":"cat","countrycode":"US","recognized":false,"drawing":[[[1],[1]]]},
    {"key_id":"3","word":"sun","countrycode":null,"recognized":true,"drawing":[[[1],[1]]]},
    {"key_id":"4","word":"moon","countrycode":"US","recognized":true,"drawing":[]},
    {"key_id":"5","word":"star","countrycode":"US","recognized":true,"drawing":[[[],[]]]}
  ])";
  RawConversion conversion;
  auto report = conversion.AddText(text, "raw.json");
  ASSERT_TRUE(report.ok()) << report.error();
  // Records dropped by the filter still count as read: 2 kept, 1 not recognised and 2 without
  // strokes make 5. The skipped list is for records that could not be read.
  EXPECT_EQ(report->read, 5u);
  EXPECT_TRUE(report->skipped.empty());
  // A drawing with no stroke, or only strokes without a point, shows nothing to guess.
  ASSERT_EQ(conversion.table().Keys(), (std::vector<std::string>{"CAT", "SUN"}));
  EXPECT_EQ(conversion.noStrokes(), 2u);
  EXPECT_EQ(conversion.kept(), 2u);
  const DrawData& cat = conversion.table().Find("CAT")->front();
  EXPECT_EQ(cat.word, "CAT");
  EXPECT_EQ(cat.drawing[0].x, (std::vector<float>{10, 20}));
  EXPECT_EQ(cat.drawing[0].y, (std::vector<float>{255, 0}));
  EXPECT_FALSE(cat.drawing[0].t.has_value());
  EXPECT_EQ(cat.drawing[1].t, (std::vector<float>{100}));
  // A null country code is accepted and becomes an empty string; it does not make the record
  // unreadable.
  EXPECT_EQ(conversion.table().Find("SUN")->front().countrycode, "");
}

TEST(RawDrawingsReaderTest, OneRecordALineIsToldByContentAndBadLinesAreSkipped) {
  const std::string text =
      "{\"key_id\":\"1\",\"word\":\"moon\",\"recognized\":true,\"drawing\":[[[1,2],[3,4]]]}\r\n"
      "\n"
      "{\"word\":\"moon\",\"recognized\":true,\"drawing\":[[[1,2],[3]]]}\n"
      "{\"word\":\"moon\",\"recognized\":tru\n"
      "{\"key_id\":42,\"word\":\"moon\",\"recognized\":true,\"drawing\":[[[9],[9],[1]]]}";
  std::vector<JsonDrawData> records;
  auto report = RawDrawingsReader::Read(text, "moon.ndjson",
                                        [&](JsonDrawData&& r) { records.push_back(std::move(r)); });
  ASSERT_TRUE(report.ok()) << report.error();
  ASSERT_EQ(records.size(), 2u);
  // A numeric key_id is accepted and stored as its text.
  EXPECT_EQ(records[1].key_id, "42");
  ASSERT_EQ(report->skipped.size(), 2u);
  EXPECT_NE(report->skipped[0].find("moon.ndjson: line 3: \"drawing\", stroke 0: x and y"),
            std::string::npos)
      << report->skipped[0];
  EXPECT_NE(report->skipped[1].find("moon.ndjson: line 4: not valid JSON"), std::string::npos)
      << report->skipped[1];
}

TEST(RawDrawingsReaderTest, UnreadableRecordsNameTheirIndex) {
  struct Case {
    const char* record;
    const char* message;
  };
  // Each message is only a part of the expected report. 1e300 fits a double but not a float, whose
  // largest value is about 3.4e38, so it is refused rather than turned into infinity.
  const Case cases[] = {
      {R"({"word":"cat","recognized":true,"drawing":[[[1,2]]]})",
       "record 1: \"drawing\", stroke 0: expected at least the x and the y list"},
      {R"({"word":"cat","drawing":[[[1,"2"],[3,4]]]})",
       "record 1: \"drawing\", stroke 0, list 0: expected numbers only"},
      {R"({"word":"cat","drawing":[[[1],[2],[3,4]]]})",
       "record 1: \"drawing\", stroke 0: the time list differs"},
      {R"({"word":"cat","drawing":[[[1e300],[2]]]})", "out of float range"},
      {R"({"word":7,"drawing":[]})", "record 1: \"word\": expected a string"},
      {R"({"recognized":true,"drawing":[]})", "record 1: no \"word\""},
      {R"({"word":"cat","recognized":"yes"})", "\"recognized\": expected true or false"},
      {R"([1,2])", "record 1: not a JSON object"},
  };
  for (const Case& c : cases) {
    // The good record in front puts the bad one at index 1, counted from 0, and shows that reading
    // survives it. Its empty drawing still counts as read, because dropping such drawings is the
    // job of RawConversion, not of the reader.
    const std::string text = std::string(R"([{"word":"ok","drawing":[]},)") + c.record + "]";
    size_t read = 0;
    auto report = RawDrawingsReader::Read(text, "raw.json", [&](JsonDrawData&&) { ++read; });
    ASSERT_TRUE(report.ok()) << report.error();
    EXPECT_EQ(read, 1u) << c.record;
    ASSERT_EQ(report->skipped.size(), 1u) << c.record;
    EXPECT_NE(report->skipped[0].find(c.message), std::string::npos) << report->skipped[0];
  }
}

TEST(RawDrawingsReaderTest, WholeFileFailuresNameTheFileAndPlace) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"", "raw.json: the file is empty"},
      {"  \n  x", "raw.json: line 2, column 3: expected a JSON array"},
      {"[{\"word\":\"cat\"},\n {\"word\": nul}]", "raw.json: line 2, column"},
      {"[{\"word\":\"cat\"}] [", "raw.json: "},
  };
  for (const Case& c : cases) {
    auto report = RawDrawingsReader::Read(c.text, "raw.json", [](JsonDrawData&&) {});
    ASSERT_FALSE(report.ok()) << c.text;
    EXPECT_NE(report.error().find(c.message), std::string::npos) << report.error();
  }
}

TEST(RawDrawingsReaderTest, DeeplyNestedTextFailsWithoutCrashing) {
  std::string objects = "[";
  for (int i = 0; i < 5000; ++i) objects += "{\"a\":";
  objects += "1" + std::string(5000, '}') + "]";
  // Both texts have balanced brackets, so depth is what is being tested, once with arrays and once
  // with objects. A parser that recurses at each level could run out of stack here; an ordinary
  // error naming the file is required instead.
  for (const std::string& text : {std::string(100000, '[') + std::string(100000, ']'), objects}) {
    auto report = RawDrawingsReader::Read(text, "deep.json", [](JsonDrawData&&) {});
    ASSERT_FALSE(report.ok());
    EXPECT_NE(report.error().find("deep.json"), std::string::npos) << report.error();
  }
}

}  // namespace
