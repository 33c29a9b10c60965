/*
 * Checks the CSV reader step by step: text into lines, a line into fields, a field into a typed
 * value, and a whole file into rows keyed by the header. The two splitters are compared with
 * regular expressions that state the format, on chosen lines and on random text with fixed seeds,
 * so a failure can be repeated. Values and rows are checked against written-out results.
 */
#include "services/csv_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

// Regex.Split as the table format is defined: the pieces between matches, empty ones included.
std::vector<std::string> RegexSplit(const std::string& s, const std::regex& re) {
  // last is where the piece after the previous match begins. There is one piece more than there
  // are matches, so "a,b," gives "a", "b" and "", and an empty string gives one empty piece.
  std::vector<std::string> out;
  size_t last = 0;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it) {
    out.push_back(s.substr(last, static_cast<size_t>(it->position()) - last));
    last = static_cast<size_t>(it->position() + it->length());
  }
  out.push_back(s.substr(last));
  return out;
}

// The two-character breaks come first so that a pair counts as one break. "\r\n\r" is then a pair
// and a single one, which makes three empty lines.
const std::regex kLineRe(R"re(\r\n|\n\r|\n|\r)re");
// A comma separates fields only if an even number of quotes follows it. In a,"b,c" the first comma
// has two quotes after it and splits, the second has one and does not. With an unclosed quote, as
// in "a,b,c, no quotes follow, so both commas split.
const std::regex kFieldRe(R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re");

// Copies the views into strings so that they can be compared with RegexSplit. The text they were
// cut from must still exist at this point.
std::vector<std::string> Strings(const std::vector<std::string_view>& v) {
  return {v.begin(), v.end()};
}

// The length is anything from 0 to maxLength. Small alphabets make quotes, commas and line breaks
// meet often.
std::string RandomText(std::mt19937& rng, const std::string& alphabet, size_t maxLength) {
  std::string s(std::uniform_int_distribution<size_t>(0, maxLength)(rng), ' ');
  for (char& c : s) c = alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
  return s;
}

TEST(CSVReaderTest, FieldSplitMatchesTheRegularExpression) {
  const std::vector<std::string> tricky = {
      "",         ",",          ",,",           "a",           "a,b",
      "a,b,",     "\"a,b\",c",  "\"a,b,c",      "a,\"b,c\"",   "\"\"\"x,y\"\"\",z",
      "a\",b",    "\"a\"\"b\",c", "x,\"y\",\"z,w\"", "\",\",\",\"", "a,\"\",b,\"\"\"",
  };
  for (const std::string& line : tricky)
    EXPECT_EQ(Strings(CSVReader::SplitFields(line)), RegexSplit(line, kFieldRe)) << line;
  std::mt19937 rng(7);
  for (int i = 0; i < 3000; ++i) {
    const std::string line = RandomText(rng, "a,\" \\", 24);
    // ASSERT ends the test at the first random line that differs, while the chosen lines above use
    // EXPECT and are all tried.
    ASSERT_EQ(Strings(CSVReader::SplitFields(line)), RegexSplit(line, kFieldRe)) << line;
  }
}

TEST(CSVReaderTest, LineSplitMatchesTheRegularExpression) {
  for (const std::string text : {"", "a", "a\n", "a\r\nb", "a\n\rb", "a\r\rb", "a\n\nb",
                                 "\n\r\n", "\r\n\r", "a\r\n\n\rb\r"})
    EXPECT_EQ(Strings(CSVReader::SplitLines(text)), RegexSplit(text, kLineRe));
  std::mt19937 rng(11);
  for (int i = 0; i < 3000; ++i) {
    const std::string text = RandomText(rng, "a\r\n", 12);
    ASSERT_EQ(Strings(CSVReader::SplitLines(text)), RegexSplit(text, kLineRe));
  }
}

// Every quote at either end goes first, then every backslash. "say ""hi""" loses one quote in
// front and three behind, which leaves say ""hi. Doubled quotes inside the text stay doubled, and
// a backslash followed by r or n leaves the bare letter.
TEST(CSVReaderTest, CellsLoseOuterQuotesAndEveryBackslash) {
  struct Case {
    const char* field;
    const char* text;
  };
  const Case cases[] = {
      {R"("hello, world")", "hello, world"},
      {R"("say ""hi""")", R"(say ""hi)"},  // the closing doubled pair goes with the outer quote
      {R"("a ""b"" c")", R"(a ""b"" c)"},
      {R"("""")", ""},
      {R"(a\b\\c)", "abc"},
      {R"("\"x\"")", R"("x)"},  // trimming happens before the backslashes go
      {R"(Line one\r\nLine two)", "Line onernLine two"},
      {"  spaced  ", "  spaced  "},
  };
  for (const Case& c : cases) {
    const CSVValue v = CSVReader::ReadValue(c.field);
    EXPECT_EQ(v.text, c.text) << c.field;
    EXPECT_TRUE(v.isText()) << c.field;
  }
}

// A cell is an integer if it fits, otherwise a float, otherwise text. 2147483648 is one above the
// largest 32-bit integer and becomes a float; 1e39 is beyond the range of a float and stays text.
// Quotes and backslashes are removed before the number is read, but spaces are not, so " 5" is
// text.
TEST(CSVReaderTest, NumbersOnlyWhenTheWholeCellReads) {
  using Kind = CSVValue::Kind;
  struct Case {
    const char* field;
    Kind kind;
    double value;
  };
  const Case cases[] = {
      {"12", Kind::Int, 12},           {"-7", Kind::Int, -7},
      {"+5", Kind::Int, 5},            {"\"42\"", Kind::Int, 42},
      {"\\12", Kind::Int, 12},         {"2147483647", Kind::Int, 2147483647.0},
      {"-2147483648", Kind::Int, -2147483648.0},
      {"2147483648", Kind::Float, 2147483648.0},  // too big for an integer, fine as a float
      {"1.5", Kind::Float, 1.5},       {".5", Kind::Float, 0.5},
      {"5.", Kind::Float, 5},          {"-2.5e2", Kind::Float, -250},
      {"+1e3", Kind::Float, 1000},     {"1e39", Kind::Text, 0},
      {"", Kind::Text, 0},             {" 5", Kind::Text, 0},
      {"5 ", Kind::Text, 0},           {"+-5", Kind::Text, 0},
      {"0x10", Kind::Text, 0},         {"inf", Kind::Text, 0},
      {"nan", Kind::Text, 0},          {"12a", Kind::Text, 0},
      {"1e", Kind::Text, 0},           {".", Kind::Text, 0},
      {"+25 coins", Kind::Text, 0},
  };
  for (const Case& c : cases) {
    const CSVValue v = CSVReader::ReadValue(c.field);
    EXPECT_EQ(v.kind, c.kind) << c.field;
    if (c.kind == Kind::Int) {
      EXPECT_EQ(v.intValue, static_cast<int>(c.value)) << c.field;
    } else if (c.kind == Kind::Float) {
      EXPECT_FLOAT_EQ(v.floatValue, static_cast<float>(c.value)) << c.field;
    }
  }
}

TEST(CSVReaderTest, RowsFollowTheHeaderAndSkipEmptyFirstFields) {
  const std::string file =
      "Code,EN,\"Note\",EN\r\n"
      "a,\"one, two\",x,last EN wins\r\n"
      "\r\n"
      ",skipped,row\n"
      "b,short\n"
      "c,1,2,3,extra,fields\n";
  const std::vector<CSVRow> rows = CSVReader::Read(file);
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_EQ(rows[0].size(), 3u) << "the repeated EN column overwrites in its place";
  EXPECT_EQ(rows[0].entries()[0].first, "Code");
  EXPECT_EQ(rows[0].entries()[1].first, "EN");
  EXPECT_EQ(rows[0].entries()[2].first, "\"Note\"") << "header names are taken as they are";
  EXPECT_EQ(rows[0].Find("EN")->text, "last EN wins");
  EXPECT_EQ(rows[0].line, 2);
  // A short row holds just the fields it has. A long one drops what goes beyond the header: for
  // "c" the second EN column, 3, overwrites the first, and "extra" and "fields" are left out.
  EXPECT_EQ(rows[1].size(), 2u);
  EXPECT_EQ(rows[1].line, 5);
  EXPECT_EQ(rows[2].Find("EN")->kind, CSVValue::Kind::Int);
  EXPECT_EQ(rows[2].size(), 3u);
}

TEST(CSVReaderTest, FewerThanTwoLinesGiveNoRows) {
  EXPECT_TRUE(CSVReader::Read("").empty());
  EXPECT_TRUE(CSVReader::Read("Code,EN").empty());
  // The final line break makes a second, empty line here, which is skipped because its first field
  // is empty.
  EXPECT_TRUE(CSVReader::Read("Code,EN\n").empty());
  EXPECT_EQ(CSVReader::Read("Code,EN\nx,y").size(), 1u);
}

}  // namespace
