/*
 * Rasterises shapes into a square grid of coverage values from 0 to 1, then turns the grid into a
 * white texture with coverage as alpha. Shapes end in Put, which merges each pixel by the current
 * mode, so the order of adding and cutting matters. Polygons, ellipses and rounded boxes are
 * sampled by Fill; strokes, discs and rings use the distance from the pixel centre to the shape.
 * Design space has y up while rows run downwards, so conversions flip y.
 */
#include "platform/ui/icon_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"

namespace {
constexpr float kPi = 3.14159265358979f;

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  // Clamping to the ends is what makes stroke caps round. A segment of zero length is treated as a
  // point, which avoids dividing by zero.
  const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  return Vec2::Distance(p, a + ab * t);
}

// Reads pts[0], so the list must not be empty; Fill and Stroke return early to ensure it.
Rect BoundsOf(const std::vector<Vec2>& pts, float grow) {
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (Vec2 p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0 - grow, y0 - grow, x1 - x0 + 2 * grow, y1 - y0 + 2 * grow};
}
}  // namespace

IconPainter::IconPainter(int size)
    : _size(size),
      _scale(static_cast<float>(size) / 100.0f),
      _cov(static_cast<size_t>(size * size), 0) {}

Vec2 IconPainter::ToPixels(Vec2 d) const { return {d.x * _scale, (100 - d.y) * _scale}; }

void IconPainter::Put(int x, int y, float c) {
  float& v = _cov[static_cast<size_t>(y * _size + x)];
  c = Clamp01(c);
  // With 0.8 stored, adding 0.5 keeps 0.8, while cutting with 0.7 leaves 0.3.
  v = _mode == Mode::Add ? std::max(v, c) : std::min(v, 1 - c);
}

template <class F>
void IconPainter::ForPixels(Rect box, F&& fn) {
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x * _scale)));
  const int x1 = std::min(_size - 1, static_cast<int>(std::ceil((box.x + box.w) * _scale)));
  // The box's upper edge gives the first row: at 2 pixels per unit, a box from y 10 to 30 covers
  // rows 140 to 180.
  const int y0 = std::max(0, static_cast<int>(std::floor((100 - box.y - box.h) * _scale)));
  const int y1 = std::min(_size - 1, static_cast<int>(std::ceil((100 - box.y) * _scale)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const Vec2 centre{(static_cast<float>(x) + 0.5f) / _scale,
                        100 - (static_cast<float>(y) + 0.5f) / _scale};
      fn(x, y, centre);
    }
}

void IconPainter::Fill(const std::vector<Vec2>& poly) {
  if (poly.size() < 3) return;
  constexpr int kGrid = 4;  // 16 samples a pixel
  const Rect box = BoundsOf(poly, 1);
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x * _scale)));
  const int x1 = std::min(_size - 1, static_cast<int>(std::ceil((box.x + box.w) * _scale)));
  const int y0 = std::max(0, static_cast<int>(std::floor((100 - box.y - box.h) * _scale)));
  const int y1 = std::min(_size - 1, static_cast<int>(std::ceil((100 - box.y) * _scale)));
  // Even-odd per sample: a sample is inside when an odd number of the edges its row crosses lie
  // to its right. Each sample row's crossings are found once and walked left to right.
  std::vector<float> crossings[kGrid];
  std::vector<int> hits(static_cast<size_t>(std::max(0, x1 - x0 + 1)));
  for (int y = y0; y <= y1; ++y) {
    std::fill(hits.begin(), hits.end(), 0);
    for (int sy = 0; sy < kGrid; ++sy) {
      const float py = 100 - (static_cast<float>(y) + (sy + 0.5f) / kGrid) / _scale;
      std::vector<float>& xs = crossings[sy];
      xs.clear();
      for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // Counts a corner lying exactly on the sample row as belonging to one side only, so it is
        // not crossed twice by a passing outline. Horizontal edges never qualify, so the division
        // is never by zero.
        if ((a.y > py) != (b.y > py)) xs.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
      }
      std::sort(xs.begin(), xs.end());
      // Only moves forward, which relies on the crossings being sorted. With crossings at 10 and
      // 20, a sample at 15 has one left and is inside; at 25 none are left and it is outside.
      size_t passed = 0;  // crossings at or left of the sample
      for (int x = x0; x <= x1; ++x)
        for (int sx = 0; sx < kGrid; ++sx) {
          const float px = (static_cast<float>(x) + (sx + 0.5f) / kGrid) / _scale;
          while (passed < xs.size() && !(px < xs[passed])) ++passed;
          hits[static_cast<size_t>(x - x0)] += static_cast<int>((xs.size() - passed) & 1);
        }
    }
    for (int x = x0; x <= x1; ++x)
      if (const int h = hits[static_cast<size_t>(x - x0)])
        Put(x, y, static_cast<float>(h) / (kGrid * kGrid));
  }
}

