#pragma once
// The camera that the board, HUD, control and tutorial layers share, and its shake on a bomb.
#include <memory>
#include <vector>

#include "fl/display/Layer.hpp"

namespace play {

class CameraManager {
 public:
  void init(const std::vector<std::shared_ptr<fl::Layer>>& layers);
  void shake();
  void destroy();
};

CameraManager& cameraManager();

}  // namespace play
