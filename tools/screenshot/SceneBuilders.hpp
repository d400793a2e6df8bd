#pragma once
// The scenes the screenshot tool can show, by name. A builder sets the scene up in a freshly
// booted world (the clock at 0) and returns what must stay alive while it runs; adding a scene
// is one entry in the table.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "HeadlessWorld.hpp"

namespace vantor {

using SceneBuilder = std::function<std::shared_ptr<void>(HeadlessWorld&)>;

const std::map<std::string, SceneBuilder>& sceneBuilders();

}  // namespace vantor