void IconPainter::Stroke(const std::vector<Vec2>& pts, float width, bool closed) {
  if (pts.empty()) return;
  const float half = width / 2, pixel = 1 / _scale;
  ForPixels(BoundsOf(pts, half + pixel), [&](int x, int y, Vec2 p) {
    // Starting from the first point lets a single point draw a round dot.
    float d = Vec2::Distance(p, pts[0]);
    for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, SegmentDistance(p, pts[i - 1], pts[i]));
    if (closed && pts.size() > 2) d = std::min(d, SegmentDistance(p, pts.back(), pts.front()));
    // Gives a ramp one pixel wide around the edge. For width 10 at 2 pixels per unit, coverage is
    // 1 at distance 4.75, 0.5 at 5 and 0 at 5.25.
    const float c = (half - d) * _scale + 0.5f;
    if (c > 0) Put(x, y, c);
  });
}

void IconPainter::Disc(Vec2 center, float radius) {
  ForPixels({center.x - radius - 1, center.y - radius - 1, 2 * radius + 2, 2 * radius + 2},
            [&](int x, int y, Vec2 p) {
              const float c = (radius - Vec2::Distance(p, center)) * _scale + 0.5f;
              if (c > 0) Put(x, y, c);
            });
}

void IconPainter::Ring(Vec2 center, float radius, float width) {
  const float outer = radius + width / 2;
  ForPixels({center.x - outer - 1, center.y - outer - 1, 2 * outer + 2, 2 * outer + 2},
            [&](int x, int y, Vec2 p) {
              // The width is centred on the radius, half inside and half outside.
              const float d = std::fabs(Vec2::Distance(p, center) - radius);
              const float c = (width / 2 - d) * _scale + 0.5f;
              if (c > 0) Put(x, y, c);
            });
}

std::vector<Vec2> IconPainter::ArcPoints(Vec2 c, float r, float from, float to, int segments) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= segments; ++i) {
    const float a =
        (from + (to - from) * static_cast<float>(i) / static_cast<float>(segments)) * kPi / 180;
    pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
  }
  return pts;
}

void IconPainter::Arc(Vec2 center, float radius, float from, float to, float width) {
  Stroke(ArcPoints(center, radius, from, to, 32), width);
}

void IconPainter::Ellipse(Vec2 center, float rx, float ry, float rotation) {
  std::vector<Vec2> pts;
  const float rot = rotation * kPi / 180, cs = std::cos(rot), sn = std::sin(rot);
  // The start point is not repeated, because Fill joins the last point to the first.
  for (int i = 0; i < 48; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 48;
    const Vec2 q{std::cos(a) * rx, std::sin(a) * ry};
    pts.push_back(center + Vec2{q.x * cs - q.y * sn, q.x * sn + q.y * cs});
  }
  Fill(pts);
}

void IconPainter::RoundedBox(Rect r, float radius) {
  // Keeps opposite corners from overlapping: a 40 x 20 box asked for radius 15 gets 10.
  radius = std::min(radius, std::min(r.w, r.h) / 2);
  std::vector<Vec2> pts;
  auto corner = [&](Vec2 c, float from) {
    for (Vec2 p : ArcPoints(c, radius, from, from + 90, 8)) pts.push_back(p);
  };
  // Corners must follow in counterclockwise order, since the straight sides are just the joins
  // between consecutive arcs.
  corner({r.x + r.w - radius, r.y + radius}, -90);
  corner({r.x + r.w - radius, r.y + r.h - radius}, 0);
  corner({r.x + radius, r.y + r.h - radius}, 90);
  corner({r.x + radius, r.y + radius}, 180);
  Fill(pts);
}

std::shared_ptr<Texture> IconPainter::ToTexture() const {
  std::vector<uint8_t> rgba(static_cast<size_t>(_size * _size * 4));
  for (size_t i = 0; i < _cov.size(); ++i) {
    // Colour stays white even where alpha is 0, so linear filtering doesn't darken the edges.
    rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
    rgba[i * 4 + 3] = static_cast<uint8_t>(std::lround(Clamp01(_cov[i]) * 255));
  }
  auto t = std::make_shared<Texture>(_size, _size, std::move(rgba));
  t->linearFilter = true;
  return t;
}
