/*
 * Keeps the first live instance as the shared one; only that one clears it again.
 */
#include "presentation/emojis_manager.h"

#include "platform/core/game_object.h"

void EmojisManager::Awake() {
  if (Instance && Instance.get() != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  Instance = this;
}

void EmojisManager::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}
