// UiDrawContext: what a graphic is given when its canvas draws it.
//
// Graphics build their triangles in their own space (the RectTransform's rect, pivot at the
// origin); the context maps them onto the canvas and multiplies every vertex colour by the tint
// (the alpha of the groups above and the look of the control the graphic belongs to).
#pragma once

#include "platform/core/math.h"
#include "platform/ui/affine2.h"

class DrawList;
class Texture;
struct Vertex;

class UiDrawContext {
 public:
  UiDrawContext(DrawList& list, const Affine2& toCanvas, Rect rect, Color tint,
                float pixelsPerCanvasUnit);

  DrawList& list() const { return _list; }
  const Affine2& toCanvas() const { return _toCanvas; }
  Rect rect() const { return _rect; }
  Color tint() const { return _tint; }
  // Output pixels per unit of the graphic's own space: crisp text and one-pixel soft edges.
  float pixelsPerUnit() const { return _pixelsPerUnit; }

  // Triangles in own space.
  void AddTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount);
  // Every command of a list built in own space (a line of text drawn by the font).
  void Append(const DrawList& ownSpace);

 private:
  DrawList& _list;
  Affine2 _toCanvas;
  Rect _rect;
  Color _tint;
  float _pixelsPerUnit;
};
