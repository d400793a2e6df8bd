/*
 * Forwards leaderboard and cloud-save calls to the bridge of the running system, which is looked
 * up again for each call. A cloud-save conflict makes a round trip: the bridge reports it to
 * GameData, and GameData's answer returns through the function that init installs, to
 * resolveWhispersyncConflict and the bridge. init must therefore run before conflicts can be
 * handled. The sign-in prompt does not use the bridge, just a flag in the saved state.
 */
#include "services/GameCircle.hpp"

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "host/Bridges.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

namespace services {

std::shared_ptr<GameCircle> GameCircle::load() {
  auto gc = std::make_shared<GameCircle>();
  // The prefix is fixed at load: the slider engine gives "dv_lb_arcade", the other "tm_lb_arcade".
  // A later change of the build settings does not reach these ids.
  const std::string game = base::isSliderEngine() ? "dv" : "tm";
  gc->LEADERBOARD_ID_ARCADE = game + "_lb_arcade";
  gc->LEADERBOARD_ID_SCORE = game + "_lb_score";
  gc->LEADERBOARD_ID_ZEN = game + "_lb_zen";
  gc->LEADERBOARD_ID = gc->LEADERBOARD_ID_ARCADE;
  return gc;
}

// Null also when the system's bridge is not installed, so callers test the result.
host::AmazonGameCircleBridge* GameCircle::bridge() const {
  auto& b = host::bridges();
  if (base::WLP::isiOS()) return b.gameCircleIOS.get();
  if (base::WLP::isAndroid()) return b.gameCircle.get();
  return nullptr;
}

void GameCircle::onWhispersyncConflicts(const shell::WhispersyncMap& map, const std::string& key,
                                        const std::string& localValue,
                                        const std::string& cloudValue) {
  shell::GameData::handleGameDataConflicts(map, key, localValue, cloudValue);
}

void GameCircle::init() {
  auto* b = bridge();
  if (!b) return;
  b->setWhispersyncConflictsListener(&GameCircle::onWhispersyncConflicts);
  // GameData keeps the function below, and a strong pointer there would keep this object alive.
  // Once the object is gone, the answer to a conflict is dropped.
  std::weak_ptr<GameCircle> self = weak_from_this();
  shell::GameData::setResolveWhispersyncConflict(
      [self](const shell::WhispersyncMap& map, const std::string& key, bool useLocal) {
        if (auto gc = self.lock()) gc->resolveWhispersyncConflict(map, key, useLocal);
      });
}

void GameCircle::showLogin() {
  if (auto* b = bridge()) b->showLogin();
}

void GameCircle::showLeaderboards() {
  if (auto* b = bridge()) b->showLeaderboards();
}

void GameCircle::submitScore(const std::optional<std::string>& leaderboardId, long long score) {
  if (auto* b = bridge()) b->submitScore(leaderboardId.value_or(LEADERBOARD_ID), score);
}

std::optional<bool> GameCircle::resolveWhispersyncConflict(const shell::WhispersyncMap& map,
                                                           const std::string& key,
                                                           bool useLocalValue) {
  auto* b = bridge();
  if (!b) return std::nullopt;
  return b->resolveWhispersyncConflict(map, key, useLocalValue);
}

bool GameCircle::takeSignInPrompt() {
  if (!base::WLP::isAndroid() || base::WLP::isAmazonDevice() ||
      shell::isStateSet("showedGameCircleDialog")) {
    return false;
  }
  // Marked before the caller has shown anything, so asking uses the prompt up: a second call
  // answers false even if no dialog appeared.
  shell::savedState().set("showedGameCircleDialog", true);
  shell::GameData::saveState(shell::savedState());
  return true;
}

}  // namespace services
