/*
 * Maps names to factories and runs the factory anew on each create, so no module instance is kept
 * here.
 */
#include "fl/factory/SceneModuleRegistry.hpp"

#include "fl/lang/ProgrammingError.hpp"

namespace fl {

void SceneModuleRegistry::add(std::string name, Factory factory) {
  factories_[std::move(name)] = std::move(factory);
}

bool SceneModuleRegistry::remove(std::string_view name) {
  auto it = factories_.find(name);
  if (it == factories_.end()) return false;
  factories_.erase(it);
  return true;
}

bool SceneModuleRegistry::has(std::string_view name) const {
  return factories_.find(name) != factories_.end();
}

std::shared_ptr<SceneModule> SceneModuleRegistry::create(std::string_view name) const {
  auto it = factories_.find(name);
  // An empty factory can be added, so has() may be true for a name that still throws here.
  if (it == factories_.end() || !it->second)
    throw ProgrammingError("module '" + std::string(name) + "' not found");
  auto module = it->second();
  // SceneFactory dereferences the result unchecked, so a null module must stop here.
  if (!module) throw ProgrammingError("module '" + std::string(name) + "' made nothing");
  return module;
}

}  // namespace fl
