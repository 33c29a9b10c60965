/*
 * Load requests are only recorded here; PerformPendingLoad carries them out later, so the current
 * scene outlives the request itself. There is one pending slot, and a newer request replaces an
 * older one. An async request adds an operation, shared with the caller, that can hold the load
 * back and reports on it.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  _builders[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    Log::Error("LoadScene: no scene named '" + name + "'");
    return;
  }
  _pending = name;
  // Drops a waiting async request; its operation, if the caller still holds it, never becomes
  // done.
  _pendingAsync.reset();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Has(name)) {
    Log::Error("LoadSceneAsync: no scene named '" + name + "'");
    return op;  // never completes, like a load that cannot start
  }
  op->_readyFrame = Time::frameCount() + 1;
  _pending = name;
  _pendingAsync = op;
  return op;
}

bool SceneManager::PerformPendingLoad() {
  if (_pending.empty()) return false;
  if (_pendingAsync) {
    if (Time::frameCount() < _pendingAsync->_readyFrame) return false;
    _pendingAsync->_progress = 1;
    if (!_pendingAsync->allowSceneActivation) return false;
  }
  std::string name;
  // Both are emptied before loading, so a request made by the builder or a sceneLoaded listener
  // stays pending for a later call.
  name.swap(_pending);
  std::shared_ptr<AsyncOperation> op = std::move(_pendingAsync);
  Load(name);
  if (op) op->_done = true;
  return true;
}

void SceneManager::Load(const std::string& name) {
  _active->DestroyAll();
  _active = std::make_unique<Scene>(name);
  _building = _active.get();
  {
    Construction construction;
    _builders.at(name)(*_active);
    _building = nullptr;
  }
  if (sceneLoaded.HasListeners()) sceneLoaded.Raise(name);
}

void SceneManager::UnloadAll() {
  _pending.clear();
  _pendingAsync.reset();
  _active->DestroyAll();
  _persistent->DestroyAll();
}
