/*
 * Keeps a scene's root objects in an ordered, owning list; adding takes ownership, removing hands
 * it back, and both report the change of shape through GameObject.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/game_object.h"

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() { DestroyAll(); }

void Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
  object->_scene = this;
  GameObject::ShapeChanged();
  if (index < 0 || index >= static_cast<int>(_roots.size())) {
    _roots.push_back(std::move(object));
  } else {
    _roots.insert(_roots.begin() + index, std::move(object));
  }
}

// Null means the object is no root of this scene, and nothing has changed.
std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* object) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [object](const auto& r) { return r.get() == object; });
  if (it == _roots.end()) return nullptr;
  GameObject::ShapeChanged();
  std::unique_ptr<GameObject> owned = std::move(*it);
  _roots.erase(it);
  return owned;
}

void Scene::DestroyAll() {
  // Hooks first, while every object of the scene still exists; then free.
  for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->DestroyTree();
  std::vector<std::unique_ptr<GameObject>> roots;
  // The list is emptied before anything is freed, so a destructor that looks at the scene finds no
  // half-destroyed roots.
  roots.swap(_roots);
  roots.clear();
}
