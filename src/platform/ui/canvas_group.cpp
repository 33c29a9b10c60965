/*
 * Works out opacity and touch rules for an element by walking from the object itself up its
 * parents and combining the groups met there. The queries taking an object repeat that walk on
 * each call; CollectAbove stores the groups once for repeated questions.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"

namespace {
// A null object visits nothing, so the queries built on this return 1 or true.
template <class F>
void ForEachGroupAbove(const GameObject* object, F&& fn) {
  for (const GameObject* o = object; o; o = o->parent())
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) fn(*g);
}
}  // namespace

void CanvasGroup::SetVisible(bool visible) {
  alpha = visible ? 1.0f : 0.0f;
  interactable = visible;
  blocksRaycasts = visible;
}

float CanvasGroup::AlphaAt(const GameObject* object) {
  float a = 1;
  ForEachGroupAbove(object, [&a](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
  bool yes = true;
  ForEachGroupAbove(object, [&yes](const CanvasGroup& g) { yes = yes && g.interactable; });
  return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
  bool yes = true;
  ForEachGroupAbove(object, [&yes](const CanvasGroup& g) { yes = yes && g.blocksRaycasts; });
  return yes;
}

void CanvasGroup::CollectAbove(const GameObject* object, std::vector<const CanvasGroup*>& out) {
  out.clear();
  for (const GameObject* o = object; o; o = o->parent())
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>()) out.push_back(g);
}

bool CanvasGroup::InteractableAt(const std::vector<const CanvasGroup*>& groups) {
  // enabled() is read here, so switching a group on or off needs no new list.
  for (const CanvasGroup* g : groups)
    if (g->enabled() && !g->interactable) return false;
  return true;
}
