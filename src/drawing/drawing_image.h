// DrawingImage: a stored drawing shown inside an interface rectangle, drawn with the board's own
// thick round lines, so a card can show a picture exactly as the board would.
//
// The drawing's 0..255 square is fitted into the rectangle (the shorter side), centred. Each
// stroke takes its palette colour (index clamped into the palette; black without one). It never
// catches touches.
#pragma once

#include <vector>

#include "drawing/stroke_data.h"
#include "platform/core/math.h"
#include "platform/render/line_mesh.h"
#include "platform/ui/graphic.h"

class DrawingImage : public Graphic {
 public:
  std::vector<StrokeData> strokes;
  std::vector<Color> palette;
  float lineWidth = 10;   // in the rectangle's units
  int strokesShown = -1;  // the first strokes only, as if the drawing were under way; -1: all

  // Where a point of the drawing's square lands in the rectangle `rect`.
  static Vec2 Place(Rect rect, Vec2 drawingPoint);

  void Awake() override;
  void Draw(UiDrawContext& context) override;
  bool HitTest(Vec2, Rect) const override { return false; }

 private:
  LineMesh _mesh;
  std::vector<Vec2> _points;
};
