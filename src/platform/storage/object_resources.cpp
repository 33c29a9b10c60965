/*
 * Keeps named builders in one process-wide map and runs the matching one on each Instantiate; no
 * result is kept here between calls.
 */
#include "platform/storage/object_resources.h"

#include <map>

namespace {
std::map<std::string, ObjectResources::Builder, std::less<>>& Recipes() {
  static std::map<std::string, ObjectResources::Builder, std::less<>> recipes;
  return recipes;
}
}  // namespace

void ObjectResources::Register(std::string name, Builder builder) {
  Recipes()[std::move(name)] = std::move(builder);
}

bool ObjectResources::Has(std::string_view name) { return Recipes().contains(name); }

GameObject* ObjectResources::Instantiate(std::string_view name) {
  auto it = Recipes().find(name);
  // An empty builder counts as none, since calling it would throw.
  return it == Recipes().end() || !it->second ? nullptr : it->second();
}
