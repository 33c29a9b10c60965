#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/stroke_layer.h"

namespace {

// A pixel size within this fraction of the mesh's keeps the mesh (no rebuild for rounding noise).
constexpr float kFeatherTolerance = 0.02f;

}  // namespace

void LineRenderer::SetPositionCount(int count) {
  count = std::max(0, count);
  const size_t n = static_cast<size_t>(count);
  if (n == _positions.size()) return;
  if (n < _positions.size()) {
    _positions.resize(n);
    if (_meshPoints > n) _meshValid = false;
  } else {
    _positions.resize(n, _positions.empty() ? Vec3{} : _positions.back());
  }
  Changed();
}

void LineRenderer::SetPosition(int i, Vec3 p) {
  if (i < 0 || static_cast<size_t>(i) >= _positions.size()) return;
  if (_positions[static_cast<size_t>(i)] == p) return;
  _positions[static_cast<size_t>(i)] = p;
  if (static_cast<size_t>(i) < _meshPoints) _meshValid = false;  // later points are not meshed yet
  Changed();
}

// Whiteboards hand over the whole polyline on every new point; when the old points are a prefix
// of the new list only the new ones are meshed.
void LineRenderer::SetPositions(const std::vector<Vec3>& points) {
  const size_t old = _positions.size();
  const bool extends =
      points.size() >= old && std::equal(_positions.begin(), _positions.end(), points.begin());
  if (extends && points.size() == old) return;
  if (!extends) _meshValid = false;
  _positions = points;
  Changed();
}

void LineRenderer::AddPosition(Vec3 p) {
  _positions.push_back(p);
  Changed();
}

void LineRenderer::Changed() {
  if (_layer) _layer->Remove(*this);
}

float LineRenderer::FeatherFor(const Camera& camera, float pixelsPerCanvasUnit) const {
  float pixelsPerUnit = camera.unitsPerWorld() * pixelsPerCanvasUnit;
  if (!useWorldSpace) pixelsPerUnit *= std::fabs(transform().lossyScale().x);
  return pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0;
}

const LineMesh& LineRenderer::Mesh(float feather) {
  const bool sameFeather = std::fabs(feather - _mesh.feather()) <= kFeatherTolerance * feather;
  if (!_meshValid || _mesh.width() != width || !sameFeather) {
    _mesh.Reset(width, feather, color);
    _meshPoints = 0;
    _meshValid = true;
  }
  if (!(_mesh.color() == color)) _mesh.SetColor(color);
  for (; _meshPoints < _positions.size(); ++_meshPoints)
    _mesh.AddPoint(PointOf(_positions[_meshPoints]));
  return _mesh;
}

void LineRenderer::AppendTo(DrawList& list, const Camera& camera, float pixelsPerCanvasUnit) {
  const LineMesh& mesh = Mesh(FeatherFor(camera, pixelsPerCanvasUnit));
  if (mesh.vertices().empty()) return;
  static std::vector<Vertex> scratch;
  scratch.assign(mesh.vertices().begin(), mesh.vertices().end());
  const Transform* local = useWorldSpace ? nullptr : &transform();
  for (Vertex& v : scratch) {
    const Vec2 world = local ? local->TransformPoint(v.pos) : v.pos;
    v.pos = camera.WorldToScreenPoint(world);
  }
  list.AddTriangles(nullptr, scratch.data(), static_cast<int>(scratch.size()),
                    mesh.indices().data(), static_cast<int>(mesh.indices().size()));
}

void LineRenderer::OnEnable() { _enabled.push_back(this); }

void LineRenderer::OnDisable() {
  std::erase(_enabled, this);
  Changed();
}

void LineRenderer::OnDestroy() {
  std::erase(_enabled, this);
  Changed();
}
