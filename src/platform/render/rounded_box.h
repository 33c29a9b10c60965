// RoundedBox: an interface panel, key or disc (a rounded rectangle with an optional border) drawn
// in nine slices: its corners copied 1:1 from a small picture made once and kept, its straight
// edges and its inside as plain rectangle fills. The software renderer does either for about the
// cost of the pixels; the same shape as a mesh of a few hundred triangles costs it many times
// more. The look is the mesh's: a soft edge one pixel wide centred on the outline, and the same
// between border and fill.
#pragma once

#include <cstddef>

#include "platform/core/math.h"

class DrawList;

struct RoundedBox {
  // The outer edge in output pixels, x right and y down; radius and border in pixels. Colours
  // are straight (not premultiplied).
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float radius = 0, border = 0;
  Color fill, borderColor;
};

// Where the canvas lands on the output: pixel = origin + canvas unit * scale, with y flipped (the
// renderer's letterbox mapping).
struct CanvasPixels {
  float scale = 1, originX = 0, originY = 0;
};

class RoundedBoxes {
 public:
  // Appends the box to `list` in canvas units, placed on whole output pixels.
  static void Append(DrawList& list, const RoundedBox& box, const CanvasPixels& mapping);
  static size_t cached();
  static void Clear();
};
