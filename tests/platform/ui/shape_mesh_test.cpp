#include "platform/ui/shape_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct Solid {
  double area = 0;         // of the opaque triangles
  double boundingBox = 0;  // their bounding boxes, summed: what the software filler walks
  double rectangles = 0;   // of the quads the software renderer fills as rectangles
};

Solid SolidPart(const ShapeMesh& mesh) {
  Solid s;
  const auto at = [&](size_t i) -> const Vertex& {
    return mesh.vertices[static_cast<size_t>(mesh.indices[i])];
  };
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vertex &a = at(t), &b = at(t + 1), &d = at(t + 2);
    if (a.color.a < 1 || b.color.a < 1 || d.color.a < 1) continue;
    const float w = std::max({a.pos.x, b.pos.x, d.pos.x}) - std::min({a.pos.x, b.pos.x, d.pos.x});
    const float h = std::max({a.pos.y, b.pos.y, d.pos.y}) - std::min({a.pos.y, b.pos.y, d.pos.y});
    // (a, b, c), (a, c, d) with a-b horizontal and b-c vertical: one rectangle, filled as such.
    if (t + 5 < mesh.indices.size() && mesh.indices[t + 3] == mesh.indices[t] &&
        mesh.indices[t + 4] == mesh.indices[t + 2] && std::fabs(a.pos.y - b.pos.y) < 1e-4f &&
        std::fabs(b.pos.x - d.pos.x) < 1e-4f && std::fabs(at(t + 5).pos.x - a.pos.x) < 1e-4f) {
      s.area += static_cast<double>(w) * h;
      s.boundingBox += static_cast<double>(w) * h;
      s.rectangles += static_cast<double>(w) * h;
      t += 3;
      continue;
    }
    s.area += std::fabs((b.pos.x - a.pos.x) * (d.pos.y - a.pos.y) -
                        (d.pos.x - a.pos.x) * (b.pos.y - a.pos.y)) /
              2;
    s.boundingBox += static_cast<double>(w) * h;
  }
  return s;
}

// A plain rectangle's inside is one quad in the draw list's layout, (a, b, c), (a, c, d) with a-b
// horizontal, which the software renderer fills as a rectangle. A rounded box, a disc and a half
// disc are cut into slabs, mostly such rectangles: the solid part still covers the shape less
// half the feather all round, once, and its triangles' bounding boxes add up to little more than
// that (a fan from the centre walks several times the shape).
TEST(ShapeMeshTest, InsidesAreRectanglesAndSlabsThatCoverTheShapeOnce) {
  const float feather = 2;
  struct Case {
    Rect r;
    float radius;
    bool halfDisc;
  };
  for (const Case c : {Case{{10, 20, 300, 100}, 0, false}, Case{{10, 20, 300, 100}, 30, false},
                       Case{{0, 0, 160, 160}, 80, false}, Case{{0, 0, 160, 160}, 80, true}}) {
    ShapeMesh mesh;
    const auto outline = ShapeMesh::RoundedRect(c.r, c.radius, c.radius > 0 ? 12 : 0);
    mesh.Fill(c.halfDisc ? ShapeMesh::ClipHalfPlane(outline, {1, 0}, c.r.center().x) : outline,
              c.r.center(), Color::white(), feather);
    const Solid s = SolidPart(mesh);
    const double r = c.radius - feather / 2;
    double expected = (c.r.w - feather) * (c.r.h - feather) - (4 - M_PI) * r * r;
    if (c.halfDisc) expected = M_PI * r * r / 2 - feather / 2 * 2 * r;
    EXPECT_NEAR(s.area, expected, 0.01 * c.r.w * c.r.h) << "radius " << c.radius;
    EXPECT_LT(s.boundingBox, 1.3 * s.area) << "radius " << c.radius;
    EXPECT_GT(s.rectangles, (c.radius > 0 ? 0.8 : 0.999) * s.area) << "radius " << c.radius;
  }
}

// A bordered box: the border band and the fill inside it together cover the shape less half the
// feather, and the fill is cut into slabs too.
TEST(ShapeMeshTest, BorderedBoxFillsItsInsideWithSlabs) {
  const Rect r{0, 0, 200, 140};
  const float feather = 1, border = 6, radius = 24;
  ShapeMesh mesh;
  const auto outer = ShapeMesh::RoundedRect(r, radius, 10);
  const auto inner = ShapeMesh::RoundedRect({border, border, r.w - 2 * border, r.h - 2 * border},
                                            radius - border, 10);
  mesh.FillWithBorder(outer, inner, r.center(), Color::white(), Color(0, 0, 0, 1), feather);
  const Solid s = SolidPart(mesh);
  const double rr = radius - feather / 2;
  EXPECT_NEAR(s.area, (r.w - feather) * (r.h - feather) - (4 - M_PI) * rr * rr, 0.01 * r.w * r.h);
  EXPECT_LT(s.boundingBox, 1.5 * s.area);
  EXPECT_GT(s.rectangles, 0.7 * s.area);
}

}  // namespace
