// DrawData: one drawing, its strokes in the order they were drawn.
#pragma once

#include <string>
#include <vector>

#include "drawing/json_draw_data.h"
#include "drawing/stroke_data.h"

struct DrawData {
  // Carried from the dataset, never read by the game.
  std::string key_id;
  // Upper case; the drawings table keys drawings by word on its own.
  std::string word;
  std::string countrycode;
  // Never filled; the drawings-file reader ignores it.
  float timestamp = 0;
  bool recognized = false;
  std::vector<StrokeData> drawing;

  DrawData() = default;
  // Upper-cases the word and converts every stroke; the raw lists are moved, not copied.
  explicit DrawData(JsonDrawData&& raw);

  bool operator==(const DrawData&) const = default;
};
