#pragma once
// Opening a dialog, help or reward scene over the current one the way the game flow does: the
// "popIn" animation stored, the scene's record as data, and the opened scene kept in its
// gameScenes() entry (left as it was when the scene manager refuses).
#include <any>
#include <memory>
#include <string>

#include "fl/display/Scene.hpp"
#include "shell/app/SceneCloseHandlers.hpp"

namespace play {

std::shared_ptr<fl::Scene> popInScene(const char* name, std::any data,
                                      std::weak_ptr<fl::Scene>& entry);

// A dialog record of that kind and title, opened with "popIn".
std::shared_ptr<shell::DialogParams> popInDialog(std::string dialogId, std::string title);

}  // namespace play
