#pragma once
// The named close transitions. Each takes (current scene, next scene or none, params) and gives an
// animation, not yet played, that ends when the transition is over. Timed steps take the default
// ease.
#include <memory>
#include <string_view>

#include "fl/display/Animation.hpp"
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
Animation::Ptr changeNow(Scenes current, Scenes next, const SceneCloseParams& p);
Animation::Ptr popIn(Scenes current, Scenes next, const SceneCloseParams& p);
Animation::Ptr popOut(Scenes current, Scenes next, const SceneCloseParams& p);
Animation::Ptr fade(Scenes current, Scenes next, const SceneCloseParams& p);
Animation::Ptr crossFade(Scenes current, Scenes next, const SceneCloseParams& p);
Animation::Ptr slideToTop(Scenes current, Scenes next, const SceneCloseParams& p);
Animation::Ptr slideToBottom(Scenes current, Scenes next, const SceneCloseParams& p);
Animation::Ptr slideToLeft(Scenes current, Scenes next, const SceneCloseParams& p);
Animation::Ptr slideToRight(Scenes current, Scenes next, const SceneCloseParams& p);

// The scene's child named "SceneAnimationPopUpLayer" goes transparent; nothing for none.
void removeDimmedLayer(const std::shared_ptr<Scene>& scene);

}  // namespace fl::SceneAnimation
