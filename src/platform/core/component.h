// Component: behaviour attached to a GameObject, called by the frame loop.
//
// Lifecycle, in order:
//   Awake      once, when the object is first active in the hierarchy (for objects built by a scene
//              builder or inside a Construction scope: after the builder has set the fields)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before its first Update
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when destroyed (only if it had awoken)
// Deactivating the object (not just disabling the component) also stops the component's routines.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/object.h"
#include "platform/core/routine.h"

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Routines die with the component, and when its object is deactivated.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Hooks, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // The per-frame hooks a component type overrides: the frame loop calls only those. A hook it
  // cannot see (declared private) counts as overridden.
  enum Hook : uint8_t { kUpdateHook = 1, kLateUpdateHook = 2 };
  template <class T>
  static constexpr uint8_t HooksOf() {
    uint8_t hooks = 0;
    if constexpr (requires { &T::Update; }) {
      if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdateHook;
    } else {
      hooks |= kUpdateHook;
    }
    if constexpr (requires { &T::LateUpdate; }) {
      if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kLateUpdateHook;
    } else {
      hooks |= kLateUpdateHook;
    }
    return hooks;
  }

 private:
  friend class GameObject;
  friend class App;

  // Moves the component towards "active and enabled" or away from it, calling the hooks.
  void RefreshActivation();
  void DestroyNow();
  void SetEnableCalled(bool called);

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _pending = false;   // built inside a Construction scope: hooks wait for its end
  bool _awoken = false;
  bool _enableCalled = false;  // OnEnable called and OnDisable not since (the App keeps a copy)
  bool _destroyed = false;
  size_t _registryIndex = 0;
};

// Component::GetComponent is defined beside GameObject; bring it along so every user links.
#include "platform/core/game_object.h"  // IWYU pragma: export
