/*
 * Shakes the shared camera with a chain of timers: each step moves it to a random offset and
 * schedules the next, until a separate timer clears the flag and brings it back to the centre.
 * Both timers live in one scope, so closing the scope stops the shake.
 */
#include "play/stage/CameraManager.hpp"

#include "eng/core/Engine.hpp"
#include "play/PlayContext.hpp"

namespace play {

CameraManager& cameraManager() {
  return madeOnFirstUse(playContext().cameraManager);
}

void CameraManager::init(const std::vector<std::shared_ptr<fl::Layer>>& layers) {
  scope_.close();
  animShake_ = nullptr;
  camera = eng::Camera::make();
  for (const auto& l : layers)
    if (l) l->setCamera(camera);
  camera->setLoc(0, 0);
  shaking = false;
}

void CameraManager::shake() {
  if (!camera) return;
  shaking = true;
  shakeStep();
  scope_.after(SHAKE_SECONDS, [this] { unShake(); });
}

void CameraManager::shakeStep() {
  if (!shaking || !camera) return;
  // Dropping the pending step first keeps a second shake() from running two chains side by side.
  fl::ActionScope::cancel(animShake_);
  eng::Random& r = eng::Engine::get().cosmeticRandom();
  const int x = r.range(-SHAKE_OFFSET, SHAKE_OFFSET);
  const int y = r.range(-SHAKE_OFFSET, SHAKE_OFFSET);
  camera->setLoc(x, y);
  animShake_ = scope_.after(SHAKE_STEP_SECONDS, [this] {
    animShake_ = nullptr;
    shakeStep();
  });
}

void CameraManager::unShake() {
  shaking = false;
  fl::ActionScope::cancel(animShake_);
  if (camera) camera->setLoc(0, 0);
}

void CameraManager::destroy() {
  scope_.close();
  animShake_ = nullptr;
  shaking = false;
  camera = nullptr;
}

}  // namespace play
