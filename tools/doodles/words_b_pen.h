// A small pen shared by words_b1.cpp and words_b2.cpp: pictures are drawn around (0, 0) in units of
// the 0..255 square (y upward), and `flip` mirrors them left-right so one program draws both facings.
#pragma once

#include <cmath>
#include <vector>

#include "doodle.h"

namespace doodle::artb {

using D = Doodle;
inline constexpr float kPi = 3.14159265358979f;

inline Pt Polar(Pt c, float r, float deg) {
  return {c.x + r * std::cos(deg * kPi / 180.0f), c.y + r * std::sin(deg * kPi / 180.0f)};
}

struct Pen {
  Doodle& d;
  bool flip = false;
  float sx = 1, sy = 1;  // stretches the picture about its centre, for other proportions

  float R(float lo, float hi) { return d.R(lo, hi); }
  int RI(int lo, int hi) { return d.RI(lo, hi); }
  bool Chance(float p) { return d.Chance(p); }

  void S(Path p, float wobble = 1.5f) {
    for (Pt& q : p) {
      q.x = 128 + (flip ? -q.x : q.x) * sx;
      q.y = 128 + q.y * sy;
    }
    d.Stroke(p, wobble);
  }
  void L(Pt a, Pt b, float w = 1.5f) { S(D::Line(a, b), w); }
  void E(Pt c, float rx, float ry, float w = 1.5f) { S(D::Ellipse(c, rx, ry), w); }
  void A(Pt c, float rx, float ry, float from, float to, float w = 1.5f) { S(D::Arc(c, rx, ry, from, to), w); }
  void C(Pt a, Pt c1, Pt c2, Pt b, float w = 1.5f) { S(D::Curve(a, c1, c2, b), w); }
  void P(const std::vector<Pt>& corners, bool closed, float w = 1.5f) { S(D::Poly(corners, closed), w); }
};

// The usual composition: a little off centre, a little smaller, a little tilted, random facing.
inline Pen Start(Doodle& d, float lo = 0.85f, float hi = 1.0f, float tilt = 7) {
  d.Place({128 + d.R(-10, 10), 128 + d.R(-10, 10)}, d.R(lo, hi), d.R(-tilt, tilt));
  Pen p{d};
  p.flip = d.Chance(0.5f);
  return p;
}

// Catmull-Rom curve through the points, the way a hand rounds a shape through a few landmarks.
inline Path Smooth(const std::vector<Pt>& k, bool closed, int perSeg = 8) {
  Path out;
  int n = static_cast<int>(k.size());
  if (n < 2) return k;
  auto at = [&](int i) {
    if (closed) return k[static_cast<size_t>(((i % n) + n) % n)];
    return k[static_cast<size_t>(i < 0 ? 0 : (i >= n ? n - 1 : i))];
  };
  int segs = closed ? n : n - 1;
  for (int s = 0; s < segs; ++s) {
    Pt p0 = at(s - 1), p1 = at(s), p2 = at(s + 1), p3 = at(s + 2);
    for (int j = 0; j < perSeg; ++j) {
      float t = static_cast<float>(j) / static_cast<float>(perSeg), t2 = t * t, t3 = t2 * t;
      out.push_back({0.5f * (2 * p1.x + (-p0.x + p2.x) * t + (2 * p0.x - 5 * p1.x + 4 * p2.x - p3.x) * t2 +
                             (-p0.x + 3 * p1.x - 3 * p2.x + p3.x) * t3),
                     0.5f * (2 * p1.y + (-p0.y + p2.y) * t + (2 * p0.y - 5 * p1.y + 4 * p2.y - p3.y) * t2 +
                             (-p0.y + 3 * p1.y - 3 * p2.y + p3.y) * t3)});
    }
  }
  out.push_back(closed ? k[0] : k.back());
  return out;
}

// Spiral from the centre outward; negative turns wind clockwise.
inline Path Spiral(Pt c, float rOuter, float turns, float startDeg, int n = 60) {
  Path p;
  for (int i = 0; i < n; ++i) {
    float u = static_cast<float>(i) / static_cast<float>(n - 1);
    float a = (startDeg + 360.0f * turns * u) * kPi / 180.0f;
    float r = rOuter * (0.08f + 0.92f * u);
    p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}

// Outline of a body that follows a centre line, `halfWidth(u)` wide at u in 0..1 (tail at u = 0),
// closed round at the head end: a snake or a tentacle in one stroke.
template <typename F>
Path Tube(const Path& centre, F halfWidth) {
  Path left, right;
  size_t n = centre.size();
  Pt lastNormal{0, 1};
  for (size_t i = 0; i < n; ++i) {
    Pt a = centre[i == 0 ? 0 : i - 1], b = centre[i + 1 < n ? i + 1 : n - 1];
    float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    Pt nrm = len > 0 ? Pt{-dy / len, dx / len} : lastNormal;
    lastNormal = nrm;
    float w = halfWidth(static_cast<float>(i) / static_cast<float>(n - 1));
    left.push_back({centre[i].x + nrm.x * w, centre[i].y + nrm.y * w});
    right.push_back({centre[i].x - nrm.x * w, centre[i].y - nrm.y * w});
  }
  // Round cap around the head end.
  Pt h = centre.back();
  float w = halfWidth(1.0f);
  float base = std::atan2(lastNormal.y, lastNormal.x) * 180.0f / kPi;
  Path cap = D::Arc(h, w, w, base, base - 180.0f, 12);
  Path out = left;
  out.insert(out.end(), cap.begin() + 1, cap.end());
  for (size_t i = right.size(); i-- > 0;) out.push_back(right[i]);
  return out;
}

// A puffy cloud outline of `bumps` arcs around an ellipse.
inline Path Cloud(Pt c, float rx, float ry, int bumps) {
  std::vector<Path> parts;
  for (int i = 0; i < bumps; ++i) {
    float a0 = 360.0f * static_cast<float>(i) / static_cast<float>(bumps);
    float a1 = 360.0f * static_cast<float>(i + 1) / static_cast<float>(bumps);
    Pt p0 = Polar({0, 0}, 1, a0), p1 = Polar({0, 0}, 1, a1);
    Pt m{c.x + rx * (p0.x + p1.x) / 2, c.y + ry * (p0.y + p1.y) / 2};
    Pt e0{c.x + rx * p0.x, c.y + ry * p0.y}, e1{c.x + rx * p1.x, c.y + ry * p1.y};
    float half = std::hypot(e1.x - e0.x, e1.y - e0.y) / 2;
    float mid = std::atan2(m.y - c.y, m.x - c.x) * 180.0f / kPi;
    parts.push_back(D::Arc(m, half, half, mid - 90, mid + 90, 8));
  }
  return D::Join(parts);
}

// Ellipse turned by `deg`.
inline Path Oval(Pt c, float rx, float ry, float deg, int n = 0) {
  Path e = D::Ellipse({0, 0}, rx, ry, n);
  float cs = std::cos(deg * kPi / 180.0f), sn = std::sin(deg * kPi / 180.0f);
  for (Pt& q : e) q = {c.x + q.x * cs - q.y * sn, c.y + q.x * sn + q.y * cs};
  return e;
}

inline Path Rect(float x0, float y0, float x1, float y1) {
  return D::Poly({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, true);
}

// Rectangle with rounded corners, drawn anticlockwise from the bottom middle.
inline Path RoundRect(float x0, float y0, float x1, float y1, float r) {
  float cx = (x0 + x1) / 2;
  return D::Join({D::Line({cx, y0}, {x1 - r, y0}), D::Arc({x1 - r, y0 + r}, r, r, -90, 0, 6),
                  D::Line({x1, y0 + r}, {x1, y1 - r}), D::Arc({x1 - r, y1 - r}, r, r, 0, 90, 6),
                  D::Line({x1 - r, y1}, {x0 + r, y1}), D::Arc({x0 + r, y1 - r}, r, r, 90, 180, 6),
                  D::Line({x0, y1 - r}, {x0, y0 + r}), D::Arc({x0 + r, y0 + r}, r, r, 180, 270, 6),
                  D::Line({x0 + r, y0}, {cx, y0})});
}

// Gentle waves along y, `n` humps from x0 to x1.
inline Path Waves(float x0, float x1, float y, int n, float h) {
  std::vector<Path> parts;
  float w = (x1 - x0) / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    float a = x0 + w * static_cast<float>(i);
    parts.push_back(D::Curve({a, y}, {a + w * 0.3f, y + h}, {a + w * 0.7f, y + h}, {a + w, y}, 8));
  }
  return D::Join(parts);
}

// A five-pointed star outline.
inline Path Star(Pt c, float r, float startDeg = 90) {
  std::vector<Pt> k;
  for (int i = 0; i < 10; ++i) k.push_back(Polar(c, i % 2 ? r * 0.42f : r, startDeg + 36.0f * static_cast<float>(i)));
  return D::Poly(k, true);
}

}  // namespace doodle::artb
