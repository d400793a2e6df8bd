/*
 * Holds the three service singletons in one function-local static that is filled on demand and
 * emptied by assigning a fresh object.
 */
#include "services/ServicesGlobals.hpp"

namespace services {

namespace {
ServicesGlobals& instance() {
  static ServicesGlobals globals;
  return globals;
}

ServicesGlobals& loaded() {
  auto& g = instance();
  // loadServices sets rewardHelper last, so its presence shows that the other two are set as well.
  if (!g.rewardHelper) loadServices();
  return g;
}
}  // namespace

void loadServices() {
  loadServices(socialSettingsFromEnvironment());
}

void loadServices(const SocialSettings& settings) {
  auto& g = instance();
  g.gameCircle = GameCircle::load();
  g.facebook = Facebook::load(settings);
  g.rewardHelper = std::make_shared<RewardHelper>();
}

RewardHelper& rewardHelper() {
  return *loaded().rewardHelper;
}

GameCircle& gameCircle() {
  return *loaded().gameCircle;
}

Facebook& facebook() {
  return *loaded().facebook;
}

void resetServicesGlobals() {
  instance() = ServicesGlobals{};
}

}  // namespace services
