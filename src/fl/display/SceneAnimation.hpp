#pragma once
// The named close transitions. Each takes (current scene, next scene or none, params) and gives an
// engine action, not yet started, that ends when the transition is over.
#include <memory>
#include <string_view>

#include "fl/display/Scene.hpp"
#include "fl/display/SceneParams.hpp"

namespace fl::SceneAnimation {

constexpr double DEFAULT_SECOND = 0.4;

// Changes the duration of every transition whose params give none.
void setDefaultSecond(double sec);
double defaultSecond();

// The transition of that name, or an empty function.
SceneTransition find(std::string_view name);

using Scenes = const std::shared_ptr<Scene>&;
std::shared_ptr<eng::Action> changeNow(Scenes current, Scenes next, const SceneCloseParams& p);
std::shared_ptr<eng::Action> popIn(Scenes current, Scenes next, const SceneCloseParams& p);
std::shared_ptr<eng::Action> popOut(Scenes current, Scenes next, const SceneCloseParams& p);
std::shared_ptr<eng::Action> fade(Scenes current, Scenes next, const SceneCloseParams& p);
std::shared_ptr<eng::Action> crossFade(Scenes current, Scenes next, const SceneCloseParams& p);
std::shared_ptr<eng::Action> slideToTop(Scenes current, Scenes next, const SceneCloseParams& p);
std::shared_ptr<eng::Action> slideToBottom(Scenes current, Scenes next, const SceneCloseParams& p);
std::shared_ptr<eng::Action> slideToLeft(Scenes current, Scenes next, const SceneCloseParams& p);
std::shared_ptr<eng::Action> slideToRight(Scenes current, Scenes next, const SceneCloseParams& p);

// The scene's child named "SceneAnimationPopUpLayer" goes transparent; nothing for none.
void removeDimmedLayer(const std::shared_ptr<Scene>& scene);

}  // namespace fl::SceneAnimation
