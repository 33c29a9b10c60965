// SceneManager: scenes registered by name, loaded in place of the current one.
//
// LoadScene takes effect at the safe point of the current frame; LoadSceneAsync on a later frame's.
// Loading destroys every object of the current scene (OnDisable, OnDestroy) except those kept by
// DontDestroyOnLoad, builds the new one, then raises sceneLoaded.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/event.h"
#include "platform/core/scene.h"

class AsyncOperation {
 public:
  bool isDone() const { return _done; }
  float progress() const { return _done ? 1.0f : 0.9f * _progress; }
  // When false, the load waits at 90 % until it is set again.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  bool _done = false;
  float _progress = 0;
  long _readyFrame = 0;
};

class SceneManager {
 public:
  void Register(const std::string& name, SceneBuilder builder);
  bool Has(const std::string& name) const { return _builders.count(name) != 0; }

  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  Scene& activeScene() { return *_active; }
  Scene& persistentScene() { return *_persistent; }
  // Where new root objects go: the scene being built, else the active one.
  Scene& creationScene() { return _building ? *_building : *_active; }

  Event<const std::string&> sceneLoaded;

  // Frame loop: performs a due load. Returns true when a scene was loaded.
  bool PerformPendingLoad();
  void UnloadAll();

 private:
  void Load(const std::string& name);

  std::map<std::string, SceneBuilder> _builders;
  std::unique_ptr<Scene> _active = std::make_unique<Scene>("");
  std::unique_ptr<Scene> _persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  Scene* _building = nullptr;
  std::string _pending;
  std::shared_ptr<AsyncOperation> _pendingAsync;
};
