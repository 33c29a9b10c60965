// LineRenderer: a thick polyline in world space (the strokes of the whiteboard).
//
// Adding a point extends the mesh at a cost independent of the line's length; SetPositions with a
// list that starts with the current points extends too (only a real change rebuilds). ReplaceTail
// changes only the last points of a line whose start is settled: the mesh keeps a mark at the
// settled points and re-meshes only what follows, whatever the line's length. The mesh is
// built in the line's space with a one-output-pixel feather; the render pipeline tells the line how
// big a pixel is, and the mesh is rebuilt only when that changes (a window resize).
// A finished line can be baked into a StrokeLayer, which then draws it; any change to the line, or
// disabling it, takes it back out of the layer (so an undo or a clear redraws the layer).
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/line_mesh.h"

class Camera;
class DrawList;
class StrokeLayer;

class LineRenderer : public Component {
 public:
  float width = 0.1f;  // world units
  Color color{0, 0, 0, 1};
  int sortingOrder = 0;
  bool useWorldSpace = true;  // false: points are in the object's local space

  int positionCount() const { return static_cast<int>(_positions.size()); }
  const std::vector<Vec3>& positions() const { return _positions; }
  Vec3 GetPosition(int i) const { return _positions[static_cast<size_t>(i)]; }
  void SetPositionCount(int count);  // new points are copies of the last one (or the origin)
  void SetPosition(int i, Vec3 p);
  void SetPositions(const std::vector<Vec3>& points);
  void AddPosition(Vec3 p);
  // The positions from `kept` on become `tail`; the first `kept` will not change again.
  void ReplaceTail(int kept, const std::vector<Vec3>& tail);
  void Clear() { SetPositionCount(0); }

  // The mesh for a feather of `feather` line units (rebuilt if width, feather or points changed).
  const LineMesh& Mesh(float feather);
  // Appends the line as the camera sees it; pixelsPerCanvasUnit comes from the renderer.
  void AppendTo(DrawList& list, const Camera& camera, float pixelsPerCanvasUnit);
  // Line units per output pixel for this camera (the feather the pipeline uses).
  float FeatherFor(const Camera& camera, float pixelsPerCanvasUnit) const;

  // Width or colour set since the mesh was last built (a baked line then looks out of date).
  bool meshOutOfDate() const {
    return _meshValid && (_mesh.width() != width || !(_mesh.color() == color));
  }
  // Points the mesh has taken in since the line was made (a rebuild takes them all again).
  size_t pointsMeshed() const { return _pointsMeshed; }
  StrokeLayer* layer() const { return _layer; }
  bool baked() const { return _layer != nullptr; }
  static const std::vector<LineRenderer*>& All() { return _enabled; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class StrokeLayer;
  void Changed();  // takes the line out of its layer
  // Positions from `first` on changed: the mesh keeps what lies before its mark, if that is all.
  void MeshChangedFrom(size_t first);
  void MarkSettled();  // while meshing: a mark where the settled positions end
  Vec2 PointOf(Vec3 p) const { return {p.x, p.y}; }

  std::vector<Vec3> _positions;
  LineMesh _mesh;
  bool _meshValid = false;  // the mesh holds the first _meshPoints positions
  size_t _meshPoints = 0;
  size_t _pointsMeshed = 0;
  size_t _settled = 0;     // positions promised not to change (ReplaceTail)
  size_t _markPoints = 0;  // positions the mesh's mark holds, when it has one
  StrokeLayer* _layer = nullptr;
  static inline std::vector<LineRenderer*> _enabled;
};
