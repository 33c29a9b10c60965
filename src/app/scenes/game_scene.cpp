#include "app/scenes/scene_advance.h"
#include "app/scenes/scenes.h"
#include "platform/core/game_object.h"

namespace scenes {
void BuildGame() {
  auto& advance = GameObject::Create("Game")->AddComponent<SceneAdvance>();
  advance.nextScene = kMenu;
  advance.delay = 3.0f;
}
}  // namespace scenes
