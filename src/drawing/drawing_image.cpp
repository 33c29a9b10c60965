/*
 * Builds one line mesh for each visible stroke and hands it to the drawing context, reusing the
 * same point list and mesh from stroke to stroke.
 */
#include "drawing/drawing_image.h"

#include <algorithm>

#include "platform/ui/ui_draw_context.h"

Vec2 DrawingImage::Place(Rect rect, Vec2 p) {
  // A 300 x 200 rectangle at the origin gives side 200 and an offset of (50, 0), so the point
  // (255, 255) lands on (250, 200).
  const float side = std::min(rect.w, rect.h);
  const Vec2 origin{rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2};
  return {origin.x + p.x / 255 * side, origin.y + p.y / 255 * side};
}

void DrawingImage::Awake() {
  Graphic::Awake();
  raycastTarget = false;
}

void DrawingImage::Draw(UiDrawContext& context) {
  if (context.tint().a <= 0 || color.a <= 0) return;
  const Rect rect = context.rect();
  // One pixel in interface units; the floor keeps the division finite at a zero scale.
  const float feather = 1.0f / std::max(context.pixelsPerUnit(), 1e-3f);
  const size_t shown = strokesShown < 0 ? strokes.size()
                                        : std::min(strokes.size(), static_cast<size_t>(strokesShown));
  for (size_t s = 0; s < shown; ++s) {
    const StrokeData& stroke = strokes[s];
    const size_t n = std::min(stroke.x.size(), stroke.y.size());
    if (n == 0) continue;
    Color ink = Color::Hex(0x1A1A1A);
    if (!palette.empty())
      ink = palette[static_cast<size_t>(
          std::clamp<int>(stroke.color, 0, static_cast<int>(palette.size()) - 1))];
    // Only the alpha of color counts here; its red, green and blue are not used.
    ink.a *= color.a;
    _points.clear();
    for (size_t i = 0; i < n; ++i) _points.push_back(Place(rect, {stroke.x[i], stroke.y[i]}));
    _mesh.Reset(lineWidth, feather, ink);
    _mesh.Build(_points.data(), static_cast<int>(_points.size()));
    context.AddTriangles(nullptr, _mesh.vertices().data(),
                         static_cast<int>(_mesh.vertices().size()), _mesh.indices().data(),
                         static_cast<int>(_mesh.indices().size()));
  }
}
