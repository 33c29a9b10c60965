/*
 * Turns pen paths into the finished strokes of one drawing and collects the programs that draw
 * them. The static builders return point lists in picture units and touch no state, so their
 * results can be joined or reused freely. Stroke then resamples such a list, adds wobble, applies
 * the transform last set by Place, clamps and appends to _strokes. Place must therefore come
 * before the strokes it should move. Every Stroke of a non-empty path advances _rng, so adding or
 * reordering calls changes the wobble of later strokes for the same seed.
 */
#include "doodle.h"

#include <algorithm>
#include <cmath>

namespace doodle {
namespace {
constexpr float kPi = 3.14159265358979f;

// Length 200 gives 27 points, 40 gives 7 raised to 15, and anything from 464 up gives 60.
int AutoCount(float length) { return std::clamp(static_cast<int>(length / 8.0f) + 2, 15, 60); }

float Length(const Path& p) {
  float len = 0;
  for (size_t i = 1; i < p.size(); ++i) len += std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
  return len;
}

// Resample to `n` points evenly spaced along the path.
Path Resample(const Path& p, int n) {
  if (p.size() < 2 || n < 2) return p;
  float total = Length(p);
  // Points that all coincide have no length to space along, so the result is n copies of the
  // first.
  if (total <= 0) return Path(static_cast<size_t>(n), p.front());
  Path out;
  out.reserve(static_cast<size_t>(n));
  size_t seg = 1;
  float acc = 0;
  // Targets rise with i, so seg and acc move forward only; acc is the length before segment seg.
  // For segments of 10 and 30 and n = 5, target 20 lands in the second with u = 10 / 30.
  for (int i = 0; i < n; ++i) {
    float target = total * static_cast<float>(i) / static_cast<float>(n - 1);
    while (seg < p.size() - 1) {
      float l = std::hypot(p[seg].x - p[seg - 1].x, p[seg].y - p[seg - 1].y);
      if (acc + l >= target) break;
      acc += l;
      ++seg;
    }
    float l = std::hypot(p[seg].x - p[seg - 1].x, p[seg].y - p[seg - 1].y);
    // A repeated point makes l zero, hence the guard; the clamp absorbs rounding at the path's
    // end.
    float u = l > 0 ? std::clamp((target - acc) / l, 0.0f, 1.0f) : 0.0f;
    out.push_back({p[seg - 1].x + (p[seg].x - p[seg - 1].x) * u,
                   p[seg - 1].y + (p[seg].y - p[seg - 1].y) * u});
  }
  return out;
}
}  // namespace

Doodle::Doodle(uint32_t seed) : _rng(seed) {}

float Doodle::R(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_rng); }
int Doodle::RI(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_rng); }
bool Doodle::Chance(float p) { return R(0, 1) < p; }

void Doodle::Place(Pt centre, float scale, float tiltDegrees) {
  _centre = centre;
  _scale = scale;
  _tilt = tiltDegrees;
}

Path Doodle::Line(Pt a, Pt b, int n) {
  if (n <= 0) n = AutoCount(std::hypot(b.x - a.x, b.y - a.y));
  Path p;
  for (int i = 0; i < n; ++i) {
    float u = n == 1 ? 0 : static_cast<float>(i) / static_cast<float>(n - 1);
    p.push_back({a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u});
  }
  return p;
}

