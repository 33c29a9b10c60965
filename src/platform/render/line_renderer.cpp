/*
 * Keeps an editable list of positions and a cached mesh that catches up only when Mesh() is
 * called. Edits to existing positions report the first index that differs, and MeshChangedFrom
 * then leaves the mesh alone, rewinds it to its mark or drops it. While the mesh is valid it holds
 * exactly the first _meshPoints positions. Width and colour are plain fields compared in Mesh(),
 * so setting them does not take the line out of its layer.
 */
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
    MeshChangedFrom(n);
  } else {
    _positions.resize(n, _positions.empty() ? Vec3{} : _positions.back());
  }
  Changed();
}

void LineRenderer::SetPosition(int i, Vec3 p) {
  if (i < 0 || static_cast<size_t>(i) >= _positions.size()) return;
  if (_positions[static_cast<size_t>(i)] == p) return;
  _positions[static_cast<size_t>(i)] = p;
  MeshChangedFrom(static_cast<size_t>(i));
  Changed();
}

// Whiteboards hand over the whole polyline on every new point; when the old points are a prefix
// of the new list only the new ones are meshed.
void LineRenderer::SetPositions(const std::vector<Vec3>& points) {
  const size_t old = _positions.size();
  const bool extends =
      points.size() >= old && std::equal(_positions.begin(), _positions.end(), points.begin());
  if (extends && points.size() == old) return;
  if (!extends) {
    const size_t n = std::min(old, points.size());
    // The comparison stops at the shorter list: A B C D replaced by A B X gives n = 3 and first
    // changed index 2.
    MeshChangedFrom(static_cast<size_t>(
        std::mismatch(_positions.begin(), _positions.begin() + static_cast<long>(n), points.begin())
            .first -
        _positions.begin()));
  }
  _positions = points;
  Changed();
}

void LineRenderer::ReplaceTail(int kept, const std::vector<Vec3>& tail) {
  const size_t keep = std::min(static_cast<size_t>(std::max(0, kept)), _positions.size());
  size_t same = 0;  // tail points equal to those already there
  while (same < tail.size() && keep + same < _positions.size() &&
         _positions[keep + same] == tail[same])
    ++same;
  const bool changed = keep + same != _positions.size() || same != tail.size();
  if (changed) {
    // With A B C D, kept 2 and tail C E, same is 1: C stays and the change starts at index 3.
    MeshChangedFrom(keep + same);
    _positions.resize(keep + same);
    _positions.insert(_positions.end(), tail.begin() + static_cast<long>(same), tail.end());
  }
  // Settling more points alters no geometry, so it also happens without a change and leaves a
  // baked line in its layer.
  _settled = std::max(_settled, keep);
  if (changed) Changed();
}

void LineRenderer::MeshChangedFrom(size_t first) {
  _settled = std::min(_settled, first);
  if (!_meshValid || first >= _meshPoints) return;
  // With 105 points meshed, a mark at 100 and a change at 102, the mesh goes back to 100 and the
  // rest is added again later.
  if (_mesh.marked() && _markPoints <= first) {
    _mesh.RewindToMark();
    _meshPoints = _markPoints;
  } else {
    _meshValid = false;
  }
}

void LineRenderer::AddPosition(Vec3 p) {
  _positions.push_back(p);
  Changed();
}

void LineRenderer::Changed() {
  if (_layer) _layer->Remove(*this);
}

// At 100 canvas units per world unit and 2 pixels per canvas unit the feather is 1 / 200 = 0.005.
// A local-space line also counts its x scale, without the sign so that mirroring does no harm.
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
  for (; _meshPoints < _positions.size(); ++_meshPoints) {
    // Checked before each point because a mark can be taken only while the mesh holds exactly the
    // settled points; the call after the loop covers a line settled to its end.
    MarkSettled();
    _mesh.AddPoint(PointOf(_positions[_meshPoints]));
    ++_pointsMeshed;
  }
  MarkSettled();
  return _mesh;
}

void LineRenderer::MarkSettled() {
  if (_meshPoints != _settled || _settled == 0) return;
  if (_mesh.marked() && _markPoints == _settled) return;
  _mesh.Mark();
  _markPoints = _settled;
}

void LineRenderer::AppendTo(DrawList& list, const Camera& camera, float pixelsPerCanvasUnit) {
  const LineMesh& mesh = Mesh(FeatherFor(camera, pixelsPerCanvasUnit));
  if (mesh.vertices().empty()) return;
  // The cached mesh must stay in line space, so a copy is projected. The buffer is shared by all
  // lines to reuse its memory.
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
