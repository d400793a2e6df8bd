#pragma once
// The reward offers (`rewardHelper`): the rating and social actions the player has not taken yet,
// read afresh from the saved flags and the social network's login at every call.
#include <optional>

#include "base/WLPList.hpp"
#include "services/RewardRecord.hpp"

namespace services {

class RewardHelper {
 public:
  static constexpr int REWARD_ID_LIKE_WILLOWLEAP = 1;
  static constexpr int REWARD_ID_RATE_APP = 2;
  static constexpr int REWARD_ID_FOLLOW_TWITTER = 3;
  static constexpr int REWARD_ID_CONNECT_FB = 4;
  static constexpr int REWARD_ID_SHARE_GOOGLE_PLUS = 5;  // reserved; never offered
  static constexpr int REWARD_ID_LIKE_APP = 6;

  // Sets the check counter to -1.
  void init() { checkCount = -1; }

  // In button order: rate, like the game, like the maker, follow, and (iOS, not logged in)
  // connect. May be empty.
  base::WLPList<RewardRecord> getAvailableRewards() const;
  // Enabled, with the offer's frame; an id that is never offered has no frame ("").
  RewardRecord getReward(int id) const;

  // Takes an offer as its button does: opens its page (or logs in and posts, for the connect
  // offer). A page offer counts as taken, its flag set and the state saved, only when the page
  // really opened; the answer says whether it did (always true for the connect offer).
  bool takeReward(int id) const;

  std::optional<int> checkCount;
};

}  // namespace services
