// ShapeMesh: antialiased flat shapes for the interface (rounded panels, borders, pie fills).
//
// Shapes are polygons with a soft edge one output pixel wide, centred on the true outline, so a
// pixel-aligned edge stays crisp and a curved one is smooth. Outlines run counter-clockwise.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"

class ShapeMesh {
 public:
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  // Textured shapes: uv follows position across `rect` (uvTopLeft at its top left corner).
  void SetUvMapping(Rect rect, Vec2 uvTopLeft, Vec2 uvBottomRight);
  void Clear();

  // How many segments a corner of this radius needs to look round at this pixel density.
  static int SegmentsFor(float radius, float pixelsPerUnit);
  // The outline of a rectangle with rounded corners (radius clamped to half the shorter side);
  // every corner has `segments` + 1 points (all at the corner when the radius is 0).
  static std::vector<Vec2> RoundedRect(Rect r, float radius, int segments);
  // The part of a convex outline where dot(p, normal) <= limit.
  static std::vector<Vec2> ClipHalfPlane(const std::vector<Vec2>& outline, Vec2 normal,
                                         float limit);
  // The part of a convex outline swept from `startDegrees` through `sweepDegrees` around `center`
  // (negative sweep: clockwise). The centre is a vertex of the result.
  static std::vector<Vec2> Pie(const std::vector<Vec2>& outline, Vec2 center, float startDegrees,
                               float sweepDegrees);

  // A polygon every ray from `fanCenter` crosses once, in one colour. A convex one in plain colour
  // is cut into horizontal slabs (a rectangle and two slivers each), which the software renderer
  // fills for about their own area; a fan of big triangles costs it each one's bounding box.
  void Fill(const std::vector<Vec2>& outline, Vec2 fanCenter, Color color, float feather);
  // A filled outline with a border of `width` inside it; `inner` must have the same point count.
  void FillWithBorder(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Vec2 center,
                      Color fill, Color border, float feather);

 private:
  int Add(Vec2 p, Color c);
  void Fan(int center, const std::vector<int>& ring);
  bool RectangleQuad(const std::vector<int>& ring);
  void Slabs(const std::vector<int>& ring, Color color);
  void Quad(int a, int b, int c, int d);
  void Strip(const std::vector<int>& a, const std::vector<int>& b);
  std::vector<int> AddRing(const std::vector<Vec2>& points, Color color);

  bool _textured = false;
  Rect _uvRect;
  Vec2 _uv0, _uv1;
};
