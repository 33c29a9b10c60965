#include "platform/render/line_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vec2 Normalized(Vec2 v) {
  const float len = v.Length();
  return len > 0 ? v / len : Vec2{1, 0};
}

Vec2 LeftNormal(Vec2 d) { return {-d.y, d.x}; }
float Angle(Vec2 v) { return std::atan2(v.y, v.x); }
Vec2 Polar(float angle) { return {std::cos(angle), std::sin(angle)}; }

}  // namespace

void LineMesh::Reset(float width, float feather, Color color) {
  _width = std::max(0.0f, width);
  _halfWidth = _width / 2;
  _feather = std::max(0.0f, feather);
  _color = color;
  _vertices.clear();
  _indices.clear();
  _pointCount = _distinct = 0;
  _tailVertices = _tailIndices = 0;
  _mark = {};
}

void LineMesh::Mark() {
  _mark = {true,         _pointCount, _distinct, _last, _lastDir, _tailVertices,
           _tailIndices, _minX,       _minY,     _maxX, _maxY};
}

// Everything before the marked end cap is as it was (later points only drop the cap and append),
// so the cap is all there is to put back.
void LineMesh::RewindToMark() {
  if (!_mark.set) {
    Reset(_width, _feather, _color);
    return;
  }
  _pointCount = _mark.pointCount, _distinct = _mark.distinct;
  _last = _mark.last, _lastDir = _mark.lastDir;
  _tailVertices = _mark.tailVertices, _tailIndices = _mark.tailIndices;
  _minX = _mark.minX, _minY = _mark.minY, _maxX = _mark.maxX, _maxY = _mark.maxY;
  DropTail();
  if (_distinct == 1)
    AddDot(_last);
  else if (_distinct > 1)
    AddCap(_last, _lastDir);
}

void LineMesh::Build(const Vec2* points, int count) {
  Reset(_width, _feather, _color);
  for (int i = 0; i < count; ++i) AddPoint(points[i]);
}

void LineMesh::SetColor(Color color) {
  _color = color;
  for (Vertex& v : _vertices) {
    const bool solid = v.uv.x > 0;  // uv.x keeps the solid flag (the mesh has no texture)
    v.color = color;
    if (!solid) v.color.a = 0;
  }
}

Rect LineMesh::bounds() const {
  if (_pointCount == 0) return {};
  const float r = _halfWidth + _feather;
  return {_minX - r, _minY - r, _maxX - _minX + 2 * r, _maxY - _minY + 2 * r};
}

void LineMesh::AddPoint(Vec2 p) {
  ++_pointCount;
  if (_distinct == 0) {
    _last = p;
    _distinct = 1;
    _minX = _maxX = p.x;
    _minY = _maxY = p.y;
    AddDot(p);
    return;
  }
  // Repeats (a tap gives two equal points) add nothing; the direction needs a real step.
  if (Vec2::Distance(p, _last) <= std::max(1e-6f, _width * 1e-4f)) return;
  DropTail();
  const Vec2 dir = Normalized(p - _last);
  if (_distinct == 1)
    AddCap(_last, dir * -1.0f);
  else
    AddJoin(_last, _lastDir, dir);
  AddSegment(_last, p, dir);
  _last = p;
  _lastDir = dir;
  ++_distinct;
  _minX = std::min(_minX, p.x), _maxX = std::max(_maxX, p.x);
  _minY = std::min(_minY, p.y), _maxY = std::max(_maxY, p.y);
  _tailVertices = _vertices.size();
  _tailIndices = _indices.size();
  AddCap(p, dir);
}

void LineMesh::DropTail() {
  _vertices.resize(_tailVertices);
  _indices.resize(_tailIndices);
}

int LineMesh::AddVertex(Vec2 p, float alpha) {
  Color c = _color;
  if (alpha == 0) c.a = 0;
  _vertices.push_back({p, c, {alpha, 0}});
  return static_cast<int>(_vertices.size()) - 1;
}

void LineMesh::Triangle(int a, int b, int c) {
  _indices.push_back(a);
  _indices.push_back(b);
  _indices.push_back(c);
}

void LineMesh::Quad(int a, int b, int c, int d) {
  Triangle(a, b, d);
  Triangle(a, d, c);
}

// Chord error below a fifth of a pixel: the feather is one pixel, so the radius in pixels is
// (half width + feather) / feather.
int LineMesh::ArcSteps(float sweep) const {
  const float r = _halfWidth + _feather;
  if (r <= 0) return 1;
  const float pixels = _feather > 0 ? r / _feather : 32;
  const float step = pixels > 0.2f ? 2 * std::acos(std::max(-1.0f, 1 - 0.2f / pixels)) : kPi;
  return std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / std::max(step, 0.05f))), 1, 64);
}

// Spokes from `at`: centre to the solid rim to the transparent rim, with the solid wedge and the
// feather strip between each spoke and the next.
void LineMesh::AddFan(Vec2 at, float fromAngle, float sweep) {
  const int steps = ArcSteps(sweep);
  const float rOut = _halfWidth + _feather;
  const int centre = AddVertex(at, 1);
  int prevIn = -1, prevOut = -1;
  for (int k = 0; k <= steps; ++k) {
    const Vec2 dir = Polar(fromAngle + sweep * static_cast<float>(k) / static_cast<float>(steps));
    const int in = AddVertex(at + dir * _halfWidth, 1);
    const int out = AddVertex(at + dir * rOut, 0);
    if (k > 0) {
      Triangle(centre, prevIn, in);
      Quad(prevIn, prevOut, in, out);
    }
    prevIn = in;
    prevOut = out;
  }
}

void LineMesh::AddDot(Vec2 at) {
  _tailVertices = _vertices.size();
  _tailIndices = _indices.size();
  AddFan(at, 0, 2 * kPi);
}

void LineMesh::AddCap(Vec2 at, Vec2 dir) { AddFan(at, Angle(LeftNormal(dir)), -kPi); }

// Only the outer side of the turn needs filling; on the inner side the segments overlap.
void LineMesh::AddJoin(Vec2 at, Vec2 dirIn, Vec2 dirOut) {
  const float cross = dirIn.x * dirOut.y - dirIn.y * dirOut.x;
  const float dot = dirIn.x * dirOut.x + dirIn.y * dirOut.y;
  const float sweep = std::atan2(cross, dot);
  if (std::fabs(sweep) < 1e-4f) return;
  const Vec2 outer = LeftNormal(dirIn) * (sweep > 0 ? -1.0f : 1.0f);
  AddFan(at, Angle(outer), sweep);
}

// Five vertices across each end (feather, solid, centre, solid, feather): the quad is split through
// the centre line, and every shared edge runs vertex to vertex.
void LineMesh::AddSegment(Vec2 a, Vec2 b, Vec2 dir) {
  const Vec2 n = LeftNormal(dir);
  const float offsets[5] = {_halfWidth + _feather, _halfWidth, 0, -_halfWidth,
                            -_halfWidth - _feather};
  const float alphas[5] = {0, 1, 1, 1, 0};
  int ia[5], ib[5];
  for (int k = 0; k < 5; ++k) ia[k] = AddVertex(a + n * offsets[k], alphas[k]);
  for (int k = 0; k < 5; ++k) ib[k] = AddVertex(b + n * offsets[k], alphas[k]);
  for (int k = 0; k < 4; ++k) Quad(ia[k], ia[k + 1], ib[k], ib[k + 1]);
}
