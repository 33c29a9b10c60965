/*
 * Turns a parsed raw drawing into a DrawData, keeping the stroke order and leaving timestamp at
 * its default of zero.
 */
#include "drawing/draw_data.h"

#include <utility>

#include "platform/core/utf8.h"

DrawData::DrawData(JsonDrawData&& raw)
    : key_id(std::move(raw.key_id)),
      word(Utf8::Upper(raw.word)),
      countrycode(std::move(raw.countrycode)),
      recognized(raw.recognized) {
  drawing.reserve(raw.drawing.size());
  for (std::vector<std::vector<float>>& stroke : raw.drawing) {
    drawing.emplace_back(std::move(stroke));
  }
}
