#include "drawing/raw_conversion.h"

#include <utility>

#include "platform/core/utf8.h"

bool RawConversion::Keeps(const JsonDrawData& record) {
  return record.recognized && Utf8::Length(record.word) <= kMaxWordLength;
}

bool RawConversion::Add(JsonDrawData&& record) {
  if (Utf8::Length(record.word) > kMaxWordLength) {
    ++_tooLong;
    return false;
  }
  if (!record.recognized) {
    ++_notRecognized;
    return false;
  }
  DrawData drawing(std::move(record));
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
