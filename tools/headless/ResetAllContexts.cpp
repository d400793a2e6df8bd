#include "ResetAllContexts.hpp"

#include "base/BaseGlobals.hpp"
#include "effects/EffectsContext.hpp"
#include "eng/audio/SoundSystem.hpp"
#include "eng/core/ActivityEvents.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/input/Input.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/display/SceneAnimation.hpp"
#include "fl/event/EventDispatcher.hpp"
#include "fl/gui/ButtonSound.hpp"
#include "fl/manager/FocusManager.hpp"
#include "fl/manager/LayoutManager.hpp"
#include "fl/manager/SceneManager.hpp"
#include "fl/manager/ThemeManager.hpp"
#include "fl/util/Logger.hpp"
#include "flx/manager/ShaderManager.hpp"
#include "flx/manager/SoundManager.hpp"
#include "host/DesktopBridges.hpp"
#include "play/PlayContext.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/ShellGlobals.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/AtlasRegistry.hpp"

namespace vantor {

void resetAllContexts() {
  // The scenes first: closing the play scene ends its game through the play objects, and what it
  // makes on the way goes with the game layers below.
  fl::SceneManager::reset();
  fl::FocusManager::reset();
  fl::SceneAnimation::setDefaultSecond(fl::SceneAnimation::DEFAULT_SECOND);
  fl::ButtonSound::setPlayer(nullptr);

  // The game layers, top first (the screens keep no run-wide state): play uses effects and
  // services; then the framework extensions' sound and shader caches, which hold engine sounds and
  // textures.
  play::resetPlayContext();
  services::resetServicesGlobals();
  resetEffectsContext();
  fl::resetSoundManager();
  fl::resetShaderManager();

  // The engine once nothing above holds its layers or actions; the input hooks into the fresh
  // engine's steps, and the framework's input manager listens to that input. The sound system
  // stops and forgets the device opener: a caller that records sound, or opens a device, sets
  // that up again after the reset.
  eng::Display::reset();
  eng::Engine::reset();
  eng::Input::reset();
  eng::activityEvents().clear();
  eng::SoundSystem::shutdown();
  eng::SoundSystem::setDeviceOpener(nullptr);

  // Then the textures and atlases, the framework, the shell (its notification queue, swipe trackers
  // and expansion check with it), the host bridges the shell calls, and the base.
  shell::resetAtlasRegistry();
  shell::resetAssetCatalogue();
  fl::resetFlContext();
  fl::EventDispatcher::clearEventCache();
  fl::LayoutManager::reset();
  fl::ThemeManager::reset();
  fl::Logger::reset();

  shell::resetShellGlobals();
  host::setBridges(host::makeDesktopBridges({}));
  base::resetBaseGlobals();
}

}  // namespace vantor
