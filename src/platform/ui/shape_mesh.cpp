#include "platform/ui/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kMaxMiter = 3;  // a sharp spike's soft edge would reach out too far

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Normalized(Vec2 v) {
  const float l = v.Length();
  return l > 1e-9f ? v / l : Vec2{0, 0};
}

std::vector<Vec2> WithoutDuplicates(const std::vector<Vec2>& pts) {
  std::vector<Vec2> out;
  for (Vec2 p : pts)
    if (out.empty() || Vec2::Distance(out.back(), p) > 1e-3f) out.push_back(p);
  while (out.size() > 1 && Vec2::Distance(out.front(), out.back()) <= 1e-3f) out.pop_back();
  return out;
}

// Per vertex: the offset that moves both neighbouring edges outward by one unit. Repeated points
// (a corner of radius 0) look past themselves to the nearest distinct neighbours.
std::vector<Vec2> Miters(const std::vector<Vec2>& pts) {
  const size_t n = pts.size();
  std::vector<Vec2> m(n);
  for (size_t i = 0; i < n; ++i) {
    size_t prev = (i + n - 1) % n, next = (i + 1) % n;
    for (size_t k = 0; k < n && Vec2::Distance(pts[prev], pts[i]) < 1e-4f; ++k)
      prev = (prev + n - 1) % n;
    for (size_t k = 0; k < n && Vec2::Distance(pts[next], pts[i]) < 1e-4f; ++k)
      next = (next + 1) % n;
    const Vec2 e1 = Normalized(pts[i] - pts[prev]);
    const Vec2 e2 = Normalized(pts[next] - pts[i]);
    const Vec2 n1{e1.y, -e1.x}, n2{e2.y, -e2.x};
    const Vec2 dir = Normalized(n1 + n2);
    const float cosHalf = Dot(dir, n1);
    m[i] = cosHalf < 1e-3f ? n1 : dir * std::min(1.0f / cosHalf, kMaxMiter);
  }
  return m;
}

bool IsConvex(const std::vector<Vec2>& pts) {
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n], c = pts[(i + 2) % n];
    if (Cross(b - a, c - b) < -1e-4f * (Vec2::Distance(a, b) + Vec2::Distance(b, c))) return false;
  }
  return true;
}

constexpr float kLevel = 1e-3f;  // heights closer than this are one level

// Where horizontal lines through every point of a convex outline cross its edges elsewhere: a
// point there on both sides at every such height lets horizontal slabs meet the outline only at
// its own points. Per edge, in order along it.
struct Cut {
  size_t edge;
  float t;
};

std::vector<Cut> LevelCuts(const std::vector<Vec2>& pts) {
  std::vector<float> levels;
  levels.reserve(pts.size());
  for (Vec2 p : pts) levels.push_back(p.y);
  std::sort(levels.begin(), levels.end());
  levels.erase(
      std::unique(levels.begin(), levels.end(), [](float a, float b) { return b - a < kLevel; }),
      levels.end());
  std::vector<Cut> cuts;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n];
    const float lo = std::min(a.y, b.y) + kLevel, hi = std::max(a.y, b.y) - kLevel;
    const auto first = std::upper_bound(levels.begin(), levels.end(), lo);
    const auto last = std::lower_bound(levels.begin(), levels.end(), hi);
    if (first >= last) continue;
    const size_t at = cuts.size();
    for (auto l = first; l != last; ++l) cuts.push_back({i, (*l - a.y) / (b.y - a.y)});
    if (b.y < a.y) std::reverse(cuts.begin() + static_cast<long>(at), cuts.end());
  }
  return cuts;
}

// The outline with the cuts' points put in; rings of the same shape take the same cuts, so they
// stay point for point.
std::vector<Vec2> WithCuts(const std::vector<Vec2>& pts, const std::vector<Cut>& cuts) {
  std::vector<Vec2> out;
  out.reserve(pts.size() + cuts.size());
  size_t c = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    out.push_back(pts[i]);
    const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    for (; c < cuts.size() && cuts[c].edge == i; ++c) out.push_back(a + (b - a) * cuts[c].t);
  }
  return out;
}

std::vector<Vec2> Offset(const std::vector<Vec2>& pts, const std::vector<Vec2>& miters, float d) {
  std::vector<Vec2> out(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) out[i] = pts[i] + miters[i] * d;
  return out;
}

// Where the ray from `c` at `degrees` leaves the convex outline.
Vec2 RayExit(const std::vector<Vec2>& outline, Vec2 c, float degrees) {
  const Vec2 d{std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
  float best = 0;
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % n];
    const Vec2 e = b - a;
    const float den = Cross(d, e);
    if (std::fabs(den) < 1e-9f) continue;
    const float t = Cross(a - c, e) / den;  // along the ray
    const float u = Cross(a - c, d) / den;  // along the edge
    if (t > 0 && u >= -1e-4f && u <= 1 + 1e-4f) best = std::max(best, t);
  }
  return c + d * best;
}
}  // namespace

