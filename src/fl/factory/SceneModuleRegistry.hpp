#pragma once
// Scene modules by their path names ("scripts/menu-scene"): each name maps to a factory, so every
// opening gets a fresh module instance with its members at their initial values.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "fl/display/SceneModule.hpp"

namespace fl {

class SceneModuleRegistry {
 public:
  using Factory = std::function<std::shared_ptr<SceneModule>()>;

  // Replaces any factory of that name.
  void add(std::string name, Factory factory);
  template <typename T>
  void add(std::string name) {
    add(std::move(name), [] { return std::make_shared<T>(); });
  }
  bool remove(std::string_view name);
  bool has(std::string_view name) const;
  // A fresh instance; ProgrammingError when no module has that name.
  std::shared_ptr<SceneModule> create(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace fl
