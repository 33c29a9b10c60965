#include "drawing/drawings_file_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/drawings_file.h"

namespace {

// Brackets inside strings, escaped quotes and backslashes, and all of it across the 64-byte
// blocks the scan works in.
TEST(DrawingsFileSplitTest, FindCloseStepsOverStringsAndEscapes) {
  const std::string pad(61, ' ');
  const struct {
    const char* what;
    std::string text;
    size_t close;  // npos: never closed
  } cases[] = {
      {"flat", "[1,2]", 4},
      {"nested, both kinds", "[{\"a\":[1]},[]]", 13},
      {"brackets in a string", "[\"]}[\",1]", 8},
      {"escaped quote", "[\"a\\\"]\",1]", 9},
      {"escaped backslash before the quote", "[\"a\\\\\"]", 6},
      {"a string across blocks", "[\"" + pad + "]]]\"]", 67},
      {"an escape across blocks (its backslash ends the first)", "[\"" + std::string(61, 'x') + "\\\"]\"]", 67},
      {"never closed", "[[1]", std::string::npos},
      {"closed only inside a string", "[\"]", std::string::npos},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DrawingsFileSplit::FindClose(c.text, 0), c.close) << c.what;
}

// Word by word or as one document, every text reads the same: the same table or the same error.
TEST(DrawingsFileSplitTest, SplitReadingGivesWhatTheWholeReadingGives) {
  const std::string drawing = R"({"key_id":"1","word":"CAT","recognized":true,"drawing":[{"color":2,"x":[1,20,300],"y":[4,5,6],"t":null}]})";
  const std::string cases[] = {
      "{\"CAT\":[" + drawing + "],\"DOG\":[" + drawing + "," + drawing + "]}",
      " \n{ \"CAT\" : [" + drawing + "] ,\t\"DOG\":[" + drawing + "] }\n",
      "{}",
      " { } ",
      "{\"CAT\":[" + drawing + "],\"CAT\":[" + drawing + "]}",  // a word twice
      "{\"CAT\":[]}",                                             // no drawings
      "{\"C\\u0041T\":[" + drawing + "]}",                        // a key with an escape
      "{\"CAT\":{}}",                                             // not a list
      "{\"CAT\":[" + drawing + "]",                               // cut short
      "{\"CAT\":[" + drawing + "]} x",                            // text after the object
      "{\"CAT\":[" + drawing + "],}",                             // a trailing comma
      "{\"CAT\":[{\"drawing\":[{\"x\":[1,2],\"y\":[1]}]}]}",      // unequal lists
      "{\"CAT\":[{\"word\":\"]}]\\\"\"}],\"DOG\":[{}]}",          // brackets in a string
      "{\"\xC3\xA9T\xC3\x89\":[{}]}",                              // UTF-8 key
      "{\"\xC3\":[{}]}",                                          // broken UTF-8 key
      "[1]",
      "",
  };
  for (const std::string& text : cases) {
    auto whole = DrawingsFile::ParseWhole(text, "d.json");
    for (unsigned threads : {1u, 3u}) {
      auto split = DrawingsFile::ParseSplit(text, "d.json", threads);
      ASSERT_EQ(split.ok(), whole.ok())
          << text << "\n" << (whole.ok() ? split.error() : whole.error());
      if (whole.ok()) {
        EXPECT_TRUE(*split == *whole) << text;
      } else {
        EXPECT_EQ(split.error(), whole.error()) << text;
      }
    }
  }
}

// Many words read by several threads go into the table in file order, and a fault in any one of
// them, early or late, gives the whole reading's message.
TEST(DrawingsFileSplitTest, ListsReadOnThreadsKeepFileOrderAndTheirErrors) {
  const auto file = [](int broken) {
    std::string text = "{";
    for (int w = 0; w < 60; ++w) {
      const std::string n = std::to_string(w);
      if (w > 0) text += ",";
      text += "\"W" + n + "\":[{\"key_id\":\"" + n + "\",\"drawing\":[{\"x\":[" + n + ",1],\"y\":[" +
              (w == broken ? "1" : n + ",2") + "],\"t\":null}]}]";
    }
    return text + "}";
  };
  const auto good = DrawingsFile::ParseSplit(file(-1), "d.json", 4);
  ASSERT_TRUE(good.ok()) << good.error();
  EXPECT_TRUE(*good == *DrawingsFile::ParseWhole(file(-1), "d.json"));
  ASSERT_EQ(good->size(), 60u);
  for (int w = 0; w < 60; ++w) {
    EXPECT_EQ(good->Entries()[w].first, "W" + std::to_string(w));
    EXPECT_EQ(good->Entries()[w].second[0].drawing[0].x[0], float(w));
  }
  for (int broken : {0, 41, 59}) {
    const auto split = DrawingsFile::ParseSplit(file(broken), "d.json", 4);
    ASSERT_FALSE(split.ok());
    EXPECT_EQ(split.error(), DrawingsFile::ParseWhole(file(broken), "d.json").error());
    EXPECT_NE(split.error().find("word \"W" + std::to_string(broken) + "\""), std::string::npos)
        << split.error();
  }
}

}  // namespace
