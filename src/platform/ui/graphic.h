// Graphic: an interface element that draws and can catch touches (Image, Text).
//
// raycastTarget decides whether touches stop at it; an element with raycastTarget off lets them
// through to whatever lies beneath, even when it is opaque. Transparent graphics still catch.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class RectTransform;
class UiDrawContext;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  RectTransform& rectTransform();
  void SetAlpha(float a) { color.a = a; }

  // Appends the graphic's triangles; the canvas calls it in drawing order.
  virtual void Draw(UiDrawContext& context) = 0;
  // Whether a point of the element's own space touches it (default: anywhere in its rect).
  virtual bool HitTest(Vec2 local, Rect rect) const { return rect.Contains(local); }

  void Awake() override;

 private:
  Ref<RectTransform> _rect;
};
