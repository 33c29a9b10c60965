// IconPainter: a small antialiased rasteriser for the interface icons.
//
// Shapes are given in design units on a 100 x 100 square, y up, and land on a square of `size`
// pixels. Each shape either adds to the picture or cuts out of it (Mode::Cut), so an icon is one
// colour with holes and reads the same in any tint. Strokes have round caps and joins. Overlapping
// shapes join without seams (coverage is the maximum, not a sum).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"

class Texture;

class IconPainter {
 public:
  enum class Mode { Add, Cut };

  explicit IconPainter(int size);

  void SetMode(Mode mode) { _mode = mode; }
  void Fill(const std::vector<Vec2>& polygon);  // even-odd rule
  void Stroke(const std::vector<Vec2>& points, float width, bool closed = false);
  void Line(Vec2 a, Vec2 b, float width) { Stroke({a, b}, width); }
  void Disc(Vec2 center, float radius);
  void Ring(Vec2 center, float radius, float width);
  void Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width);
  void Ellipse(Vec2 center, float rx, float ry, float rotationDegrees);
  void RoundedBox(Rect r, float radius);

  // Points of an arc, for building outlines.
  static std::vector<Vec2> ArcPoints(Vec2 center, float radius, float fromDegrees, float toDegrees,
                                     int segments = 24);

  float coverage(int x, int y) const { return _cov[static_cast<size_t>(y * _size + x)]; }
  int size() const { return _size; }
  // White with the coverage as alpha, rows top to bottom.
  std::shared_ptr<Texture> ToTexture() const;

 private:
  Vec2 ToPixels(Vec2 design) const;
  void Put(int x, int y, float c);
  // Calls fn(x, y, centre in design units) for the pixels of a design-space box.
  template <class F>
  void ForPixels(Rect designBox, F&& fn);

  int _size;
  float _scale;  // pixels per design unit
  Mode _mode = Mode::Add;
  std::vector<float> _cov;
};
