#include "app/scenes/scenes.h"
#include "platform/core/game_object.h"

namespace scenes {
void BuildMenu() { GameObject::Create("Menu"); }
}  // namespace scenes
