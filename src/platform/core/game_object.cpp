/*
 * Keeps the object trees and passes activation changes down to the components. An object is owned
 * by its parent's child list or by its scene's root list, and a move takes that owning pointer out
 * of one list and puts it into another. Destroy only queues; the components' final hooks run from
 * DestroyTree, at the latest in the destructor.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* o = owned.get();
  ShapeChanged();
  if (parent) {
    o->_parent = parent;
    o->_scene = parent->_scene;
    parent->_children.push_back(std::move(owned));
  } else {
    Scene& scene = App::Get().scenes().creationScene();
    o->_scene = &scene;
    scene.AddRoot(std::move(owned));
  }
  return o;
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->_destroyPending) return;
  // Makes a second request do nothing, so the object is queued once.
  object->_destroyPending = true;
  App::Get()._destroyObjects.emplace_back(object);
}

void GameObject::Destroy(Component* component) {
  if (!component || component->_destroyed) return;
  App::Get()._destroyComponents.emplace_back(component);
}

// A child is never moved alone: the walk goes up to its root and the whole tree moves to the
// persistent scene.
void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->_parent) object = object->_parent;
  SceneManager& sm = App::Get().scenes();
  if (object->_scene == &sm.persistentScene()) return;
  std::unique_ptr<GameObject> owned = object->_scene->RemoveRoot(object);
  if (!owned) return;
  sm.persistentScene().AddRoot(std::move(owned));
  object->SetSceneRecursive(&sm.persistentScene());
}

namespace {
// Depth first, the object before its children. An inactive object hides its whole subtree from the
// search.
GameObject* FindIn(GameObject* o, std::string_view name) {
  if (!o->activeInHierarchy()) return nullptr;
  if (o->name() == name) return o;
  for (size_t i = 0; i < o->childCount(); ++i)
    if (GameObject* f = FindIn(o->child(i), name)) return f;
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  SceneManager& sm = App::Get().scenes();
  // The active scene comes first, so its object wins over a persistent one of the same name.
  for (Scene* s : {&sm.activeScene(), &sm.persistentScene()})
    for (size_t i = 0; i < s->rootCount(); ++i)
      if (GameObject* f = FindIn(s->root(i), name)) return f;
  return nullptr;
}

// The body runs before the members are freed, so the hooks still find the children and components
// in place. Each child's destructor walks its subtree again, where DestroyNow returns at once.
GameObject::~GameObject() { DestroyTree(); }

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (!o->_activeSelf) return false;
  return true;
}

bool GameObject::RunsWhilePaused() const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (o->_runsWhilePaused) return true;
  return false;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  // Needed for the whole subtree; under an inactive ancestor the components find nothing to
  // change.
  RefreshTree();
}

void GameObject::RefreshTree() {
  ForEachInTree([](GameObject& o) {
    // Indexed, with the size read at every step: a hook may add a component, which can move the
    // vector's storage.
    for (size_t i = 0; i < o._components.size(); ++i) o._components[i]->RefreshActivation();
  });
}

// Inactive children are found too. For "a/b/c" the head is "a" and the rest "b/c"; if the first
// child named "a" does not lead to "b/c", the next "a" is tried.
GameObject* GameObject::FindChild(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (const auto& c : _children) {
    if (c->_name != head) continue;
    if (slash == std::string_view::npos) return c.get();
    if (GameObject* f = c->FindChild(path.substr(slash + 1))) return f;
  }
  return nullptr;
}

// Hands ownership to the caller, who must store it or the object dies. _scene stays set, which
// SetParent relies on when it makes the object a root.
std::unique_ptr<GameObject> GameObject::Detach() {
  ShapeChanged();
  if (_parent) {
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return owned;
  }
  return _scene ? _scene->RemoveRoot(this) : nullptr;
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == _parent) return;
  for (GameObject* p = parent; p; p = p->_parent)
    if (p == this) return;  // would make a cycle
  // Taken before Detach, which cuts the link to the ancestors. Hooks run only if the move changes
  // the answer.
  const bool wasActive = activeInHierarchy();
  std::unique_ptr<GameObject> owned = Detach();
  if (!owned) return;
  ShapeChanged();
  if (parent) {
    _parent = parent;
    parent->_children.push_back(std::move(owned));
    SetSceneRecursive(parent->_scene);
  } else {
    _scene->AddRoot(std::move(owned));
  }
  if (wasActive != activeInHierarchy()) RefreshTree();
}

int GameObject::siblingIndex() const {
  if (_parent) {
    for (size_t i = 0; i < _parent->_children.size(); ++i)
      if (_parent->_children[i].get() == this) return static_cast<int>(i);
    return -1;
  }
  if (_scene)
    for (size_t i = 0; i < _scene->rootCount(); ++i)
      if (_scene->root(i) == this) return static_cast<int>(i);
  return -1;
}

// The index counts positions after the object has been taken out: moving A to 2 in A B C D leaves
// B C D, then gives B C A D.
void GameObject::SetSiblingIndex(int index) {
  ShapeChanged();
  if (_parent) {
    auto& siblings = _parent->_children;
    int from = siblingIndex();
    if (from < 0) return;
    std::unique_ptr<GameObject> owned = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(owned));
  } else if (_scene) {
    std::unique_ptr<GameObject> owned = _scene->RemoveRoot(this);
    if (owned) _scene->AddRoot(std::move(owned), index);
  }
}

// Among children the clamp turns this huge index into the end position.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t hooks) {
  Component* raw = c.get();
  // Set before anything else, because the hooks and the refresh below reach the object through it.
  raw->_gameObject = this;
  _components.push_back(std::move(c));
  ComponentsChanged();
  App& app = App::Get();
  app.Register(raw, hooks);
  if (app._constructionDepth > 0) {
    // Makes RefreshActivation return early, even if the object is activated meanwhile.
    raw->_pending = true;
    app._constructing.push_back(raw);
  } else {
    // On an active object Awake and OnEnable run here, before AddComponent returns, so fields set
    // afterwards come too late for them.
    raw->RefreshActivation();
  }
}

// Parents go before their children. Repeating it is harmless, since DestroyNow ignores a destroyed
// component.
void GameObject::DestroyTree() {
  ForEachInTree([](GameObject& o) {
    for (size_t i = 0; i < o._components.size(); ++i) o._components[i]->DestroyNow();
  });
}

void GameObject::SetSceneRecursive(Scene* scene) {
  ForEachInTree([scene](GameObject& o) { o._scene = scene; });
}

Construction::Construction() { ++App::Get()._constructionDepth; }

Construction::~Construction() {
  App& app = App::Get();
  // With two nested scopes the inner one takes the depth from 2 to 1 and flushes nothing; the
  // outer one reaches 0 and does.
  if (--app._constructionDepth == 0) app.FlushConstruction();
}
