/*
 * Checks which reward offers are listed, what record each id gives, and what taking an offer does.
 * Each case goes through load(), which resets the world, boots the chosen OS, loads the services
 * and clears the call log, so a test sets flags, login and bridge results after it. Offers are
 * then read or taken through rewardHelper(), and the effects show in the saved state in memory,
 * the saved file and the recorded host calls.
 */
#include "services/RewardHelper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

using vantor::testing::ServicesTest;

namespace {

using Calls = std::vector<std::string>;
using R = services::RewardHelper;

// The saved flags behind the four page offers, in the order the offers are listed. With all of
// them set, only the connect offer can remain.
constexpr const char* kFlags[] = {"didRateApp", "didLikeApp", "didLikeWillowleap",
                                  "didFollowTwitter"};

// Keeps the order of the list, so comparing the result checks the order of the offers as well as
// which ones are there.
std::vector<int> ids(const base::WLPList<services::RewardRecord>& list) {
  std::vector<int> out;
  for (auto [i, r] : list.iterate()) {
    EXPECT_TRUE(r.enable);
    out.push_back(r.id);
  }
  return out;
}

class RewardHelperTest : public ServicesTest {};

TEST_F(RewardHelperTest, OffersFollowTheFlagsTheSystemAndTheLogin) {
  struct Case {
    const char* os;
    bool allTaken;
    bool loggedIn;
    std::vector<int> offers;
  };
  const std::vector<int> pages = {R::REWARD_ID_RATE_APP, R::REWARD_ID_LIKE_APP,
                                  R::REWARD_ID_LIKE_WILLOWLEAP, R::REWARD_ID_FOLLOW_TWITTER};
  std::vector<int> pagesAndConnect = pages;
  pagesAndConnect.push_back(R::REWARD_ID_CONNECT_FB);
  // The connect offer comes last and needs both iOS and no login. The page flags do not touch it:
  // with all four taken, iOS still lists it when logged out and lists nothing when logged in.
  const std::vector<Case> cases = {
      {"iOS", false, false, pagesAndConnect},
      {"iOS", false, true, pages},
      {"Android", false, false, pages},
      {"Linux", false, false, pages},
      {"Android", true, false, {}},
      {"iOS", true, false, {R::REWARD_ID_CONNECT_FB}},
      {"iOS", true, true, {}},
  };
  for (const Case& c : cases) {
    load(c.os);
    if (c.allTaken) {
      for (const char* flag : kFlags)
        shell::savedState().set(flag, true);
    }
    // Set after load(), which starts every case on a fresh world.
    services::facebook().didLogin = c.loggedIn;
    EXPECT_EQ(ids(services::rewardHelper().getAvailableRewards()), c.offers)
        << c.os << c.allTaken << c.loggedIn;
  }
}

TEST_F(RewardHelperTest, EachCallReadsTheStateAfresh) {
  load("Android");
  EXPECT_EQ(services::rewardHelper().getAvailableRewards().length(), 4);
  shell::savedState().set("didLikeApp", true);
  shell::savedState().set("didRateApp", false);  // false reads as not set
  // Only didLikeApp counts as taken, so the four offers become three and the others keep their
  // order.
  EXPECT_EQ(ids(services::rewardHelper().getAvailableRewards()),
            (std::vector<int>{R::REWARD_ID_RATE_APP, R::REWARD_ID_LIKE_WILLOWLEAP,
                              R::REWARD_ID_FOLLOW_TWITTER}));
}

TEST_F(RewardHelperTest, ButtonFramesPerOfferAndGame) {
  struct Case {
    int id;
    bool slider;
    const char* imgFile;
  };
  // The image of the like-app offer is the one that differs per game: the slider build gives
  // Drivona's, the other one Tilmora's. getReward() also answers for the Google Plus id, which is
  // in none of the offer lists expected above.
  for (const Case& c : {Case{R::REWARD_ID_RATE_APP, false, "RATE-APP.png"},
                        Case{R::REWARD_ID_LIKE_APP, true, "LIKE-DRIVONA.png"},
                        Case{R::REWARD_ID_LIKE_APP, false, "LIKE-TILMORA.png"},
                        Case{R::REWARD_ID_LIKE_WILLOWLEAP, true, "LIKE-WILLOWLEAP.png"},
                        Case{R::REWARD_ID_FOLLOW_TWITTER, false, "FOLLOW-WILLOWLEAP.png"},
                        Case{R::REWARD_ID_CONNECT_FB, true, "SHARE-FACEBOOK.png"},
                        Case{R::REWARD_ID_SHARE_GOOGLE_PLUS, true, ""}}) {
    load("iOS", c.slider);
    EXPECT_EQ(services::rewardHelper().getReward(c.id),
              (services::RewardRecord{c.id, true, c.imgFile}));
  }
}

TEST_F(RewardHelperTest, InitSetsTheCheckCounter) {
  load("Android");
  // The counter has no value until init() runs; loading the services does not set it.
  EXPECT_FALSE(services::rewardHelper().checkCount.has_value());
  services::rewardHelper().init();
  EXPECT_EQ(services::rewardHelper().checkCount, -1);
}

TEST_F(RewardHelperTest, APageOfferIsTakenOnlyWhenItsPageOpened) {
  struct Case {
    const char* os;
    int id;
    const char* flag;
    bool opens;
  };
  std::vector<Case> cases;
  // Two systems, two open results and four offers make 16 cases; the Linux one below is the 17th.
  for (const char* os : {"iOS", "Android"}) {
    for (bool opens : {true, false}) {
      cases.push_back({os, R::REWARD_ID_RATE_APP, "didRateApp", opens});
      cases.push_back({os, R::REWARD_ID_FOLLOW_TWITTER, "didFollowTwitter", opens});
      cases.push_back({os, R::REWARD_ID_LIKE_WILLOWLEAP, "didLikeWillowleap", opens});
      cases.push_back({os, R::REWARD_ID_LIKE_APP, "didLikeApp", opens});
    }
  }
  cases.push_back({"Linux", R::REWARD_ID_RATE_APP, "didRateApp", true});  // links never open
  for (const Case& c : cases) {
    load(c.os);
    // Both bridges get the same result, so the case need not know which of them the booted OS
    // uses.
    bridges.appIOS->openResult = c.opens;
    bridges.helper->openResult = c.opens;
    // One boolean must show up everywhere: as the return value, as the flag in memory and as the
    // flag in the file. A page that did not open must leave no trace in any of them.
    const bool expected = c.opens && std::string(c.os) != "Linux";
    EXPECT_EQ(services::rewardHelper().takeReward(c.id), expected) << c.os << c.id << c.opens;
    EXPECT_EQ(shell::isStateSet(c.flag), expected) << c.os << c.id;
    // Read back from disk. load() begins with an empty documents folder, so a refused offer may
    // leave no file at all, which counts as not saved.
    auto saved = shell::GameData::loadState();
    EXPECT_EQ(saved.has_value() && (*saved)[c.flag].boolean(), expected) << c.os << c.id;
    // indexOf() gives 0 for a record that is not in the list, so "!= 0" means the offer is still
    // shown. A taken offer must be gone from the list.
    EXPECT_EQ(services::rewardHelper().getAvailableRewards().indexOf(
                  services::rewardHelper().getReward(c.id)) != 0,
              !expected);
  }
}

TEST_F(RewardHelperTest, TheConnectOfferLogsInThenPostsAndIsNeverSaved) {
  load("iOS");
  shell::savedState().set("isFirstFBLogin", true);
  // Taking the offer succeeds as soon as the login is started; the post has to wait for the login
  // event below.
  EXPECT_TRUE(services::rewardHelper().takeReward(R::REWARD_ID_CONNECT_FB));
  EXPECT_EQ(calls().back(), "facebook.login");
  // Cleared so that the size of 1 below proves the login event leads to one post and no other host
  // call.
  bridges.log->clear();
  bridges.facebookIOS->fire(host::FacebookEvent::DID_LOGIN);
  ASSERT_EQ(calls().size(), 1u);
  // Only the start is compared, with the name of the non-slider game that load() picks by default;
  // the rest of the post may change freely.
  EXPECT_TRUE(calls()[0].starts_with("facebook.publish Tilmora||"));
  EXPECT_EQ(services::rewardHelper().getAvailableRewards().length(),
            4);  // connect gone while logged in

  bridges.log->clear();
  EXPECT_TRUE(
      services::rewardHelper().takeReward(R::REWARD_ID_CONNECT_FB));  // logged in: posts at once
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_TRUE(calls()[0].starts_with("facebook.publish Tilmora||"));
  // The offer hides by login state and not by a flag, so two successful takes still leave no saved
  // file.
  EXPECT_FALSE(shell::GameData::loadState().has_value());

  EXPECT_FALSE(services::rewardHelper().takeReward(R::REWARD_ID_SHARE_GOOGLE_PLUS));
}

TEST_F(RewardHelperTest, LikingTheGameAndLikingTheMakerOpenTwoDifferentPages) {
  for (bool slider : {false, true}) {
    load("iOS", slider);
    bridges.appIOS->openResult = true;
    services::rewardHelper().takeReward(R::REWARD_ID_LIKE_APP);
    services::rewardHelper().takeReward(R::REWARD_ID_LIKE_WILLOWLEAP);
    // When the app link opens, each take makes a single host call, so the two calls are the two
    // pages.
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_NE(calls()[0], calls()[1]) << "each flag stands for its own page";
    // And the web links behind them, where the app link does not open.
    load("iOS", slider);
    bridges.appIOS->openResult = false;
    services::rewardHelper().takeReward(R::REWARD_ID_LIKE_APP);
    services::rewardHelper().takeReward(R::REWARD_ID_LIKE_WILLOWLEAP);
    // When the app link fails, each take makes two calls, the app link and then the web link.
    // Calls 0 and 1 belong to the game and 2 and 3 to the maker, so 1 and 3 are the web links.
    ASSERT_EQ(calls().size(), 4u);
    EXPECT_NE(calls()[1], calls()[3]);
  }
}

TEST_F(RewardHelperTest, WithoutSocialNetworkSettingsTheConnectOfferIsNotShown) {
  load("iOS");
  // Loads the services again over those of load(), now without an app id or secret. iOS and logged
  // out would otherwise list the connect offer, so its absence comes from the settings alone.
  services::loadServices(services::SocialSettings{});
  EXPECT_EQ(ids(services::rewardHelper().getAvailableRewards()),
            (std::vector<int>{R::REWARD_ID_RATE_APP, R::REWARD_ID_LIKE_APP,
                              R::REWARD_ID_LIKE_WILLOWLEAP, R::REWARD_ID_FOLLOW_TWITTER}));
  for (const char* flag : kFlags)
    shell::savedState().set(flag, true);
  EXPECT_EQ(services::rewardHelper().getAvailableRewards().length(), 0)
      << "so the reward page is never due for an offer that cannot be taken";
}

}  // namespace
