#pragma once
// What the expansion-file loader needs of the splash scene, which implements it.
#include <memory>

#include "fl/display/Layer.hpp"

namespace shell {

class ApkExpansionSplash {
 public:
  virtual ~ApkExpansionSplash() = default;
  // Shows a fresh splash sprite for the time of the check and answers the splash layer.
  virtual std::shared_ptr<fl::Layer> prepareBgForApkExpansionCheck() = 0;
};

}  // namespace shell
