/*
 * Works out which reward offers are still open and carries out the one the player picks. The four
 * page offers are each tied to a saved flag through kPageOffers: getAvailableRewards lists those
 * whose flag is unset, and takeReward sets the flag once the page has opened. The connect offer
 * has no flag and follows the social network's login state instead.
 */
#include "services/RewardHelper.hpp"

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "services/Facebook.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

namespace services {

namespace {

// The page offers and the flag that records each.
struct PageOffer {
  int id;
  const char* flag;
};
// The order here is the order of the buttons. The flag names are keys in the saved state, so
// renaming one would bring back an offer the player has already taken.
constexpr PageOffer kPageOffers[] = {
    {RewardHelper::REWARD_ID_RATE_APP, "didRateApp"},
    {RewardHelper::REWARD_ID_LIKE_APP, "didLikeApp"},
    {RewardHelper::REWARD_ID_LIKE_WILLOWLEAP, "didLikeWillowleap"},
    {RewardHelper::REWARD_ID_FOLLOW_TWITTER, "didFollowTwitter"},
};

// Null for ids outside the table, such as the connect offer, which takeReward handles before it
// asks.
const char* flagOf(int id) {
  for (const auto& offer : kPageOffers) {
    if (offer.id == id) return offer.flag;
  }
  return nullptr;
}

// False for an id without a page and when no link could be opened; the two fan pages try their web
// link before giving up.
bool openPage(int id) {
  switch (id) {
    case RewardHelper::REWARD_ID_RATE_APP:
      return shell::appDelegate().openRateAppPage();
    case RewardHelper::REWARD_ID_FOLLOW_TWITTER:
      return shell::appDelegate().openUrl(shell::appDelegate().links.twitterUrl);
    case RewardHelper::REWARD_ID_LIKE_WILLOWLEAP:
      return facebook().openWillowleapFanPage();
    case RewardHelper::REWARD_ID_LIKE_APP:
      return facebook().openFanPage();
  }
  return false;
}

// The reward scene's post: no title, link or image of its own, an empty message and user id.
void postFromRewards() {
  facebook().publish(std::nullopt, "", std::nullopt, std::nullopt, "");
}

}  // namespace

base::WLPList<RewardRecord> RewardHelper::getAvailableRewards() const {
  base::WLPList<RewardRecord> rewards;
  for (const auto& offer : kPageOffers) {
    if (!shell::isStateSet(offer.flag)) rewards.add(getReward(offer.id));
  }
  // Without the social network's settings no login can ever succeed: the offer would bring the
  // reward page back at every check for nothing.
  if (base::WLP::isiOS() && facebook().isAvailable() && !facebook().isLoggedIn())
    rewards.add(getReward(REWARD_ID_CONNECT_FB));
  return rewards;
}

RewardRecord RewardHelper::getReward(int id) const {
  // An id that no case matches keeps this empty frame name and is still enabled.
  RewardRecord r{id, true, ""};
  switch (id) {
    case REWARD_ID_RATE_APP:
      r.imgFile = "RATE-APP.png";
      break;
    case REWARD_ID_LIKE_APP:
      r.imgFile = base::isSliderEngine() ? "LIKE-DRIVONA.png" : "LIKE-TILMORA.png";
      break;
    case REWARD_ID_LIKE_WILLOWLEAP:
      r.imgFile = "LIKE-WILLOWLEAP.png";
      break;
    case REWARD_ID_FOLLOW_TWITTER:
      r.imgFile = "FOLLOW-WILLOWLEAP.png";
      break;
    case REWARD_ID_CONNECT_FB:
      r.imgFile = "SHARE-FACEBOOK.png";
      break;
  }
  return r;
}

bool RewardHelper::takeReward(int id) const {
  if (id == REWARD_ID_CONNECT_FB) {
    if (facebook().isLoggedIn()) {
      postFromRewards();
    } else {
      // The post is handed over as the login callback because publish does nothing until the login
      // event has arrived.
      facebook().login(postFromRewards);
    }
    return true;
  }
  const char* flag = flagOf(id);
  // The flag is looked up first, so an unknown id opens nothing: id 5 has no entry and returns
  // false here. A page that fails to open leaves its flag unset, and the offer comes back.
  if (!flag || !openPage(id)) return false;
  shell::savedState().set(flag, true);
  shell::GameData::saveState(shell::savedState());
  return true;
}

}  // namespace services
