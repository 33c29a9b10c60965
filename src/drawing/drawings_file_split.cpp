#include "drawing/drawings_file_split.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr size_t kBlock = 64;

// Where each byte of a 64-byte block is one of the characters that matter, a bit per byte.
struct Masks {
  uint64_t quote = 0, backslash = 0, open = 0, close = 0;
};

// '[' and '{' differ only in the 0x20 bit, as do ']' and '}', and no other byte folds onto them.
#if defined(__SSE2__)
Masks Classify(const char* p) {
  const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
  const __m128i open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}'), fold = _mm_set1_epi8(0x20);
  Masks m;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const __m128i folded = _mm_or_si128(v, fold);
    const auto bits = [k](__m128i eq) {
      return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(eq))) << (16 * k);
    };
    m.quote |= bits(_mm_cmpeq_epi8(v, quote));
    m.backslash |= bits(_mm_cmpeq_epi8(v, backslash));
    m.open |= bits(_mm_cmpeq_epi8(folded, open));
    m.close |= bits(_mm_cmpeq_epi8(folded, close));
  }
  return m;
}
#else
Masks Classify(const char* p) {
  Masks m;
  for (size_t i = 0; i < kBlock; ++i) {
    const char c = p[i], folded = static_cast<char>(c | 0x20);
    const uint64_t bit = uint64_t{1} << i;
    if (c == '"') m.quote |= bit;
    if (c == '\\') m.backslash |= bit;
    if (folded == '{') m.open |= bit;
    if (folded == '}') m.close |= bit;
  }
  return m;
}
#endif

// Bit i of the result: the parity of bits 0..i of x.
uint64_t PrefixXor(uint64_t x) {
  x ^= x << 1;
  x ^= x << 2;
  x ^= x << 4;
  x ^= x << 8;
  x ^= x << 16;
  x ^= x << 32;
  return x;
}

// Walks blocks from an opening bracket, keeping count of the brackets outside strings.
class CloseFinder {
 public:
  // Index within the block of the closing bracket, or -1 to go on with the next block.
  int Block(const char* p, size_t n) {
    const Masks m = Classify(p);
    if (m.backslash == 0 && !_escaped) return Fast(m, n);
    return Slow(p, n);
  }

 private:
  // No escapes in the block: quotes alternate, so the bits inside strings are a running parity.
  int Fast(const Masks& m, size_t n) {
    const uint64_t inString = PrefixXor(m.quote) ^ _carry;
    _carry = static_cast<uint64_t>(static_cast<int64_t>(inString) >> 63);
    uint64_t open = m.open & ~inString, brackets = (m.open | m.close) & ~inString;
    if (n < kBlock) brackets &= (uint64_t{1} << n) - 1;
    for (; brackets; brackets &= brackets - 1) {
      const int i = __builtin_ctzll(brackets);
      if (open >> i & 1) {
        ++_depth;
      } else if (--_depth == 0) {
        return i;
      }
    }
    return -1;
  }

  // A byte at a time, for the rare block with a backslash in it.
  int Slow(const char* p, size_t n) {
    bool inString = _carry != 0;
    for (size_t i = 0; i < n; ++i) {
      const char c = p[i], folded = static_cast<char>(c | 0x20);
      if (inString) {
        if (_escaped) {
          _escaped = false;
        } else if (c == '\\') {
          _escaped = true;
        } else if (c == '"') {
          inString = false;
        }
      } else if (c == '"') {
        inString = true;
      } else if (folded == '{') {
        ++_depth;
      } else if (folded == '}' && --_depth == 0) {
        return static_cast<int>(i);
      }
    }
    _carry = inString ? ~uint64_t{0} : 0;
    return -1;
  }

  long _depth = 0;
  uint64_t _carry = 0;    // all ones when the previous block ended inside a string
  bool _escaped = false;  // the previous block ended on a backslash that escapes the next byte
};

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

size_t DrawingsFileSplit::FindClose(std::string_view text, size_t open) {
  CloseFinder finder;
  size_t at = open;
  for (; at + kBlock <= text.size(); at += kBlock)
    if (const int i = finder.Block(text.data() + at, kBlock); i >= 0) return at + i;
  if (at < text.size()) {
    char tail[kBlock];
    std::memset(tail, ' ', sizeof tail);
    std::memcpy(tail, text.data() + at, text.size() - at);
    if (const int i = finder.Block(tail, text.size() - at); i >= 0) return at + i;
  }
  return std::string_view::npos;
}

DrawingsFileSplit::DrawingsFileSplit(std::string_view text) : _text(text) {}

void DrawingsFileSplit::SkipSpace() {
  while (_at < _text.size() && IsSpace(_text[_at])) ++_at;
}

bool DrawingsFileSplit::Fail() {
  _failed = true;
  return false;
}

bool DrawingsFileSplit::Next(Word& word) {
  if (_done || _failed) return false;
  SkipSpace();
  if (!_started) {
    _started = true;
    if (_at >= _text.size() || _text[_at] != '{') return Fail();
    ++_at;
    SkipSpace();
    if (_at < _text.size() && _text[_at] == '}') {
      ++_at;
      SkipSpace();
      _done = true;
      return _at == _text.size() ? false : Fail();
    }
  }
  // "KEY" : [ ... ]
  if (_at >= _text.size() || _text[_at] != '"') return Fail();
  const size_t keyBegin = ++_at;
  while (_at < _text.size()) {
    const auto c = static_cast<unsigned char>(_text[_at]);
    if (c == '"') break;
    if (c == '\\' || c < 0x20) return Fail();
    ++_at;
  }
  if (_at >= _text.size()) return Fail();
  word.key = _text.substr(keyBegin, _at - keyBegin);
  ++_at;
  SkipSpace();
  if (_at >= _text.size() || _text[_at] != ':') return Fail();
  ++_at;
  SkipSpace();
  if (_at >= _text.size() || _text[_at] != '[') return Fail();
  const size_t close = FindClose(_text, _at);
  if (close == std::string_view::npos || _text[close] != ']') return Fail();
  word.listBegin = _at;
  word.listEnd = _at = close + 1;
  // , or the end of the object and of the text
  SkipSpace();
  if (_at < _text.size() && _text[_at] == ',') {
    ++_at;
    return true;
  }
  if (_at >= _text.size() || _text[_at] != '}') return Fail();
  ++_at;
  SkipSpace();
  if (_at != _text.size()) return Fail();
  _done = true;
  return true;
}
