/*
 * Builds tweens for interface elements out of the general Tweens functions. Most go through Field,
 * which turns a getter and a setter for one component field into a tween bound to the component's
 * object. Scaling is passed straight on to Tweens, and the shake makes its own guarded getter and
 * setter.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {
// Reads and writes one field of a component that may go before its object does.
template <class C, class T, class Get, class Set>
Tween Field(C& component, T end, float duration, Get get, Set set) {
  // The lambdas run long after this call returns, so they hold a copy of this Ref instead of the
  // reference parameter. Once the component is gone, reads give T{} and writes do nothing, while
  // the object and its tween may live on.
  Ref<C> ref(&component);
  // T comes from the end value, so what the getter returns must convert to that type.
  return Tweens::To(
      &component.gameObject(), [ref, get]() -> T { return ref ? get(*ref.get()) : T{}; },
      [ref, set](T v) {
        if (C* c = ref.get()) set(*c, v);
      },
      end, duration);
}
}  // namespace

Tween UiTweens::Fade(CanvasGroup& group, float end, float duration) {
  return Field(
      group, end, duration, [](CanvasGroup& g) { return g.alpha; },
      [](CanvasGroup& g, float a) { g.alpha = a; });
}

// Touches only the alpha, so the red, green and blue set elsewhere are kept.
Tween UiTweens::Fade(Graphic& graphic, float end, float duration) {
  return Field(
      graphic, end, duration, [](Graphic& g) { return g.color.a; },
      [](Graphic& g, float a) { g.color.a = a; });
}

// Writes all four channels, alpha included, so it competes with a Fade running on the same
// graphic. The type is spelled ::Color because inside the class the plain name means this method.
Tween UiTweens::Color(Graphic& graphic, ::Color end, float duration) {
  return Field(
      graphic, end, duration, [](Graphic& g) { return g.color; },
      [](Graphic& g, ::Color c) { g.color = c; });
}

Tween UiTweens::FillAmount(Image& image, float end, float duration) {
  return Field(
      image, end, duration, [](Image& i) { return i.fillAmount; },
      [](Image& i, float f) { i.fillAmount = f; });
}

Tween UiTweens::AnchorPos(RectTransform& rect, Vec2 end, float duration) {
  return Field(
      rect, end, duration, [](RectTransform& r) { return r.anchoredPosition; },
      [](RectTransform& r, Vec2 p) { r.anchoredPosition = p; });
}

// Leaves y alone, so it can run beside AnchorPosY with another duration or ease. AnchorPos writes
// both axes and would compete with either.
Tween UiTweens::AnchorPosX(RectTransform& rect, float end, float duration) {
  return Field(
      rect, end, duration, [](RectTransform& r) { return r.anchoredPosition.x; },
      [](RectTransform& r, float x) { r.anchoredPosition.x = x; });
}

Tween UiTweens::AnchorPosY(RectTransform& rect, float end, float duration) {
  return Field(
      rect, end, duration, [](RectTransform& r) { return r.anchoredPosition.y; },
      [](RectTransform& r, float y) { r.anchoredPosition.y = y; });
}

Tween UiTweens::SizeDelta(RectTransform& rect, Vec2 end, float duration) {
  return Field(
      rect, end, duration, [](RectTransform& r) { return r.sizeDelta; },
      [](RectTransform& r, Vec2 s) { r.sizeDelta = s; });
}

// Works on the object and not on a field of the component, so no Ref guard is needed here.
Tween UiTweens::Scale(RectTransform& rect, float end, float duration) {
  return Tweens::Scale(&rect.gameObject(), end, duration);
}

Tween UiTweens::PunchScale(RectTransform& rect, Vec3 punch, float duration, int vibrato,
                           float elasticity) {
  return Tweens::PunchScale(&rect.gameObject(), punch, duration, vibrato, elasticity);
}

Tween UiTweens::ShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato,
                               float randomness, bool snapping, bool fadeOut) {
  Ref<RectTransform> ref(&rect);
  // Shake works in Vec3, so the anchored position is widened on reading and its z dropped on
  // writing. A z strength of 0 keeps the movement in the plane.
  return Tweens::Shake(
      &rect.gameObject(), [ref] { return ref ? Vec3(ref->anchoredPosition) : Vec3{}; },
      [ref](Vec3 v) {
        if (RectTransform* r = ref.get()) r->anchoredPosition = v.xy();
      },
      duration, Vec3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}
