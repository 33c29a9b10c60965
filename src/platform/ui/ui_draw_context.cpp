/*
 * Passes a graphic's triangles to the canvas's draw list, moving each vertex to canvas space and
 * tinting it on the way. Append sends each command of another list through AddTriangles, so both
 * routes are treated alike.
 */
#include "platform/ui/ui_draw_context.h"

#include <vector>

#include "platform/render/draw_list.h"

// The transform's scale is included: 2 pixels per canvas unit under a scale of 1.5 give 3 pixels
// per own unit.
UiDrawContext::UiDrawContext(DrawList& list, const Affine2& toCanvas, Rect rect, Color tint,
                             float pixelsPerCanvasUnit)
    : _list(list),
      _toCanvas(toCanvas),
      _rect(rect),
      _tint(tint),
      _pixelsPerUnit(pixelsPerCanvasUnit * toCanvas.UniformScale()) {}

void UiDrawContext::AddTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0 || _tint.a <= 0) return;
  static thread_local std::vector<Vertex>
      mapped;  // reused: a frame should not allocate per element
  // Overwritten by the next call on this thread, so no pointer into it may be kept.
  mapped.assign(vertices, vertices + vertexCount);
  for (Vertex& v : mapped) {
    v.pos = _toCanvas.Apply(v.pos);
    v.color = v.color * _tint;
  }
  _list.AddTriangles(texture, mapped.data(), vertexCount, indices, indexCount);
}

void UiDrawContext::Append(const DrawList& ownSpace) {
  for (const DrawCommand& c : ownSpace.commands())
    AddTriangles(c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                 c.indices.data(), static_cast<int>(c.indices.size()));
}
