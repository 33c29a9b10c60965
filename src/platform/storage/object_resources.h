// ObjectResources: objects the app can create from its resources by name, the way an engine
// instantiates a stored object. A resource here is a recipe (a builder registered at start-up),
// since this engine has no stored scene objects. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class GameObject;

class ObjectResources {
 public:
  using Builder = std::function<GameObject*()>;

  // Registers (or replaces) the recipe for `name`.
  static void Register(std::string name, Builder builder);
  static bool Has(std::string_view name);
  // A new object made by the recipe, or nullptr when none is registered under `name`.
  static GameObject* Instantiate(std::string_view name);
};