void ShapeMesh::SetUvMapping(Rect rect, Vec2 uvTopLeft, Vec2 uvBottomRight) {
  _textured = true;
  _uvRect = rect;
  _uv0 = uvTopLeft;
  _uv1 = uvBottomRight;
}

void ShapeMesh::Clear() {
  vertices.clear();
  indices.clear();
  _textured = false;
}

int ShapeMesh::SegmentsFor(float radius, float pixelsPerUnit) {
  const float px = radius * pixelsPerUnit;
  if (px < 0.5f) return 0;
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(px) * 3.0f)), 2, 64);
}

std::vector<Vec2> ShapeMesh::RoundedRect(Rect r, float radius, int segments) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  const Vec2 centers[4] = {{r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius}};
  std::vector<Vec2> pts;
  pts.reserve(static_cast<size_t>(4 * (segments + 1)));
  for (int corner = 0; corner < 4; ++corner) {  // lower right, upper right, upper left, lower left
    const float start = -90.0f + 90.0f * static_cast<float>(corner);
    for (int s = 0; s <= segments; ++s) {
      const float a =
          (start + 90.0f * static_cast<float>(s) / static_cast<float>(std::max(segments, 1))) *
          kPi / 180;
      pts.push_back(centers[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
    }
  }
  return pts;
}

std::vector<Vec2> ShapeMesh::ClipHalfPlane(const std::vector<Vec2>& outline, Vec2 normal,
                                           float limit) {
  std::vector<Vec2> out;
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % n];
    const float da = Dot(a, normal) - limit, db = Dot(b, normal) - limit;
    if (da <= 0) out.push_back(a);
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
  }
  return out;
}

std::vector<Vec2> ShapeMesh::Pie(const std::vector<Vec2>& outline, Vec2 center, float start,
                                 float sweep) {
  // Angles measured from the start in the sweep's own direction; keep outline points inside it.
  const float dir = sweep < 0 ? -1.0f : 1.0f;
  const float span = std::min(std::fabs(sweep), 360.0f);
  struct Item {
    float rel;
    Vec2 p;
  };
  std::vector<Item> items;
  for (Vec2 p : outline) {
    const Vec2 v = p - center;
    if (v.Length() < 1e-6f) continue;
    float rel = (std::atan2(v.y, v.x) * 180 / kPi - start) * dir;
    rel = std::fmod(rel, 360.0f);
    if (rel < 0) rel += 360;
    if (rel > 1e-3f && rel < span - 1e-3f) items.push_back({rel, p});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.rel < b.rel; });
  std::vector<Vec2> pie{center, RayExit(outline, center, start)};
  for (const Item& it : items) pie.push_back(it.p);
  pie.push_back(RayExit(outline, center, start + dir * span));
  if (dir < 0) std::reverse(pie.begin(), pie.end());  // keep it counter-clockwise
  return pie;
}

int ShapeMesh::Add(Vec2 p, Color c) {
  Vec2 uv{0, 0};
  if (_textured && _uvRect.w > 0 && _uvRect.h > 0) {
    const float fx = Clamp01((p.x - _uvRect.x) / _uvRect.w);
    const float fy = Clamp01((p.y - _uvRect.y) / _uvRect.h);
    uv = {Lerp(_uv0.x, _uv1.x, fx), Lerp(_uv0.y, _uv1.y, 1 - fy)};
  }
  vertices.push_back({p, c, uv});
  return static_cast<int>(vertices.size()) - 1;
}

void ShapeMesh::Fan(int center, const std::vector<int>& ring) {
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    indices.push_back(center);
    indices.push_back(ring[i]);
    indices.push_back(ring[(i + 1) % n]);
  }
}

void ShapeMesh::Strip(const std::vector<int>& a, const std::vector<int>& b) {
  const size_t n = a.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    indices.insert(indices.end(), {a[i], a[j], b[j], a[i], b[j], b[i]});
  }
}

std::vector<int> ShapeMesh::AddRing(const std::vector<Vec2>& points, Color color) {
  std::vector<int> ids(points.size());
  for (size_t i = 0; i < points.size(); ++i) ids[i] = Add(points[i], color);
  return ids;
}

void ShapeMesh::Fill(const std::vector<Vec2>& raw, Vec2 fanCenter, Color color, float feather) {
  const std::vector<Vec2> outline = WithoutDuplicates(raw);
  if (outline.size() < 3) return;
  const std::vector<Vec2> m = Miters(outline);
  std::vector<Vec2> inside = Offset(outline, m, -feather / 2);
  std::vector<Vec2> rim = Offset(outline, m, feather / 2);
  const bool slabs = !_textured && outline.size() > 4 && IsConvex(WithoutDuplicates(inside));
  if (slabs) {
    const std::vector<Cut> cuts = LevelCuts(inside);
    inside = WithCuts(inside, cuts);
    rim = WithCuts(rim, cuts);
  }
  const std::vector<int> solid = AddRing(inside, color);
  const std::vector<int> soft = AddRing(rim, color.WithAlpha(0));
  if (slabs)
    Slabs(solid, color);
  else if (!RectangleQuad(solid))
    Fan(Add(fanCenter, color), solid);
  Strip(solid, soft);
}

