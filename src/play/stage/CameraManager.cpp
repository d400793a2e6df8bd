// Placeholder until the camera shake is built.
#include "play/stage/CameraManager.hpp"

#include "play/PlayContext.hpp"

namespace play {

CameraManager& cameraManager() {
  auto& m = playContext().cameraManager;
  if (!m) m = std::make_shared<CameraManager>();
  return *m;
}

void CameraManager::init(const std::vector<std::shared_ptr<fl::Layer>>&) {}
void CameraManager::shake() {}
void CameraManager::destroy() {}

}  // namespace play
