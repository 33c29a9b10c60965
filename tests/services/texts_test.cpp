/*
 * Checks how a CSV table of translations is parsed and queried. Build() either returns a table or
 * fills an error text, and GetText() tells three failures apart: an unknown code, a blank cell and
 * a missing language column.
 */
#include "services/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reports the parse error as a test failure and returns an empty table, so the caller's checks
// fail in turn instead of dereferencing an empty optional.
Texts Table(const std::string& csv) {
  std::string error;
  std::optional<Texts> t = Texts::Build("Test", csv, &error);
  EXPECT_TRUE(t) << error;
  return t ? std::move(*t) : Texts();
}

TEST(TextsTest, LooksUpTextsWithTheNotFoundForms) {
  // IT stands before EN to show that columns are found by their heading. The quoted cell holds a
  // comma that must not split it, and the lines end in CRLF, which must not stick to the last
  // cell.
  const Texts t = Table(
      "Code,IT,EN\r\n"
      "hello,Ciao,Hello\r\n"
      "blank,,\r\n"
      "coins,+25,\"25, free\"\r\n");
  EXPECT_EQ(t.GetText(LanguageCode::EN, "hello"), "Hello");
  EXPECT_EQ(t.GetText(LanguageCode::IT, "hello"), "Ciao");
  EXPECT_EQ(t.GetText(LanguageCode::EN, "bye"), "bye Key Not Found");
  EXPECT_EQ(t.GetText(LanguageCode::EN, ""), " Key Not Found");
  EXPECT_EQ(t.GetText(LanguageCode::EN, "blank"), "NoTextFound");
  EXPECT_EQ(t.GetText(LanguageCode::IT, "coins"), "+25") << "a number cell keeps its text";
  EXPECT_EQ(t.GetText(LanguageCode::EN, "coins"), "25, free");
  EXPECT_EQ(t.GetText(LanguageCode::FR, "hello"), std::nullopt) << "no FR column";
  // Codes keep the order of their rows.
  EXPECT_EQ(t.keys(), (std::vector<std::string>{"hello", "blank", "coins"}));
}

TEST(TextsTest, BrokenTablesFailWithTheirNameAndTheFault) {
  struct Case {
    const char* what;
    const char* csv;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"duplicate code", "Code,EN,ES\ncat,Cat,Gato\ndog,Dog,Perro\ncat,Kitty,Gatito\n",
       {"\"Words\"", "\"cat\"", "twice", "lines 2 and 4"}},
      {"not a language", "Code,EN,DE\ncat,Cat,Katze\n", {"\"Words\"", "\"DE\""}},
      {"short row", "Code,EN,ES\ncat,Cat,Gato\ndog,Dog\n", {"\"Words\"", "line 3", "\"dog\"", "\"ES\""}},
      {"no data rows", "Code,EN,ES\n", {"\"Words\"", "no data rows"}},
      {"empty resource", "", {"\"Words\"", "no data rows"}},
      {"code not first", "EN,Code\nCat,cat\n", {"\"Code\" is not a language"}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Texts::Build("Words", c.csv, &error)) << c.what;
    for (const std::string& m : c.mentions)
      EXPECT_NE(error.find(m), std::string::npos) << c.what << ": " << error;
  }
}

TEST(TextsTest, AnEmptyTableHasNoLanguage) {
  const Texts t("Words");
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.name(), "Words");
  EXPECT_EQ(t.GetText(LanguageCode::EN, "cat"), std::nullopt);
}

}  // namespace
