#include "platform/render/emoji_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "t:" marks a text span, "e:" an emoji cluster.
std::vector<std::string> Spans(std::string_view s) {
  std::vector<std::string> out;
  for (const TextSpan& span : EmojiText::Split(s))
    out.push_back((span.emoji ? "e:" : "t:") + std::string(span.text));
  return out;
}

struct Case {
  const char* input;
  std::vector<std::string> spans;
};

TEST(EmojiTextTest, SplitsTextAndEmojiClusters) {
  const Case cases[] = {
      {"", {}},
      {"ÉLÈVE ñ", {"t:ÉLÈVE ñ"}},
      {"hi 😀", {"t:hi ", "e:😀"}},
      {"a😀b", {"t:a", "e:😀", "t:b"}},
      {"😀😀", {"e:😀", "e:😀"}},
      {"❤️ love", {"e:❤️", "t: love"}},  // U+2764 + U+FE0F: a picture
      {"❤ love", {"t:❤ love"}},                  // text by default
      {"☺︎", {"t:☺︎"}},                  // U+FE0E keeps a picture-by-default symbol as text
      {"⌚︎", {"t:⌚︎"}},
      {"✓ ✗ ★", {"t:✓ ✗ ★"}},  // the game's ticks and crosses stay text
      {"⭐🐱", {"e:⭐", "e:🐱"}},
      {"👍🏽!", {"e:👍🏽", "t:!"}},  // skin tone
      {"👩‍❤️‍👨",
       {"e:👩‍❤️‍👨"}},  // joined sequence with a selector inside
      {"👨‍👩‍👧‍👦x", {"e:👨‍👩‍👧‍👦", "t:x"}},
      {"🏳️‍🌈", {"e:🏳️‍🌈"}},
      {"🇫🇷🇪🇸", {"e:🇫🇷", "e:🇪🇸"}},            // flags pair up
      {"1️⃣ 1", {"e:1️⃣", "t: 1"}},  // keycap; a plain digit stays text
      {"#", {"t:#"}},
      {"🏴󠁧󠁢󠁳󠁣󠁴󠁿", {"e:🏴󠁧󠁢󠁳󠁣󠁴󠁿"}},  // tag sequence
      {"a\xE2\x80\x8D😀", {"t:a\xE2\x80\x8D", "e:😀"}},  // a joiner after text joins nothing
  };
  for (const Case& c : cases) EXPECT_EQ(Spans(c.input), c.spans) << c.input;
}

TEST(EmojiTextTest, BrokenUtf8StaysTextAndNeverReadsPastTheEnd) {
  const std::string cases[] = {
      "\xFF",         "ab\xF0\x9F",           "\xF0\x9F\x98",        "\xC3",
      "\xED\xA0\x80", std::string("a\0b", 3), "\xE2\x9D\xA4\xEF\xB8"};
  for (const std::string& s : cases) {
    const auto spans = EmojiText::Split(s);
    size_t total = 0;
    for (const TextSpan& span : spans) {
      EXPECT_FALSE(span.emoji);
      total += span.text.size();
    }
    EXPECT_EQ(total, s.size());
  }
  size_t i = 0;
  EXPECT_EQ(EmojiText::Decode("\xC3\xA9", i), U'é');
  EXPECT_EQ(i, 2u);
  i = 0;
  EXPECT_EQ(EmojiText::Decode("\xC0\xAF", i), 0xFFFDu);  // overlong
  EXPECT_EQ(i, 1u);
  EXPECT_TRUE(EmojiText::HasEmoji("ok 🎉"));
  EXPECT_FALSE(EmojiText::HasEmoji("ok ✓"));
}

}  // namespace
