// GameObject: a named node of a scene, with an active flag, a parent and children, a transform and
// components. It owns its children and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

class Scene;

class GameObject : public Object {
 public:
  // A new object under `parent`, or at the root of the scene being built (else the active scene).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Deferred to the frame's safe point (after the end-of-frame routines); children go too.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Keeps a root object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  // The first active object of that name in the loaded scenes, or nullptr.
  static GameObject* Find(std::string_view name);

  ~GameObject() override;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Transform transform{this};

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroyPending() const { return _destroyPending; }
  // Marks a subtree that keeps running while game time stands still (a pop-up over a paused
  // match): its components update, its routines and real-time tweens move. Inherited downwards.
  void SetRunsWhilePaused(bool runs) { _runsWhilePaused = runs; }
  bool RunsWhilePaused() const;

  GameObject* parent() const { return _parent; }
  size_t childCount() const { return _children.size(); }
  GameObject* child(size_t i) const { return _children[i].get(); }
  GameObject* FindChild(std::string_view path) const;  // "a/b/c", direct children first
  void SetParent(GameObject* parent);                  // nullptr: root of its scene
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Scene* scene() const { return _scene; }

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& c = *owned;
    Attach(std::move(owned), Component::HooksOf<T>());
    return c;
  }
  // The first live component that is a T. Answers are remembered until the component list
  // changes: the interface asks the same objects the same questions every frame, and a failing
  // dynamic_cast costs a string comparison per base class.
  template <class T>
  T* GetComponent() const {
    const void* key = &kLookupKey<std::remove_cv_t<T>>;
    for (const Lookup& l : _lookups)
      if (l.key == key) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) {
        found = t;
        break;
      }
    _lookups.push_back({key, const_cast<void*>(static_cast<const void*>(found))});
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : _children)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) out.push_back(t);
    for (const auto& ch : _children) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  size_t componentCount() const { return _components.size(); }

  // Counts every change of the trees' shape: an object made, moved, reordered or destroyed, a
  // component added or destroyed. What is derived from the shape alone (the nearest ancestor with
  // some component, the groups above an element) can be kept while this stays the same.
  static uint64_t shapeVersion() { return _shapeVersion; }
  Component* component(size_t i) const { return _components[i].get(); }

  // Calls fn(GameObject&) for this object and every descendant, parents first.
  template <class F>
  void ForEachInTree(F&& fn) {
    fn(*this);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInTree(fn);
  }

 private:
  friend class Scene;
  friend class SceneManager;
  friend class App;
  friend class Component;

  struct Lookup {
    const void* key;
    void* found;  // a T*, or nullptr: "no such component" is worth remembering too
  };
  template <class T>
  static inline const char kLookupKey = 0;  // one address per type

  explicit GameObject(std::string name) : _name(std::move(name)) {}
  // The component list changed (or a component in it was destroyed).
  void ComponentsChanged() const {
    _lookups.clear();
    ++_shapeVersion;
  }
  static void ShapeChanged() { ++_shapeVersion; }
  void Attach(std::unique_ptr<Component> c, uint8_t hooks);
  void RefreshTree();  // after an activation change of this object or an ancestor
  std::unique_ptr<GameObject> Detach();
  void DestroyTree();  // OnDisable / OnDestroy of every component below, then frees nothing
  void SetSceneRecursive(Scene* scene);

  std::string _name;
  bool _activeSelf = true;
  bool _destroyPending = false;
  bool _runsWhilePaused = false;
  GameObject* _parent = nullptr;
  Scene* _scene = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  mutable std::vector<Lookup> _lookups;
  static inline uint64_t _shapeVersion = 1;  // caches start at 0: never current
};

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

// Inside this scope, new components wait with Awake/OnEnable until the outermost scope ends, so
// whoever builds an object can set its fields first (what a scene file does for an engine).
class Construction {
 public:
  Construction();
  ~Construction();
  Construction(const Construction&) = delete;
  Construction& operator=(const Construction&) = delete;
};