Path Doodle::Arc(Pt c, float rx, float ry, float fromDeg, float toDeg, int n) {
  float sweep = std::fabs(toDeg - fromDeg) * kPi / 180.0f;
  // The length is estimated as sweep times the mean radius. The sign of the sweep is dropped here
  // but kept below, so 180 to 0 runs clockwise.
  if (n <= 0) n = AutoCount(sweep * (rx + ry) * 0.5f);
  Path p;
  for (int i = 0; i < n; ++i) {
    float u = n == 1 ? 0 : static_cast<float>(i) / static_cast<float>(n - 1);
    float a = (fromDeg + (toDeg - fromDeg) * u) * kPi / 180.0f;
    p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return p;
}

Path Doodle::Ellipse(Pt c, float rx, float ry, int n) { return Arc(c, rx, ry, 0, 360, n); }

Path Doodle::Curve(Pt a, Pt c1, Pt c2, Pt b, int n) {
  if (n <= 0) {
    float approx = std::hypot(c1.x - a.x, c1.y - a.y) + std::hypot(c2.x - c1.x, c2.y - c1.y) +
                   std::hypot(b.x - c2.x, b.y - c2.y);
    n = AutoCount(approx);
  }
  Path p;
  for (int i = 0; i < n; ++i) {
    float u = n == 1 ? 0 : static_cast<float>(i) / static_cast<float>(n - 1);
    float v = 1 - u;
    p.push_back({v * v * v * a.x + 3 * v * v * u * c1.x + 3 * v * u * u * c2.x + u * u * u * b.x,
                 v * v * v * a.y + 3 * v * v * u * c1.y + 3 * v * u * u * c2.y + u * u * u * b.y});
  }
  return p;
}

Path Doodle::Poly(const std::vector<Pt>& corners, bool closed, int perSide) {
  Path p;
  size_t sides = closed ? corners.size() : corners.size() - 1;
  for (size_t i = 0; i < sides; ++i) {
    Path side = Line(corners[i], corners[(i + 1) % corners.size()], perSide);
    // Each side begins where the last one ended, so its first point is dropped: a closed triangle
    // with perSide 3 has 3 + 2 + 2 points.
    if (!p.empty()) side.erase(side.begin());
    p.insert(p.end(), side.begin(), side.end());
  }
  return p;
}

Path Doodle::Join(const std::vector<Path>& parts) {
  Path p;
  for (const Path& part : parts) {
    auto from = part.begin();
    // Ends closer than 0.5 count as one point; a wider gap stays and becomes a straight pen line.
    if (!p.empty() && !part.empty() && std::hypot(p.back().x - part.front().x, p.back().y - part.front().y) < 0.5f) ++from;
    p.insert(p.end(), from, part.end());
  }
  return p;
}

void Doodle::Stroke(const Path& path, float wobble) {
  if (path.empty()) return;
  Path pts = path;
  if (pts.size() > 60) pts = Resample(pts, 60);
  if (pts.size() < 15 && pts.size() >= 2) pts = Resample(pts, 15);
  // Smooth drift: two slow sine waves with random phase, like a hand that is not quite steady.
  float ph1 = R(0, 2 * kPi), ph2 = R(0, 2 * kPi), f1 = R(1.0f, 2.5f), f2 = R(2.0f, 4.0f);
  // Short strokes wobble less, or they look like zigzags.
  wobble *= std::min(1.0f, Length(pts) * _scale / 80.0f);
  float cs = std::cos(_tilt * kPi / 180.0f), sn = std::sin(_tilt * kPi / 180.0f);
  Path out;
  out.reserve(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    float u = pts.size() == 1 ? 0 : static_cast<float>(i) / static_cast<float>(pts.size() - 1);
    float dx = wobble * (std::sin(ph1 + f1 * u * 2 * kPi) + 0.08f * R(-1, 1));
    float dy = wobble * (std::sin(ph2 + f2 * u * 2 * kPi) + 0.08f * R(-1, 1));
    // Scale and tilt turn about (128, 128) before the move to _centre; dx and dy are added
    // afterwards, so the drift is not rotated.
    float x = (pts[i].x - 128) * _scale, y = (pts[i].y - 128) * _scale;
    float rx = x * cs - y * sn + _centre.x + dx, ry = x * sn + y * cs + _centre.y + dy;
    out.push_back({std::clamp(rx, 0.0f, 255.0f), std::clamp(ry, 0.0f, 255.0f)});
  }
  _strokes.push_back(std::move(out));
}

std::vector<WordEntry>& Registry() {
  // A function-local static is built on first use, so registering objects in other files can run
  // in any order.
  static std::vector<WordEntry> registry;
  return registry;
}

Register::Register(std::string word, WordProgram draw) {
  Registry().push_back({std::move(word), std::move(draw)});
}

std::vector<WordEntry>& ChallengeRegistry() {
  static std::vector<WordEntry> registry;
  return registry;
}

RegisterChallenge::RegisterChallenge(std::string name, WordProgram draw) {
  ChallengeRegistry().push_back({std::move(name), std::move(draw)});
}

}  // namespace doodle
