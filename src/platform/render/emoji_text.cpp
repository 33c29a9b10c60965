/*
 * Walks UTF-8 text and cuts it into text runs and emoji clusters by looking code points up in
 * range tables. ClusterLength decides at each position whether a cluster starts there and how many
 * bytes it takes; Split and HasEmoji step by that length, or by one decoded character when it is
 * 0. All reading goes through Decode, which moves forward by at least one byte, so the walks end
 * on damaged text too.
 */
#include "platform/render/emoji_text.h"

#include <iterator>

namespace {

// Both ends are included; a single character has lo equal to hi.
struct Range {
  char32_t lo, hi;
};

bool InRanges(char32_t c, const Range* ranges, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (c >= ranges[i].lo && c <= ranges[i].hi) return true;
  return false;
}

// Shown as pictures by default. Below U+1F000 only a few symbols are; the pictograph blocks above
// are taken whole (DejaVu has none of them in colour anyway).
constexpr Range kPresentation[] = {
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},
    {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},
    {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},
    {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},
    {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
    {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E},
    {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F251}, {0x1F300, 0x1F64F},
    {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7F0}, {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF}};

// May be shown as pictures when U+FE0F asks for it.
constexpr Range kPictograph[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122},
    {0x2139, 0x2139}, {0x2194, 0x2199}, {0x21A9, 0x21AA}, {0x231A, 0x231B}, {0x2328, 0x2328},
    {0x23CF, 0x23CF}, {0x23E9, 0x23F3}, {0x23F8, 0x23FA}, {0x24C2, 0x24C2}, {0x25AA, 0x25AB},
    {0x25B6, 0x25B6}, {0x25C0, 0x25C0}, {0x25FB, 0x25FE}, {0x2600, 0x27BF}, {0x2934, 0x2935},
    {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x3030, 0x3030},
    {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299}};

constexpr char32_t kZwj = 0x200D, kEmojiSelector = 0xFE0F, kTextSelector = 0xFE0E, kKeycap = 0x20E3;

bool IsRegional(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool IsModifier(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool IsTag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }
bool IsKeycapBase(char32_t c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }

// Takes `i` by value, so the caller's position stays put. The 0 at the end of the text matches no
// selector, mark or regional indicator, which spares the callers a bounds check.
char32_t Peek(std::string_view s, size_t i) { return i < s.size() ? EmojiText::Decode(s, i) : 0; }

// Length in bytes of the emoji cluster starting at `start`, or 0 when the character there is text.
size_t ClusterLength(std::string_view s, size_t start) {
  size_t i = start;
  const char32_t base = EmojiText::Decode(s, i);
  const size_t afterBase = i;
  const char32_t next = Peek(s, i);
  // A digit, # or * is an emoji only when the keycap mark follows, with or without U+FE0F between.
  // "1" U+FE0F U+20E3 takes 1 + 3 + 3 = 7 bytes; "1" U+FE0F alone stays text.
  if (IsKeycapBase(base)) {
    size_t j = i;
    if (next == kEmojiSelector) EmojiText::Decode(s, j);
    if (Peek(s, j) != kKeycap) return 0;
    EmojiText::Decode(s, j);
    return j - start;
  }
  // Indicators pair from the left: three in a row give a cluster of 8 bytes and then a lone one of
  // 4, which is still a cluster.
  if (IsRegional(base)) {
    if (IsRegional(next)) EmojiText::Decode(s, i);
    return i - start;
  }
  // The character right after the base settles it. U+2764 is only in the second table, so alone it
  // is text, and with U+FE0F it is a picture of 3 + 3 = 6 bytes.
  const bool picture = EmojiText::IsEmojiPresentation(base)
                           ? next != kTextSelector
                           : EmojiText::IsPictograph(base) && next == kEmojiSelector;
  if (!picture) return 0;
  i = afterBase;
  while (i < s.size()) {
    // `j` reads ahead and `i` moves only once the character is known to belong, so the one that
    // ends the cluster is left for the next span.
    size_t j = i;
    const char32_t c = EmojiText::Decode(s, j);
    if (c == kEmojiSelector || IsModifier(c) || c == kKeycap || IsTag(c)) {
      i = j;
    } else if (c == kZwj && j < s.size()) {
      // The joiner and the character after it are taken together or not at all. U+1F468 U+200D
      // U+1F4BB is one cluster of 4 + 3 + 4 = 11 bytes; before a letter, the joiner stays outside
      // the cluster.
      size_t k = j;
      const char32_t joined = EmojiText::Decode(s, k);
      if (!EmojiText::IsPictograph(joined) && !EmojiText::IsEmojiPresentation(joined)) break;
      i = k;
    } else {
      break;
    }
  }
  return i - start;
}

}  // namespace

// `i` must be inside the text; the first byte is read without a check.
char32_t EmojiText::Decode(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  int extra = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1, c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, c = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // i + extra is the index of the sequence's last byte: three bytes starting at 4 end at 6, so the
  // text must hold at least 7.
  if (i + static_cast<size_t>(extra) >= s.size()) {  // cut short
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char b = byte(i + static_cast<size_t>(k));
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E2 9C 93 goes 0x2, 0x9C, 0x2713.
    c = (c << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // kMin is indexed by the number of continuation bytes and rejects overlong forms: C0 80 decodes
  // to 0, below the 0x80 a two-byte sequence must reach.
  if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<size_t>(extra) + 1;
  return c;
}

bool EmojiText::IsEmojiPresentation(char32_t c) {
  return InRanges(c, kPresentation, std::size(kPresentation));
}

bool EmojiText::IsPictograph(char32_t c) {
  return IsEmojiPresentation(c) || InRanges(c, kPictograph, std::size(kPictograph));
}

// The spans cover the input in order without gaps or overlaps, which Font::LayoutLine relies on to
// merge neighbours. "a" U+1F600 "b" gives spans of 1, 4 and 1 bytes.
std::vector<TextSpan> EmojiText::Split(std::string_view s) {
  std::vector<TextSpan> spans;
  size_t textStart = 0, i = 0;
  while (i < s.size()) {
    const size_t n = ClusterLength(s, i);
    if (n == 0) {
      // Steps over the whole character, so ClusterLength is not asked about the middle of a valid
      // one.
      Decode(s, i);
      continue;
    }
    if (i > textStart) spans.push_back({s.substr(textStart, i - textStart), false});
    spans.push_back({s.substr(i, n), true});
    i += n;
    textStart = i;
  }
  if (textStart < s.size()) spans.push_back({s.substr(textStart), false});
  return spans;
}

bool EmojiText::HasEmoji(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    if (ClusterLength(s, i) > 0) return true;
    Decode(s, i);
  }
  return false;
}
