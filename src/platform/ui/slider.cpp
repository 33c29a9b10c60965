/*
 * Converts pointer positions along a track into a value, and places the fill and handle by
 * anchoring them at that value's fraction of the range. Presses and drags both run through ValueAt
 * and SetValue into Set, which clamps, stores, lays out and then notifies.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/ui/rect_transform.h"

float Slider::normalizedValue() const {
  return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0.0f;
}

float Slider::Clamped(float v) const {
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  // An unchanged value still refreshes the rectangles but notifies nobody, so a drag within one
  // whole-number step stays silent.
  if (v == _value) return UpdateVisuals();
  _value = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(_value);
}

const RectTransform& Slider::Track() const {
  if (RectTransform* h = handleRect.get(); h && h->parentRect()) return *h->parentRect();
  if (RectTransform* f = fillRect.get(); f && f->parentRect()) return *f->parentRect();
  return rectTransform();
}

float Slider::ValueAt(Vec2 canvasPoint) const {
  const RectTransform& track = Track();
  const Rect r = track.rect();
  if (r.w <= 0) return _value;
  // With r.x = -100, r.w = 200 and a local x of 50, t is 0.75; a range of 0 to 10 gives 7.5.
  const float t = Clamp01((track.CanvasToLocal(canvasPoint).x - r.x) / r.w);
  return Lerp(minValue, maxValue, t);
}

void Slider::UpdateVisuals() {
  const float t = Clamp01(normalizedValue());
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin = {0, 0};
    f->anchorMax = {t, 1};
    f->sizeDelta = {0, 0};
    f->anchoredPosition = {0, 0};
  }
  if (RectTransform* h = handleRect.get()) {
    h->anchorMin = {t, 0};
    h->anchorMax = {t, 1};
    // sizeDelta is left alone, so the handle keeps its own width.
    h->anchoredPosition = {0, 0};
  }
}

void Slider::Awake() {
  _value = Clamped(_value);
  UpdateVisuals();
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  // Picks up limits changed directly, since minValue and maxValue are public fields.
  UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetValue(ValueAt(e.position));
}

void Slider::OnBeginDrag(const PointerEvent& e) {
  if (IsInteractable()) SetValue(ValueAt(e.position));
}

void Slider::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) SetValue(ValueAt(e.position));
}
