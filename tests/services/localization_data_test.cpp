// The shipped tables against the program: every text code the code asks for exists in all five
// languages, and every word can be shown in the token row and typed on the keyboards.
#include <gtest/gtest.h>
#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/utf8.h"
#include "services/csv_reader.h"
#include "services/texts.h"

namespace {

namespace fs = std::filesystem;

constexpr LanguageCode kLanguages[] = {LanguageCode::EN, LanguageCode::ES, LanguageCode::FR,
                                       LanguageCode::PT, LanguageCode::IT};
// The longest word the row can show, in code points and not bytes: "ÁRBOL" counts 5 although it
// takes 6 bytes in UTF-8.
constexpr size_t kTokenRow = 16;

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, so the failure shows in what the caller makes of it.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A table that can't be built records a failure with the reader's error but does not stop the
// test; the caller goes on with one made from the name alone.
Texts Table(const char* name) {
  std::string error;
  std::optional<Texts> t = Texts::Build(
      name, ReadFile(fs::path(DG_SOURCE_DATA_DIR) / (std::string(name) + ".csv")), &error);
  EXPECT_TRUE(t) << error;
  return t ? std::move(*t) : Texts(name);
}

// Every TextCode("...") literal of a source text.
std::vector<std::string> TextCodesIn(const std::string& source) {
  // The word boundary keeps out MyTextCode, and the quote required after the bracket keeps out the
  // declaration and calls with a variable. Literals with a backslash don't match. Static, so the
  // pattern is compiled once for all the scanned sources.
  static const std::regex re(R"re(\bTextCode\(\s*"([^"\\]*)"\s*\))re");
  std::vector<std::string> codes;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), re);
       it != std::sregex_iterator(); ++it)
    codes.push_back((*it)[1]);
  return codes;
}

std::u32string CodePoints(const std::string& utf8) {
  std::u32string out;
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
  while (left > 0) {
    utf8proc_int32_t cp = -1;
    const utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    // Zero or a negative length means a broken sequence. The marker returned starts with U+FFFD,
    // which Typable refuses.
    if (n <= 0) return U"\uFFFD invalid";
    out.push_back(static_cast<char32_t>(cp));
    p += n, left -= n;
  }
  return out;
}

// What the guesser's keys must produce: the form D without its non-spacing marks.
std::u32string WithoutMarks(const std::string& utf8) {
  // Form D splits a letter from its accent, so "ÁRBOL" becomes A, U+0301, R, B, O, L, and dropping
  // the mark leaves "ARBOL". utf8proc allocates the result, which has to be freed here after the
  // loop has read it.
  utf8proc_uint8_t* nfd = utf8proc_NFD(reinterpret_cast<const utf8proc_uint8_t*>(utf8.c_str()));
  std::u32string out;
  for (char32_t c : CodePoints(reinterpret_cast<char*>(nfd)))
    if (utf8proc_category(static_cast<utf8proc_int32_t>(c)) != UTF8PROC_CATEGORY_MN)
      out.push_back(c);
  free(nfd);
  return out;
}

std::string Nfc(const std::string& utf8) {
  utf8proc_uint8_t* nfc = utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(utf8.c_str()));
  std::string out(reinterpret_cast<char*>(nfc));
  free(nfc);
  return out;
}

// Upper case only, so a word must go through Utf8::Upper before its characters are tested.
bool Typable(char32_t c) {
  return (c >= U'A' && c <= U'Z') || c == U' ' || c == U'-' || c == U'\'';
}

TEST(LocalizationDataTest, TheCodeScannerFindsLiteralCodesOnly) {
  // Four traps beside the two real codes: a space inside the brackets, a declaration, a longer
  // name that ends in TextCode, and a variable as argument.
  const std::string source =
      "a(TextCode(\"isChoosing\")); b = TextCode( \"shareText\" );\n"
      "constexpr const char* TextCode(const char* code) { return code; }\n"
      "MyTextCode(\"no\"); TextCode(variable);";
  EXPECT_EQ(TextCodesIn(source), (std::vector<std::string>{"isChoosing", "shareText"}));
}

