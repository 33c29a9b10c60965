// CanvasGroup: opacity and touch rules for a whole subtree of the interface.
//
// alpha multiplies down the tree (a group at 0.5 inside one at 0.5 shows its elements at 0.25).
// interactable and blocksRaycasts are inherited: one group that says false anywhere above an
// element decides for it. A group with blocksRaycasts false lets touches through to whatever lies
// beneath; a transparent group that still blocks keeps catching them; a group that is not
// interactable still catches touches but its controls ignore them.
#pragma once

#include <vector>

#include "platform/core/component.h"

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Sets all three at once: the usual "show and accept touches" / "hide and let them through".
  void SetVisible(bool visible);

  // The product of the enabled groups' alphas from `object` up to the root.
  static float AlphaAt(const GameObject* object);
  static bool InteractableAt(const GameObject* object);
  static bool BlocksRaycastsAt(const GameObject* object);

  // The groups on `object` and above it, nearest first, enabled or not: a list worth keeping while
  // GameObject::shapeVersion() stays the same, and read with the At functions below.
  static void CollectAbove(const GameObject* object, std::vector<const CanvasGroup*>& out);
  static bool InteractableAt(const std::vector<const CanvasGroup*>& groups);
};
