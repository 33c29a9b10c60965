// DrawingsFile: the drawings file, one JSON object mapping each word to its drawings.
//
//   {"CAT":[{"key_id":"1","word":"CAT","countrycode":"US","timestamp":0,"recognized":true,
//            "drawing":[{"color":0,"x":[10,20],"y":[255,0],"t":null}]}], ...}
//
// Members that are missing keep the defaults of DrawData and StrokeData; "timestamp" and unknown
// members are skipped; y is already upward. Words keep the file's order.
#pragma once

#include <string>
#include <string_view>

#include "drawing/drawings_table.h"
#include "drawing/read_result.h"

class DrawingsFile {
 public:
  // `source` names the text in error messages. A large file of the usual shape is read a word at
  // a time, in place, in little memory, a few words at once on threads of its own; another, or
  // one with an error, is copied once and read as one document.
  static ReadResult<DrawingsTable> Parse(std::string_view text, std::string_view source);
  // Reads `text` where it is. Its capacity may grow (the content does not change).
  static ReadResult<DrawingsTable> ParseInPlace(std::string& text, std::string_view source);
  // The two roads Parse chooses between, whatever the size: word by word where the text allows
  // (its lists read by up to `threads` threads), and always as one document. Both give Parse's
  // result (for tests and benchmarks).
  static ReadResult<DrawingsTable> ParseSplit(std::string_view text, std::string_view source,
                                              unsigned threads = 1);
  static ReadResult<DrawingsTable> ParseWhole(std::string_view text, std::string_view source);
  static ReadResult<DrawingsTable> Load(const std::string& path);

  // The table without indentation, words in table order.
  static std::string Serialize(const DrawingsTable& table);
  // Replaces `path` as a whole: written beside it first, then renamed over it.
  static ReadResult<bool> Save(const DrawingsTable& table, const std::string& path);
};