void ShapeMesh::Quad(int a, int b, int c, int d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

// `ring`: a convex counter-clockwise outline with a point on both sides at every level (see
// LevelCuts). Each slab between two levels is the rectangle its four corners share, in the draw
// list's quad layout, with a thin triangle on either side where the side leans.
void ShapeMesh::Slabs(const std::vector<int>& ring, Color color) {
  const size_t n = ring.size();
  const auto pos = [&](int id) { return vertices[static_cast<size_t>(id)].pos; };
  size_t bottom = 0, top = 0;
  for (size_t i = 1; i < n; ++i) {
    if (pos(ring[i]).y < pos(ring[bottom]).y) bottom = i;
    if (pos(ring[i]).y > pos(ring[top]).y) top = i;
  }
  std::vector<int> right, left;  // bottom to top
  for (size_t i = bottom;; i = (i + 1) % n) {
    right.push_back(ring[i]);
    if (i == top) break;
  }
  for (size_t i = bottom;; i = (i + n - 1) % n) {
    left.push_back(ring[i]);
    if (i == top) break;
  }
  size_t i = 0, j = 0;
  while (i + 1 < right.size() && j + 1 < left.size()) {
    if (pos(right[i + 1]).y - pos(right[i]).y < kLevel) {
      ++i;
      continue;
    }
    if (pos(left[j + 1]).y - pos(left[j]).y < kLevel) {
      ++j;
      continue;
    }
    const int ra = right[i], rb = right[i + 1], la = left[j], lb = left[j + 1];
    ++i;
    ++j;
    const Vec2 pla = pos(la), plb = pos(lb), pra = pos(ra), prb = pos(rb);
    const float y0 = pra.y, y1 = prb.y;
    const float x0 = std::max(pla.x, plb.x), x1 = std::min(pra.x, prb.x);
    if (x1 - x0 < kLevel) {  // too narrow for a rectangle: the slab as two triangles
      Quad(la, ra, rb, lb);
      continue;
    }
    const int a = Add({x0, y0}, color), b = Add({x1, y0}, color), c = Add({x1, y1}, color),
              d = Add({x0, y1}, color);
    Quad(a, b, c, d);
    if (plb.x - pla.x >= kLevel) indices.insert(indices.end(), {la, a, lb});
    if (pla.x - plb.x >= kLevel) indices.insert(indices.end(), {la, lb, d});
    if (pra.x - prb.x >= kLevel) indices.insert(indices.end(), {b, ra, rb});
    if (prb.x - pra.x >= kLevel) indices.insert(indices.end(), {ra, rb, c});
  }
}

// A plain rectangle's inside as one quad in the draw list's quad layout (a, b, c), (a, c, d) with
// a-b horizontal: the software renderer fills such a quad as a rectangle, many times faster than
// triangles. False when the ring is not an axis-aligned rectangle.
bool ShapeMesh::RectangleQuad(const std::vector<int>& ring) {
  if (ring.size() != 4) return false;
  const auto at = [&](size_t i) { return vertices[static_cast<size_t>(ring[i % 4])].pos; };
  const auto same = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
  const size_t k = same(at(0).y, at(1).y) ? 0 : 1;
  if (!same(at(k).y, at(k + 1).y) || !same(at(k + 1).x, at(k + 2).x) ||
      !same(at(k + 2).y, at(k + 3).y) || !same(at(k + 3).x, at(k).x))
    return false;
  const int a = ring[k % 4], b = ring[(k + 1) % 4], c = ring[(k + 2) % 4], d = ring[(k + 3) % 4];
  indices.insert(indices.end(), {a, b, c, a, c, d});
  return true;
}

void ShapeMesh::FillWithBorder(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner,
                               Vec2 center, Color fill, Color border, float feather) {
  if (outer.size() < 3 || outer.size() != inner.size()) return;
  // Repeated points are kept so the two outlines stay point for point.
  const std::vector<Vec2> mo = Miters(outer);
  const std::vector<Vec2> mi = Miters(inner);
  std::vector<Vec2> rim = Offset(outer, mo, feather / 2), edgePts = Offset(outer, mo, -feather / 2),
                    bandPts = Offset(inner, mi, feather / 2),
                    insidePts = Offset(inner, mi, -feather / 2);
  const bool slabs = !_textured && inner.size() > 4 && IsConvex(WithoutDuplicates(insidePts));
  if (slabs) {
    const std::vector<Cut> cuts = LevelCuts(insidePts);
    for (auto* ring : {&rim, &edgePts, &bandPts, &insidePts}) *ring = WithCuts(*ring, cuts);
  }
  const std::vector<int> soft = AddRing(rim, border.WithAlpha(0));
  const std::vector<int> edge = AddRing(edgePts, border);
  const std::vector<int> band = AddRing(bandPts, border);
  const std::vector<int> inside = AddRing(insidePts, fill);
  Strip(edge, soft);
  Strip(band, edge);
  Strip(inside, band);
  if (slabs)
    Slabs(inside, fill);
  else if (!RectangleQuad(inside))
    Fan(Add(center, fill), inside);
}
