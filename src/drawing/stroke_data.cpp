/*
 * Builds stroke data from a raw stroke's lists; t stays absent unless a third list comes, even on
 * early return.
 */
#include "drawing/stroke_data.h"

#include <utility>

StrokeData::StrokeData(std::vector<std::vector<float>>&& jsonStrokeData) : t(std::nullopt) {
  if (jsonStrokeData.size() < 2) return;
  x = std::move(jsonStrokeData[0]);
  const std::vector<float>& rawY = jsonStrokeData[1];
  y.reserve(rawY.size());
  for (float v : rawY) y.push_back(255.0f - v);
  if (jsonStrokeData.size() >= 3) t = std::move(jsonStrokeData[2]);
}
