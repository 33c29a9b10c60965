// Slider: a value between minValue and maxValue set by pressing or dragging along it.
//
// The fill rectangle is stretched from the left of its parent to the value; the handle rectangle
// is anchored at the value. Pressing jumps to the point pressed; dragging follows the pointer.
// With wholeNumbers (a two-position switch: 0 and 1) the value snaps to whole numbers.
// onValueChanged runs whenever the value changes, by the pointer or by SetValue.
#pragma once

#include "platform/core/object.h"
#include "platform/ui/callback_list.h"
#include "platform/ui/selectable.h"

class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  CallbackList<float> onValueChanged;

  Slider() : Selectable(kDown | kUp | kDrag) { pressedScale = 1; }

  float value() const { return _value; }
  float normalizedValue() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  void OnPointerDown(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void Awake() override;
  void LateUpdate() override;

  // The value the pointer at a canvas point asks for.
  float ValueAt(Vec2 canvasPoint) const;

 private:
  float Clamped(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  const RectTransform& Track() const;  // the rectangle the value runs along

  float _value = 0;
};
