#pragma once
// The leaderboards and cloud saves (`gameCircle`): one leaderboard per mode and the answer to the
// cloud-save conflicts, through the iOS or the Android bridge. Off iOS and Android every operation
// does nothing.
#include <memory>
#include <optional>
#include <string>

#include "shell/save/WhispersyncResolver.hpp"

namespace host {
class AmazonGameCircleBridge;
}

namespace services {

class GameCircle : public std::enable_shared_from_this<GameCircle> {
 public:
  // The leaderboard ids of the current game, as registered with the service.
  static std::shared_ptr<GameCircle> load();

  // The conflict event: the four values go unchanged to GameData::handleGameDataConflicts.
  static void onWhispersyncConflicts(const shell::WhispersyncMap& map, const std::string& key,
                                     const std::string& localValue, const std::string& cloudValue);

  // Registers the conflict listener with the bridge and installs the conflict answer in GameData.
  void init();
  void showLogin();
  void showLeaderboards();
  // No id: the default board.
  void submitScore(const std::optional<std::string>& leaderboardId, long long score);
  // useLocalValue true keeps the device's copy, false the cloud's; the bridge's result (absent off
  // mobile).
  std::optional<bool> resolveWhispersyncConflict(const shell::WhispersyncMap& map,
                                                 const std::string& key, bool useLocalValue);

  // The menu's one-time sign-in prompt: due on Android devices that are not Amazon devices until
  // it has been offered once. When due, it is marked as offered (and the state saved) at once.
  bool takeSignInPrompt();

  std::string LEADERBOARD_ID_ARCADE;
  std::string LEADERBOARD_ID_SCORE;
  std::string LEADERBOARD_ID_ZEN;
  std::string LEADERBOARD_ID;  // the arcade board

 private:
  // The bridge of this system; null off mobile.
  host::AmazonGameCircleBridge* bridge() const;
};

}  // namespace services