TEST(LocalizationDataTest, EveryCodeTheProgramUsesHasAllFiveTexts) {
  const Texts texts = Table("Texts");
  std::map<std::string, std::string> used = {// the codes the game's flow asks for by name
                                             {"completed", "quests"},
                                             {"phoneUserWinner", "ranking"},
                                             {"isChoosing", "match"},
                                             {"shareText", "bonus"}};
  // The sources are expected beside the data folder. The assertion matters, since the directory
  // iterator would throw on a missing path.
  const fs::path src = fs::path(DG_SOURCE_DATA_DIR).parent_path() / "src";
  ASSERT_TRUE(fs::is_directory(src)) << src;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    // emplace keeps the first place seen for a code, so a code used in several files is reported
    // once.
    for (const std::string& code : TextCodesIn(ReadFile(entry.path())))
      used.emplace(code, entry.path().lexically_relative(src).string());
  }
  for (const auto& [code, where] : used) {
    for (LanguageCode l : kLanguages) {
      // An absent text is replaced by the not-found suffix, so one search below catches both a
      // missing value and a fallback text.
      const std::string text = texts.GetText(l, code).value_or(Texts::kNotFoundSuffix);
      EXPECT_TRUE(text.find(Texts::kNotFoundSuffix) == std::string::npos &&
                  text != Texts::kEmptyText)
          << code << " (" << where << ") has no text in language " << static_cast<int>(l);
    }
  }
}

TEST(LocalizationDataTest, TextTablesAreCompleteAndSurviveTheReader) {
  // The names double as file names, so their spelling has to match the .csv files.
  for (const char* name : {"Texts", "Words", "DrawingChalenges"}) {
    const Texts table = Table(name);
    for (LanguageCode l : kLanguages) {
      // Must be fatal: the loop below dereferences the text of this language without checking it.
      ASSERT_TRUE(table.HasLanguage(l)) << name;
      for (const std::string& code : table.keys())
        EXPECT_NE(*table.GetText(l, code), Texts::kEmptyText) << name << ": " << code;
    }
    // The reader drops every backslash, so a typed "\r\n" would show as "rn": use <br>.
    EXPECT_EQ(ReadFile(fs::path(DG_SOURCE_DATA_DIR) / (std::string(name) + ".csv")).find('\\'),
              std::string::npos)
        << name;
  }
}

TEST(LocalizationDataTest, QuestDescriptionsHaveOnePlaceForTheTarget) {
  const Texts texts = Table("Texts");
  for (const std::string& code : texts.keys()) {
    // The prefix test also catches "quests", which is a text of its own and has no target number.
    if (code.rfind("quest", 0) != 0 || code == "quests") continue;
    for (LanguageCode l : kLanguages) {
      const std::string text = *texts.GetText(l, code);
      // The count covers the whole text, so a capital X anywhere else in a description fails as
      // well.
      EXPECT_EQ(std::count(text.begin(), text.end(), 'X'), 1) << code << ": " << text;
    }
  }
}

TEST(LocalizationDataTest, EveryWordFitsTheRowAndCanBeTyped) {
  const Texts words = Table("Words");
  for (LanguageCode l : kLanguages) {
    // A new set for each language: two languages may share a word, but two codes in one language
    // may not.
    std::set<std::string> names;
    for (const std::string& code : words.keys()) {
      const std::string name = *words.GetText(l, code);
      const std::string shown = Utf8::Upper(name);
      const std::string where =
          code + " in language " + std::to_string(static_cast<int>(l)) + ": \"" + name + "\"";
      // A decomposed accent would be a code point of its own and take a second of the 16 places in
      // the row.
      EXPECT_EQ(Nfc(name), name) << where << " is not in composed form";
      EXPECT_LE(CodePoints(shown).size(), kTokenRow) << where;
      const std::u32string typed = WithoutMarks(shown);
      // Each place in the row needs exactly one key, so removing the marks must not change the
      // length: "ÁRBOL" and "ARBOL" both have 5.
      EXPECT_EQ(typed.size(), CodePoints(shown).size()) << where;
      // Catches letters that form D can't reduce, such as Œ, which has no key. The plus turns the
      // character into a number, so the message shows its hexadecimal code.
      for (char32_t c : typed) EXPECT_TRUE(Typable(c)) << where << " has U+" << std::hex << +c;
      // Compared in upper case, as the words are shown, so two codes that differ only in the case
      // of their text count as the same word.
      EXPECT_TRUE(names.insert(shown).second) << where << " is used twice";
    }
  }
}

