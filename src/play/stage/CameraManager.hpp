#pragma once
// The camera that the board, HUD, control and tutorial layers share (`cameraManager`), and its
// shake when a bomb explodes: a random offset of up to 5 units every 0.05 s for a second. The
// background layer has no camera, so the backgrounds stay still.
#include <memory>
#include <vector>

#include "eng/gfx/Camera.hpp"
#include "fl/display/ActionScope.hpp"
#include "fl/display/Layer.hpp"
#include "play/PlayContext.hpp"

namespace play {

inline constexpr double SHAKE_SECONDS = 1;
inline constexpr double SHAKE_STEP_SECONDS = 0.05;
inline constexpr int SHAKE_OFFSET = 5;

class CameraManager {
 public:
  // A new camera on every given layer, at (0, 0).
  void init(const std::vector<std::shared_ptr<fl::Layer>>& layers);
  // Shakes at once; each shake schedules its own end a second later.
  void shake();
  void unShake();
  void destroy();

  std::shared_ptr<eng::Camera> camera;
  bool shaking = false;

 private:
  void shakeStep();
  fl::ActionScope scope_{playScope};
  std::shared_ptr<eng::Timer> animShake_;
};

CameraManager& cameraManager();

}  // namespace play
