// Surface: says which theme role an element is filled with, so what is drawn on it (a label, an
// icon) knows its background and a check can compute contrast from the theme's colours. The kit
// puts one on every panel, card, row and button face it makes.
#pragma once

#include "app/kit/theme.h"
#include "platform/core/component.h"

class GameObject;

namespace scenes {

class Surface : public Component {
 public:
  Role fill = Role::clear;

  // The fill of the nearest surface at or above `object` that is not clear (paper when none is).
  static Role Behind(const GameObject& object);
};

}  // namespace scenes
