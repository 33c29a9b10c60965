/*
 * Works out where an element lies from its anchors, pivot and size, and maps between its own space
 * and the canvas. An element's origin is its pivot, and its local matrix places that origin in the
 * parent's space. rect() and LocalToCanvas() climb through the parents on every call, up to the
 * canvas rectangle and the identity matrix, so a changed field takes effect at once. The parent
 * pointer is cached.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/draw_list.h"

namespace {
constexpr Rect kCanvasRect{0, 0, DrawList::kCanvasWidth, DrawList::kCanvasHeight};
}

RectTransform& RectTransform::Create(std::string name, GameObject* parent) {
  return GameObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const GameObject* object) {
  return object ? object->GetComponent<RectTransform>() : nullptr;
}

Vec3& RectTransform::localScale() const { return gameObject().transform.localScale; }
float& RectTransform::localRotation() const { return gameObject().transform.localRotation; }

// Finds the nearest ancestor with a RectTransform, passing over objects without one. The answer,
// null included, is kept until shapeVersion() changes, so a change of parents must change that
// number.
RectTransform* RectTransform::parentRect() const {
  if (_parentRectVersion == GameObject::shapeVersion()) return _parentRect;
  _parentRect = nullptr;
  for (GameObject* o = gameObject().parent(); o && !_parentRect; o = o->parent()) _parentRect = Of(o);
  _parentRectVersion = GameObject::shapeVersion();
  return _parentRect;
}

Rect RectTransform::RectIn(const Rect& p) const {
  // Anchors 0 and 1 in a parent 400 wide with sizeDelta.x -40 give w 360; with the pivot at 0.5, x
  // runs from -180 to 180.
  const float w = (anchorMax.x - anchorMin.x) * p.w + sizeDelta.x;
  const float h = (anchorMax.y - anchorMin.y) * p.h + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Affine2 RectTransform::LocalMatrixIn(const Rect& p) const {
  const float ax = Lerp(anchorMin.x, anchorMax.x, pivot.x);
  const float ay = Lerp(anchorMin.y, anchorMax.y, pivot.y);
  const Vec2 at{p.x + ax * p.w + anchoredPosition.x, p.y + ay * p.h + anchoredPosition.y};
  const Vec3& s = localScale();
  // Scale acts first, then rotation, both about the pivot, then the move. feedbackScale also
  // reaches the children through this matrix, but leaves rect() as it is.
  return Affine2::Translate(at) * Affine2::Rotate(localRotation()) *
         Affine2::Scale({s.x * feedbackScale, s.y * feedbackScale});
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->rect() : kCanvasRect;
}

Affine2 RectTransform::ParentToCanvas() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->LocalToCanvas() : Affine2{};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Affine2 RectTransform::LocalToCanvas() const {
  return ParentToCanvas() * LocalMatrixIn(ParentRect());
}

Vec2 RectTransform::CanvasToLocal(Vec2 p) const { return LocalToCanvas().Inverse().Apply(p); }

bool RectTransform::ContainsCanvasPoint(Vec2 p) const {
  const Affine2 m = LocalToCanvas();
  if (m.UniformScale() < 1e-6f) return false;  // scaled to nothing: nothing to touch
  return rect().Contains(m.Inverse().Apply(p));
}

Rect RectTransform::canvasRect() const {
  const Affine2 m = LocalToCanvas();
  const Rect r = rect();
  const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}),
                           m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h})};
  // The bounds of a turned element are larger than it: a 100 x 100 square at 45 degrees gives
  // about 141 x 141.
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::canvasCenter() const { return LocalToCanvas().Apply(rect().center()); }

// RectIn() solved for sizeDelta: a width of 300 with anchors 0 and 1 in a parent 400 wide stores
// -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect p = ParentRect();
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - (anchorMax.x - anchorMin.x) * p.w;
  else
    sizeDelta.y = size - (anchorMax.y - anchorMin.y) * p.h;
}

void RectTransform::SetSize(Vec2 size) {
  SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // Margins of 10 left and 30 right in a parent 400 wide give a width of 360 and a shift of -10,
  // so the element runs from 10 to 370.
  sizeDelta = {-(left + right), -(bottom + top)};
  anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  // One point serves as both anchors and pivot: anchor (1, 1) with position (-20, -20) puts the
  // top right corner 20 units in from the parent's.
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}