TEST(LocalizationDataTest, EveryDrawableWordIsInTheWordTable) {
  const Texts words = Table("Words");
  const char* drawable[] = {
      "house",    "sun",      "cat",       "apple",   "fish",       "tree",      "car",
      "cup",      "dog",      "bird",      "flower",  "star",       "moon",      "cloud",
      "boat",     "hat",      "key",       "book",    "chair",      "table",     "bed",
      "door",     "window",   "clock",     "lamp",    "umbrella",   "glasses",   "shoe",
      "sock",     "shirt",    "banana",    "pear",    "cherry",     "grapes",    "carrot",
      "mushroom", "egg",      "bread",     "cake",    "ice cream",  "pizza",     "cheese",
      "bottle",   "spoon",    "fork",      "knife",   "teapot",     "candle",    "bell",
      "heart",    "balloon",  "kite",      "ball",    "guitar",     "drum",      "train",
      "bicycle",  "airplane", "bus",       "truck",   "rocket",     "bridge",    "castle",
      "tent",     "mountain", "rainbow",   "snowman", "leaf",       "cactus",    "snake",
      "snail",    "spider",   "butterfly", "bee",     "turtle",     "rabbit",    "mouse",
      "pig",      "duck",     "owl",       "frog",    "elephant",   "giraffe",   "whale",
      "crab",     "octopus",  "penguin",   "eye",     "hand",       "face",      "tooth",
      "crown",    "ring",     "scissors",  "pencil",  "envelope",   "telephone", "television",
      "camera",   "ladder",   "hammer",    "anchor",  "lighthouse", "windmill",  "fence",
      "flag",     "diamond",  "bucket",    "basket",  "watermelon",
  };
  // Guards the list itself against a lost or doubled line; the number changes together with the
  // list.
  EXPECT_EQ(std::size(drawable), 110u);
  const std::set<std::string> keys(words.keys().begin(), words.keys().end());
  for (const char* word : drawable) EXPECT_TRUE(keys.count(word)) << word;
  // Word lookups ignore the case of the request, as with "ICE CREAM" for "ice cream", which works
  // only if the stored codes have one fixed case.
  for (const std::string& key : keys) EXPECT_EQ(Utf8::Lower(key), key) << "codes are lower case";
}

TEST(LocalizationDataTest, ChallengesHaveTwoTitleLines) {
  const Texts challenges = Table("DrawingChalenges");
  std::map<std::string, int> lines;  // challenge -> Upper and Lower seen
  for (const std::string& code : challenges.keys()) {
    // The length test comes first because size() is unsigned: subtracting 5 from a shorter code
    // would wrap. It also demands a name before the ending.
    const bool upper = code.size() > 5 && code.compare(code.size() - 5, 5, "Upper") == 0;
    const bool lower = code.size() > 5 && code.compare(code.size() - 5, 5, "Lower") == 0;
    ASSERT_TRUE(upper || lower) << code;
    // A new entry starts at 0 and each ending sets its own bit: "sunUpper" adds 1 and "sunLower"
    // adds 2 to "sun", which makes 3.
    lines[code.substr(0, code.size() - 5)] |= upper ? 1 : 2;
  }
  EXPECT_GE(lines.size(), 8u);
  // 3 means both lines exist; 1 or 2 means that one half of the title is missing.
  for (const auto& [challenge, seen] : lines) EXPECT_EQ(seen, 3) << challenge;
}

}  // namespace
