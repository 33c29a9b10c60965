#include "app/scenes/scene_advance.h"
#include "app/scenes/scenes.h"
#include "platform/core/game_object.h"

namespace scenes {
void BuildSplash() {
  auto& advance = GameObject::Create("Splash")->AddComponent<SceneAdvance>();
  advance.nextScene = kLoading;
  advance.delay = 1.5f;
}
}  // namespace scenes
