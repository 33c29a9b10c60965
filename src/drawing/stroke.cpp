#include "drawing/stroke.h"

#include <algorithm>
#include <utility>

#include "drawing/whiteboard.h"
#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"
#include "platform/render/stroke_layer.h"

Stroke& Stroke::Instantiate(GameObject& parent) const {
  GameObject* object = GameObject::Create(gameObject().name(), &parent);
  auto& line = object->AddComponent<LineRenderer>();
  // The template is usually inactive, so it never woke to look its line up: look here.
  const LineRenderer* model = _LineRenderer ? _LineRenderer.get() : GetComponent<LineRenderer>();
  if (model) {
    line.width = model->width;
    line.color = model->color;
    line.sortingOrder = model->sortingOrder;
    line.useWorldSpace = model->useWorldSpace;
  }
  Stroke& copy = object->AddComponent<Stroke>();
  copy._LineRenderer = &line;
  return copy;
}

void Stroke::Awake() {
  if (!_LineRenderer) _LineRenderer = GetComponent<LineRenderer>();
}

// The line is emptied too: points that reached an idle stroke must not show when it is taken again.
void Stroke::Init() {
  _Positions = {};
  _strokeData = StrokeData();
  Clear();
}

// Appends to the line instead of handing it the whole list again, so a point costs the same at
// any length; what the line shows is the same.
void Stroke::AddPoint(Vec3 p) {
  _Positions.push_back(p);
  _strokeData.x.push_back(p.x);
  _strokeData.y.push_back(p.y);
  if (LineRenderer* line = _LineRenderer.get()) {
    if (line->positionCount() + 1 == static_cast<int>(_Positions.size())) {
      line->AddPosition(p);
    } else {
      Redraw();
    }
  }
}

void Stroke::UpdateStroke(std::vector<Vec3> positions) {
  _Positions = std::move(positions);
  Redraw();
}

void Stroke::Redraw() {
  if (LineRenderer* line = _LineRenderer.get()) line->SetPositions(_Positions);
}

void Stroke::SetColor(Color c, int index) {
  _strokeData.color = index;
  _colorIdx = index;
  LineRenderer* line = _LineRenderer.get();
  if (!line || line->color == c) return;
  line->color = c;
  if (StrokeLayer* layer = line->layer()) layer->Remove(*line);  // baked in the old colour
}

void Stroke::Clear() {
  if (LineRenderer* line = _LineRenderer.get()) line->SetPositionCount(0);
}

StrokeData& Stroke::GetStrokeData(bool /*bot*/) { return _strokeData; }

void Stroke::Remove() {
  if (Whiteboard* board = _board.get()) board->ReturnToPool(*this);
}

void Stroke::SetDrawnPoints(std::vector<Vec3> positions) {
  _strokeData.x.clear();
  _strokeData.y.clear();
  for (const Vec3& p : positions) {
    _strokeData.x.push_back(p.x);
    _strokeData.y.push_back(p.y);
  }
  UpdateStroke(std::move(positions));
}

void Stroke::ReplaceTail(size_t kept, const std::vector<Vec3>& tail) {
  kept = std::min(kept, _Positions.size());
  _Positions.resize(kept);
  _Positions.insert(_Positions.end(), tail.begin(), tail.end());
  _strokeData.x.resize(kept);
  _strokeData.y.resize(kept);
  for (const Vec3& p : tail) {
    _strokeData.x.push_back(p.x);
    _strokeData.y.push_back(p.y);
  }
  if (LineRenderer* line = _LineRenderer.get()) line->ReplaceTail(static_cast<int>(kept), tail);
}
