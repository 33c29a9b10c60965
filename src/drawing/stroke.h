// Stroke: one polyline on the whiteboard, with the points it was drawn with.
//
// Lives on an object of its own (made from the board's stroke template, recycled by the board's
// pool) beside the LineRenderer that shows it.
#pragma once

#include <vector>

#include "drawing/stroke_data.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class GameObject;
class LineRenderer;
class Whiteboard;

class Stroke : public Component {
 public:
  StrokeData _strokeData;
  Ref<LineRenderer> _LineRenderer;
  std::vector<Vec3> _Positions;
  int _colorIdx = 0;

  // A new stroke object under `parent` with a line set up like this one's (the board's template).
  Stroke& Instantiate(GameObject& parent) const;

  // Fresh, empty point lists.
  void Init();
  // Appends to the polyline and to the stroke's own data.
  void AddPoint(Vec3 p);
  // The given list becomes the polyline.
  void UpdateStroke(std::vector<Vec3> positions);
  // The given list becomes the polyline and the stroke's own data (a cleared stroke brought back).
  void SetDrawnPoints(std::vector<Vec3> positions);
  // The points from `kept` on become `tail`, in the polyline and in the stroke's own data; the
  // first `kept` stay as they are from now on (a steady-hand stroke's final points), so only the
  // tail is meshed again.
  void ReplaceTail(size_t kept, const std::vector<Vec3>& tail);
  void SetColor(Color c, int index);
  // Shows no points; the list is kept for the next Init.
  void Clear();
  // The flag has no effect.
  StrokeData& GetStrokeData(bool bot = false);
  // Back to the pool of the board it belongs to.
  void Remove();

  void Awake() override;

 private:
  friend class Whiteboard;
  void Redraw();

  Ref<Whiteboard> _board;  // set by the board that made it
};
