// ScreenCapture: a part of the screen as a picture, as the player would see it at this moment.
//
// Read() draws the current scene once more with the software renderer, into memory at the
// canvas's own size (one pixel a canvas unit), and cuts the area out: the same picture in a
// window, headless and in tests, and whatever a window's renderer holds stays as it is. Call it
// after this frame's changes (an end-of-frame routine) so they are in the picture.
#pragma once

#include <memory>

#include "platform/core/math.h"

class Texture;

class ScreenCapture {
 public:
  Rect area;  // canvas units, origin at the lower left

  int width() const;   // pixels
  int height() const;  // pixels
  // The area's pixels, rows top to bottom; nullptr (logged) when it cannot be drawn.
  std::shared_ptr<Texture> Read() const;
};
