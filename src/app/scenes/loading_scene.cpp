#include "app/scenes/scene_advance.h"
#include "app/scenes/scenes.h"
#include "platform/core/game_object.h"

namespace scenes {
void BuildLoading() {
  auto& advance = GameObject::Create("Loading")->AddComponent<SceneAdvance>();
  advance.nextScene = kMenu;
  advance.delay = 1.0f;
  advance.async = true;
}
}  // namespace scenes
