#include "platform/render/line_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kWidth = 0.4f, kFeather = 0.01f;

LineMesh Build(const std::vector<Vec2>& points) {
  LineMesh m;
  m.Reset(kWidth, kFeather, Color(0.2f, 0.3f, 0.4f, 1));
  m.Build(points.data(), static_cast<int>(points.size()));
  return m;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  const float t =
      len2 > 0 ? std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / len2, 0.0f, 1.0f) : 0;
  return Vec2::Distance(p, a + ab * t);
}

float DistanceToLine(Vec2 p, const std::vector<Vec2>& line) {
  float d = Vec2::Distance(p, line[0]);
  for (size_t i = 1; i < line.size(); ++i)
    d = std::min(d, DistanceToSegment(p, line[i - 1], line[i]));
  return d;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const auto side = [](Vec2 p, Vec2 q, Vec2 r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Covered by a triangle whose three corners are solid (not the feather ramp).
bool SolidlyCovered(const LineMesh& m, Vec2 p) {
  const auto& v = m.vertices();
  const auto& ix = m.indices();
  for (size_t t = 0; t + 2 < ix.size(); t += 3) {
    const Vertex &a = v[static_cast<size_t>(ix[t])], &b = v[static_cast<size_t>(ix[t + 1])],
                 &c = v[static_cast<size_t>(ix[t + 2])];
    if (a.color.a > 0 && b.color.a > 0 && c.color.a > 0 && InTriangle(p, a.pos, b.pos, c.pos))
      return true;
  }
  return false;
}

struct Shape {
  std::string name;
  std::vector<Vec2> points;
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = [] {
    std::vector<Shape> s = {
        {"dot", {{1, 1}}},
        {"tap", {{1, 1}, {1, 1}}},
        {"segment", {{0, 0}, {3, 0}}},
        {"sharp zigzag", {{0, 0}, {1, 2}, {2, 0}, {3, 2}}},
        {"turn back", {{0, 0}, {2, 0}, {0, 0.05f}}},
        {"repeats", {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {1, 1}, {2, 0}}},
    };
    Shape spiral{"spiral", {}};
    for (int i = 0; i < 80; ++i)
      spiral.points.push_back(
          {std::cos(i * 0.3f) * (0.5f + i * 0.04f), std::sin(i * 0.3f) * (0.5f + i * 0.04f)});
    s.push_back(spiral);
    return s;
  }();
  return shapes;
}

// Every vertex lies on the outline it belongs to, and the whole body of the line (caps and joins
// included) is covered: samples near the centre line and on the round ends are inside solid
// triangles.
TEST(LineMeshTest, MeshHugsThePolylineWithRoundCapsAndJoins) {
  for (const Shape& s : Shapes()) {
    SCOPED_TRACE(s.name);
    const LineMesh m = Build(s.points);
    ASSERT_FALSE(m.indices().empty());
    // Nothing reaches past the outline: the solid part past the half width, the rim past the
    // feather. (Inner corners bring a rim vertex closer to the other segment, so only a bound.)
    float farthest = 0;
    for (const Vertex& v : m.vertices()) {
      const float d = DistanceToLine(v.pos, s.points);
      EXPECT_LE(d, (v.color.a == 0 ? kWidth / 2 + kFeather : kWidth / 2) + 1e-3f);
      farthest = std::max(farthest, d);
    }
    EXPECT_NEAR(farthest, kWidth / 2 + kFeather, 1e-3f);
    // A grid over the bounds: inside 90 % of the half width means covered.
    const Rect b = m.bounds();
    int checked = 0;
    for (float x = b.x; x <= b.x + b.w; x += 0.037f)
      for (float y = b.y; y <= b.y + b.h; y += 0.037f)
        if (DistanceToLine({x, y}, s.points) < kWidth / 2 * 0.9f) {
          ++checked;
          EXPECT_TRUE(SolidlyCovered(m, {x, y})) << x << "," << y;
        }
    EXPECT_GT(checked, 10);
  }
}

TEST(LineMeshTest, CapsAndDotsUseASensibleNumberOfVertices) {
  const LineMesh dot = Build({{0, 0}});
  const LineMesh tap = Build({{0, 0}, {0, 0}});
  const LineMesh segment = Build({{0, 0}, {1, 0}});
  EXPECT_EQ(tap.vertices().size(), dot.vertices().size()) << "a repeated point adds nothing";
  // 20 px radius: a smooth circle needs tens of steps, not hundreds.
  EXPECT_GE(dot.vertices().size(), 2u * 12 + 1);
  EXPECT_LE(dot.vertices().size(), 2u * 64 + 3);
  // Two half discs and one segment strip: about the dot plus ten.
  EXPECT_NEAR(static_cast<double>(segment.vertices().size()),
              static_cast<double>(dot.vertices().size()) + 10 + 3, 4);
  EXPECT_EQ(tap.pointCount(), 2);
}

// What one more point adds does not depend on how long the line already is (a zigzag, so every
// join turns by the same angle).
TEST(LineMeshTest, AddingAPointCostsTheSameAtAnyLength) {
  LineMesh m;
  m.Reset(kWidth, kFeather, Color::black());
  std::vector<size_t> vertices, indices;
  for (int i = 0; i <= 10000; ++i) {
    const size_t v = m.vertices().size(), ix = m.indices().size();
    m.AddPoint({i * 0.05f, (i % 2) * 0.1f});
    if (i == 10 || i == 1000 || i == 10000) {
      vertices.push_back(m.vertices().size() - v);
      indices.push_back(m.indices().size() - ix);
    }
  }
  EXPECT_EQ(vertices[0], vertices[1]);
  EXPECT_EQ(vertices[0], vertices[2]);
  EXPECT_EQ(indices[0], indices[2]);
  EXPECT_LT(vertices[0], 60u);
}

TEST(LineMeshTest, RecolouringKeepsTheFeatherTransparent) {
  LineMesh m = Build({{0, 0}, {1, 1}, {2, 0}});
  m.SetColor(Color(1, 0, 0, 0.5f));
  int solid = 0, rim = 0;
  for (const Vertex& v : m.vertices()) {
    EXPECT_EQ(v.color.r, 1);
    if (v.color.a == 0)
      ++rim;
    else if (v.color.a == 0.5f)
      ++solid;
  }
  EXPECT_EQ(solid + rim, static_cast<int>(m.vertices().size()));
  EXPECT_GT(rim, 0);
  m.SetColor(Color(0, 0, 1, 1));  // from half transparent back to opaque
  for (const Vertex& v : m.vertices()) EXPECT_TRUE(v.color.a == 0 || v.color.a == 1);
}

}  // namespace

namespace {

// A mark, more points, a rewind and other points: the same triangles as the final points built
// at once, from a dot, from a single segment and from a longer line.
TEST(LineMeshTest, RewindingToAMarkGivesTheMeshOfWhatFollows) {
  const std::vector<Vec2> settled = {{0, 0}, {0.5f, 0.2f}, {1, 0}, {1.5f, 0.4f}};
  for (size_t kept : {1u, 2u, 4u}) {
    SCOPED_TRACE(kept);
    LineMesh m;
    m.Reset(kWidth, kFeather, Color(0.2f, 0.3f, 0.4f, 1));
    for (size_t i = 0; i < kept; ++i) m.AddPoint(settled[i]);
    m.Mark();
    for (Vec2 p : {Vec2{3, 3}, Vec2{4, 1}, Vec2{5, 5}}) m.AddPoint(p);
    m.RewindToMark();
    m.RewindToMark();  // twice is once
    std::vector<Vec2> expected(settled.begin(), settled.begin() + static_cast<long>(kept));
    for (Vec2 p : {Vec2{2, 1}, Vec2{2, 1}, Vec2{2.5f, 0}}) {
      m.AddPoint(p);
      expected.push_back(p);
    }
    const LineMesh fresh = Build(expected);
    EXPECT_EQ(m.pointCount(), fresh.pointCount());
    ASSERT_EQ(m.vertices().size(), fresh.vertices().size());
    EXPECT_EQ(m.indices(), fresh.indices());
    for (size_t i = 0; i < m.vertices().size(); ++i)
      EXPECT_EQ(m.vertices()[i].pos, fresh.vertices()[i].pos);
    EXPECT_EQ(m.bounds().x, fresh.bounds().x);
    EXPECT_EQ(m.bounds().w, fresh.bounds().w);
  }
}

}  // namespace
