// RectTransform: where an interface element sits, in the usual anchor-and-pivot model.
//
// The parent's rectangle (the whole 1080 x 1920 canvas at the root) is the reference. The anchors
// are fractions of it; the element's size is the anchors' span plus sizeDelta; its pivot point sits
// at the pivot-weighted point between the anchors, moved by anchoredPosition. Scale and rotation
// are the object's own Transform (localScale, localRotation), about the pivot, so the generic
// tweens of the Transform work on interface elements too. All units are canvas units, y up.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/affine2.h"

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  // An extra scale controls apply to show their state (a pressed button shrinks a little). Kept
  // apart from localScale so a scale tween and the pressed look never fight.
  float feedbackScale = 1;

  // A new interface object under `parent` (nullptr: a root of the scene), with its RectTransform.
  static RectTransform& Create(std::string name, GameObject* parent = nullptr);
  static RectTransform* Of(const GameObject* object);

  Vec3& localScale() const;
  float& localRotation() const;
  // The nearest ancestor with a RectTransform, or nullptr at the root of an interface tree.
  RectTransform* parentRect() const;

  // The element's rectangle in its own space: the pivot at the origin, before scale and rotation.
  Rect rect() const;
  Vec2 size() const { return {rect().w, rect().h}; }
  // The same, for a given parent rectangle (the canvas walk passes it down instead of walking up).
  Rect RectIn(const Rect& parentRect) const;
  // Own space -> parent space, for a given parent rectangle (in the parent's own space).
  Affine2 LocalMatrixIn(const Rect& parentRect) const;

  // Own space -> canvas units.
  Affine2 LocalToCanvas() const;
  Vec2 CanvasToLocal(Vec2 canvasPoint) const;
  bool ContainsCanvasPoint(Vec2 canvasPoint) const;
  // The canvas-space bounds of the four corners (the exact rectangle when nothing is rotated).
  Rect canvasRect() const;
  Vec2 canvasCenter() const;

  // Layout helpers.
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetSize(Vec2 size);  // both axes, whatever the anchors
  // Stretches over the parent with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Fixed size, anchored and pivoted at the same point of the parent (e.g. {0.5, 1}: top centre).
  void Place(Vec2 anchor, Vec2 position, Vec2 size);

 private:
  Rect ParentRect() const;  // the parent's own rectangle, or the canvas
  Affine2 ParentToCanvas() const;

  // parentRect(), kept while the trees keep their shape (a rect is asked for every frame).
  mutable RectTransform* _parentRect = nullptr;
  mutable uint64_t _parentRectVersion = 0;
};
