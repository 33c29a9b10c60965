/*
 * Each raw record passes three tests, is converted to a drawing and joins the table under that
 * drawing's word; a refused one only raises a counter.
 */
#include "drawing/raw_conversion.h"

#include <utility>

#include "platform/core/utf8.h"

bool RawConversion::Keeps(const JsonDrawData& record) {
  return record.recognized && Utf8::Length(record.word) <= kMaxWordLength && HasStrokes(record);
}

// A drawing without a single point shows nothing, so no one could guess it.
bool RawConversion::HasStrokes(const JsonDrawData& record) {
  for (const auto& stroke : record.drawing)
    if (!stroke.empty() && !stroke.front().empty()) return true;
  return false;
}

bool RawConversion::Add(JsonDrawData&& record) {
  // The first failing test takes the count, so an unrecognized record with a 13-character word
  // counts as too long only, and the four counters add up to the records offered.
  if (Utf8::Length(record.word) > kMaxWordLength) {
    ++_tooLong;
    return false;
  }
  if (!record.recognized) {
    ++_notRecognized;
    return false;
  }
  if (!HasStrokes(record)) {
    ++_noStrokes;
    return false;
  }
  DrawData drawing(std::move(record));
  // A copy, since the drawing that holds the word is moved away in the same call.
  const std::string key = drawing.word;
  _table.Append(key, std::move(drawing));
  ++_kept;
  return true;
}

ReadResult<RawDrawingsReader::Report> RawConversion::AddText(std::string_view text,
                                                             std::string_view source) {
  return RawDrawingsReader::Read(text, source,
                                 [this](JsonDrawData&& record) { Add(std::move(record)); });
}
