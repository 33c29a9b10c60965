// Scene: the root objects of one loaded scene. Built by a builder registered under its name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();

  const std::string& name() const { return _name; }
  size_t rootCount() const { return _roots.size(); }
  GameObject* root(size_t i) const { return _roots[i].get(); }

 private:
  friend class GameObject;
  friend class SceneManager;

  void AddRoot(std::unique_ptr<GameObject> object, int index = -1);
  std::unique_ptr<GameObject> RemoveRoot(GameObject* object);
  void DestroyAll();

  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

using SceneBuilder = std::function<void(Scene&)>;
