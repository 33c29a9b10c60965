// UiTweens: the interface animations the screens use all the time, on top of Tweens.
//
//   UiTweens::Fade(group, 1, kMenuDelay).OnStart([&] { group.gameObject().SetActive(true); });
//   UiTweens::AnchorPosY(token, -70, 0.25f).SetEase(Ease::OutBounce);
//   UiTweens::FillAmount(timer, 0, limitTime).SetEase(Ease::Linear);
//
// Each tween is bound to the element's object and dies with it; if only the component goes, the
// tween stops changing anything. Scale and rotation of an element are its Transform's, so
// Tweens::Scale and Tweens::PunchScale work on it directly; the shortcuts here just read better.
#pragma once

#include "platform/core/math.h"
#include "platform/tween/tween.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
 public:
  // Alpha of a group (its whole subtree) or of one image or label.
  static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
  static Tween Fade(Graphic& graphic, float endAlpha, float duration);
  static Tween Color(Graphic& graphic, ::Color end, float duration);
  static Tween FillAmount(Image& image, float end, float duration);

  static Tween AnchorPos(RectTransform& rect, Vec2 end, float duration);
  static Tween AnchorPosX(RectTransform& rect, float endX, float duration);
  static Tween AnchorPosY(RectTransform& rect, float endY, float duration);
  static Tween SizeDelta(RectTransform& rect, Vec2 end, float duration);

  static Tween Scale(RectTransform& rect, float endScale, float duration);
  static Tween PunchScale(RectTransform& rect, Vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  // Shakes the anchored position and brings it back exactly to where it was.
  static Tween ShakeAnchorPos(RectTransform& rect, float duration, float strength = 10,
                              int vibrato = 10, float randomness = 90, bool snapping = false,
                              bool fadeOut = true);
};
