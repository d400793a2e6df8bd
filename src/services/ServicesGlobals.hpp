#pragma once
// The platform services' singletons `rewardHelper`, `gameCircle` and `facebook`, in one context
// object. loadServices() makes them as the start-up loads their modules: after the build settings
// are final (the leaderboard ids) and after the app delegate's setup (the social defaults).
#include <memory>

#include "services/Facebook.hpp"
#include "services/GameCircle.hpp"
#include "services/RewardHelper.hpp"
#include "services/SocialSettings.hpp"

namespace services {

struct ServicesGlobals {
  std::shared_ptr<RewardHelper> rewardHelper;
  std::shared_ptr<GameCircle> gameCircle;
  std::shared_ptr<Facebook> facebook;
};

// The social settings come from the environment unless given (tests give their own).
void loadServices();
void loadServices(const SocialSettings& settings);

// Loaded on first use when loadServices() has not run.
RewardHelper& rewardHelper();
GameCircle& gameCircle();
Facebook& facebook();

// Drops the singletons (tests).
void resetServicesGlobals();

}  // namespace services
