// StrokeData: one stroke of a drawing, a palette index with parallel point lists.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct StrokeData {
  // Index into the whiteboard's palette; consumers clamp it into the palette's range.
  int32_t color = 0;
  std::vector<float> x;
  // Larger y is higher on the board.
  std::vector<float> y;
  // Time stamps as the dataset gives them; stored, never read. Empty for strokes drawn on the
  // board or read from stroke strings; absent for strokes converted from two-list raw strokes.
  std::optional<std::vector<float>> t{std::in_place};

  StrokeData() = default;
  // From one raw stroke [x, y] or [x, y, t] (y downward, 0..255). x and t are taken over, not
  // copied; only y is rebuilt, as 255 - y. Lists after the third are ignored. A raw stroke needs
  // x and y: with fewer lists the stroke stays empty (readers reject such strokes beforehand).
  explicit StrokeData(std::vector<std::vector<float>>&& jsonStrokeData);

  bool operator==(const StrokeData&) const = default;
};
