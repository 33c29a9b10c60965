// GameObject: a named node of a scene, with an active flag, a parent and children, a transform and
// components. It owns its children and its components.
#pragma once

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
    Attach(std::move(owned));
    return c;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) return t;
    return nullptr;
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

  explicit GameObject(std::string name) : _name(std::move(name)) {}
  void Attach(std::unique_ptr<Component> c);
  void RefreshTree();  // after an activation change of this object or an ancestor
  std::unique_ptr<GameObject> Detach();
  void DestroyTree();  // OnDisable / OnDestroy of every component below, then frees nothing
  void SetSceneRecursive(Scene* scene);

  std::string _name;
  bool _activeSelf = true;
  bool _destroyPending = false;
  GameObject* _parent = nullptr;
  Scene* _scene = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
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
