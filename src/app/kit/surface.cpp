/*
 * Finds the role behind an element by climbing from the object itself through its parents,
 * skipping clear surfaces.
 */
#include "app/kit/surface.h"

#include "platform/core/game_object.h"

namespace scenes {

Role Surface::Behind(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    const Surface* s = o->GetComponent<Surface>();
    if (s && s->fill != Role::clear) return s->fill;
  }
  return Role::paper;
}

}  // namespace scenes
