#pragma once
// The record the reward scene opens with (SceneOpenParams::data, a
// std::shared_ptr<RewardSceneParams>): the offers to show first. Without them the scene asks the
// reward helper itself.
#include <optional>
#include <string>
#include <vector>

#include "services/RewardRecord.hpp"

namespace services {

struct RewardSceneParams {
  std::optional<std::vector<RewardRecord>> rewards;
  std::string animation;  // "popIn"; opening never animates
};

}  // namespace services
