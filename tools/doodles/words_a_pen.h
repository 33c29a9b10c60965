// The pen of the words_a*.cpp files. A picture is drawn in any units around (0, 0), y upward;
// the pen keeps its strokes until Done(), which fits the whole picture into the square (so every
// drawing fills it, whatever its proportions), maybe mirrors it, tilts it a little and hands the
// strokes to the Doodle in drawing order.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "doodle.h"

namespace doodle::arta {

inline constexpr float kPi = 3.14159265358979f;

inline Pt Polar(Pt c, float r, float deg) {
  return {c.x + r * std::cos(deg * kPi / 180.0f), c.y + r * std::sin(deg * kPi / 180.0f)};
}

inline Pt Lerp(Pt a, Pt b, float u) { return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u}; }

// Catmull-Rom curve through the points: soft outlines of fruit, clouds, animals.
inline Path Smooth(const std::vector<Pt>& pts, bool closed, int perSpan = 8) {
  Path out;
  const int n = static_cast<int>(pts.size());
  if (n < 2) return Path(pts.begin(), pts.end());
  auto at = [&](int i) {
    if (closed) return pts[static_cast<size_t>((i % n + n) % n)];
    return pts[static_cast<size_t>(std::clamp(i, 0, n - 1))];
  };
  const int spans = closed ? n : n - 1;
  for (int i = 0; i < spans; ++i) {
    Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    for (int k = 0; k < perSpan; ++k) {
      float t = static_cast<float>(k) / static_cast<float>(perSpan), t2 = t * t, t3 = t2 * t;
      auto f = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                       (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  out.push_back(closed ? pts.front() : pts.back());
  return out;
}

class Pen {
 public:
  float turn = 0;         // extra rotation (degrees) of later strokes about the origin
  bool mayMirror = true;  // false for pictures with digits or a natural facing

  explicit Pen(Doodle& d) : _d(d) {}

  float R(float lo, float hi) { return _d.R(lo, hi); }
  int RI(int lo, int hi) { return _d.RI(lo, hi); }
  bool Chance(float p) { return _d.Chance(p); }
  float Sign() { return Chance(0.5f) ? 1.0f : -1.0f; }

  void S(Path p, float wobble = 1.5f) {
    if (turn != 0) {
      float cs = std::cos(turn * kPi / 180.0f), sn = std::sin(turn * kPi / 180.0f);
      for (Pt& q : p) q = {q.x * cs - q.y * sn, q.x * sn + q.y * cs};
    }
    _strokes.emplace_back(std::move(p), wobble);
  }
  void L(Pt a, Pt b, float w = 1.5f) { S(Doodle::Line(a, b), w); }
  void E(Pt c, float rx, float ry, float w = 1.5f) { S(Doodle::Ellipse(c, rx, ry), w); }
  void A(Pt c, float rx, float ry, float from, float to, float w = 1.5f) {
    S(Doodle::Arc(c, rx, ry, from, to), w);
  }
  void C(Pt a, Pt c1, Pt c2, Pt b, float w = 1.5f) { S(Doodle::Curve(a, c1, c2, b), w); }
  void P(const std::vector<Pt>& corners, bool closed, float w = 1.5f) {
    S(Doodle::Poly(corners, closed), w);
  }
  void B(const std::vector<Pt>& pts, bool closed, float w = 1.5f) { S(Smooth(pts, closed), w); }
  void Rect(float x0, float y0, float x1, float y1, float w = 1.5f) {
    P({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, true, w);
  }
  void Dot(Pt c, float r = 3) { E(c, r, r, 0.3f); }

  // Fits the picture into the square with a margin, mirrored half the time, and draws it.
  void Done() {
    if (_strokes.empty()) return;
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (auto& s : _strokes)
      for (Pt& q : s.first) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y),
        y1 = std::max(y1, q.y);
      }
    const Pt c{(x0 + x1) / 2, (y0 + y1) / 2};
    const bool mirror = mayMirror && Chance(0.5f);
    for (auto& s : _strokes)
      for (Pt& q : s.first) q = {128 + (mirror ? c.x - q.x : q.x - c.x), 128 + q.y - c.y};
    // Extents after the tilt decide the scale, so a tilted picture still keeps the margin.
    const float tilt = R(-6, 6), cs = std::cos(tilt * kPi / 180.0f),
                sn = std::sin(tilt * kPi / 180.0f);
    float rx0 = 1e9f, rx1 = -1e9f, ry0 = 1e9f, ry1 = -1e9f;
    for (auto& s : _strokes)
      for (Pt& q : s.first) {
        float x = q.x - 128, y = q.y - 128, rx = x * cs - y * sn, ry = x * sn + y * cs;
        rx0 = std::min(rx0, rx), rx1 = std::max(rx1, rx), ry0 = std::min(ry0, ry),
        ry1 = std::max(ry1, ry);
      }
    const float room = 226;  // 255 less a margin of about 12 and the wobble
    const float w = std::max(rx1 - rx0, 1.0f), h = std::max(ry1 - ry0, 1.0f);
    const float scale = std::min(R(200, 222) / std::max(w, h), room / std::max(w, h));
    const float freeX = std::max(0.0f, room - w * scale) / 2,
                freeY = std::max(0.0f, room - h * scale) / 2;
    const float ox = R(-std::min(freeX, 12.0f), std::min(freeX, 12.0f));
    const float oy = R(-std::min(freeY, 12.0f), std::min(freeY, 12.0f));
    _d.Place({128 + ox - (rx0 + rx1) / 2 * scale, 128 + oy - (ry0 + ry1) / 2 * scale}, scale, tilt);
    for (auto& s : _strokes) _d.Stroke(s.first, s.second);
    _strokes.clear();
  }

 private:
  Doodle& _d;
  std::vector<std::pair<Path, float>> _strokes;
};

// An almond leaf from `a` to `b`, `wid` wide, with a vein for some.
inline void Leaf(Pen& p, Pt a, Pt b, float wid, bool vein) {
  float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  Pt n{-dy / len * wid, dx / len * wid};
  Pt q1 = Lerp(a, b, 0.3f), q2 = Lerp(a, b, 0.7f);
  p.S(Doodle::Join({Doodle::Curve(a, {q1.x + n.x, q1.y + n.y}, {q2.x + n.x, q2.y + n.y}, b),
                    Doodle::Curve(b, {q2.x - n.x, q2.y - n.y}, {q1.x - n.x, q1.y - n.y}, a)}));
  if (vein) p.L(Lerp(a, b, 0.1f), Lerp(a, b, 0.85f), 0.5f);
}

// A closed ring of bumps around an ellipse: clouds, tree crowns, petals.
inline Path Scallop(Pt c, float rx, float ry, int n, float bulge, float start) {
  std::vector<Path> parts;
  auto on = [&](float a, float f) {
    return Pt{c.x + rx * f * std::cos(a * kPi / 180), c.y + ry * f * std::sin(a * kPi / 180)};
  };
  for (int i = 0; i < n; ++i) {
    float a0 = start + i * 360.0f / n, a1 = a0 + 360.0f / n;
    parts.push_back(Doodle::Curve(on(a0, 1), on(a0 + (a1 - a0) * 0.1f, 1 + bulge),
                                  on(a0 + (a1 - a0) * 0.9f, 1 + bulge), on(a1, 1), 10));
  }
  return Doodle::Join(parts);
}

// An ellipse whose long axis points along `deg`.
inline Path Turned(Pt c, float rx, float ry, float deg) {
  Path e = Doodle::Ellipse({0, 0}, rx, ry);
  float cs = std::cos(deg * kPi / 180), sn = std::sin(deg * kPi / 180);
  for (Pt& q : e) q = {c.x + q.x * cs - q.y * sn, c.y + q.x * sn + q.y * cs};
  return e;
}

// A word program that draws with a Pen; the drawing is fitted to the square afterwards.
inline WordProgram Fitted(void (*draw)(Pen&, int)) {
  return [draw](Doodle& d, int v) {
    Pen p(d);
    draw(p, v);
    p.Done();
  };
}

}  // namespace doodle::arta
