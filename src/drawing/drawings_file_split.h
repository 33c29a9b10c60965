// DrawingsFileSplit: finds each word's list of drawings in the text of a drawings file without
// parsing it, so the reader can parse one list at a time with a small parser that stays warm in
// the cache, instead of indexing the whole file at once (four bytes of index per number).
//
// Only the plain shape is split:   ws { ws "KEY" ws : ws [ ... ] ws , ws "KEY" ... } ws
// with keys free of escapes and control characters. Anything else (a key with an escape, a word
// that maps to something other than a list, a bracket never closed, text after the object) makes
// Next() return false with failed() set: the caller then reads the file as one document, which
// also says what is wrong. What lies inside the lists is left to the parser.
#pragma once

#include <cstddef>
#include <string_view>

class DrawingsFileSplit {
 public:
  struct Word {
    std::string_view key;  // as written between its quotes
    size_t listBegin = 0;  // the list's '['
    size_t listEnd = 0;    // one past its ']'
  };

  explicit DrawingsFileSplit(std::string_view text);

  // The next word in file order; false at the end of the object, or when the text is not of the
  // plain shape (failed()).
  bool Next(Word& word);
  bool failed() const { return _failed; }

  // Index of the bracket that closes the '[' or '{' at `open`, stepping over strings (escapes
  // included) and nested brackets of either kind; npos when it is never closed.
  static size_t FindClose(std::string_view text, size_t open);

 private:
  void SkipSpace();
  bool Fail();

  std::string_view _text;
  size_t _at = 0;
  bool _started = false;
  bool _done = false;
  bool _failed = false;
};
