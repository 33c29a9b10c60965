#include "platform/ui/shape_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A plain rectangle's inside comes out as one quad in the draw list's layout, (a, b, c), (a, c, d)
// with a-b horizontal, which the software renderer fills as a rectangle; a rounded one keeps its
// fan. Either way the solid part covers the shape's area less half the feather all round.
TEST(ShapeMeshTest, PlainRectangleInsideIsOneQuadAndRoundedOnesKeepTheirFan) {
  const Rect r{10, 20, 300, 100};
  const float feather = 2;
  struct Case {
    float radius;
    bool quad;
  };
  for (const Case c : {Case{0, true}, Case{30, false}}) {
    ShapeMesh mesh;
    mesh.Fill(ShapeMesh::RoundedRect(r, c.radius, c.radius > 0 ? 8 : 0), r.center(),
              Color::white(), feather);
    ASSERT_GE(mesh.indices.size(), 6u);
    const auto pos = [&](size_t i) {
      return mesh.vertices[static_cast<size_t>(mesh.indices[i])].pos;
    };
    const bool quadLayout = mesh.indices[3] == mesh.indices[0] &&
                            mesh.indices[4] == mesh.indices[2] &&
                            std::fabs(pos(0).y - pos(1).y) < 1e-4f &&
                            std::fabs(pos(1).x - pos(2).x) < 1e-4f;
    EXPECT_EQ(quadLayout, c.quad) << "radius " << c.radius;
    double solid = 0;  // area of the opaque triangles
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const auto& a = mesh.vertices[static_cast<size_t>(mesh.indices[t])];
      const auto& b = mesh.vertices[static_cast<size_t>(mesh.indices[t + 1])];
      const auto& d = mesh.vertices[static_cast<size_t>(mesh.indices[t + 2])];
      if (a.color.a < 1 || b.color.a < 1 || d.color.a < 1) continue;
      solid += std::fabs((b.pos.x - a.pos.x) * (d.pos.y - a.pos.y) -
                         (d.pos.x - a.pos.x) * (b.pos.y - a.pos.y)) / 2;
    }
    const double corners = (4 - M_PI) * c.radius * c.radius;  // what rounding takes away
    EXPECT_NEAR(solid, (r.w - feather) * (r.h - feather) - corners, 0.01 * r.w * r.h)
        << "radius " << c.radius;
  }
}

}  // namespace
