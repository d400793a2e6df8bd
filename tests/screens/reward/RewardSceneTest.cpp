// The reward scene: the offers not yet taken, what a click does and when the list is rebuilt, and
// how it closes over the menu and over the play screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "../ScreensFixture.hpp"
#include "eng/core/Engine.hpp"
#include "fl/manager/SceneManager.hpp"
#include "screens/reward/RewardScene.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/BackKeyRule.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

namespace vantor::testing {
namespace {

using screens::RewardScene;
using Frames = std::vector<std::string>;
constexpr double kStep = 1.0 / 60;

class RewardSceneTest : public ScreensFixture {
 protected:
  RewardScene& openReward(
      std::optional<std::vector<services::RewardRecord>> rewards = std::nullopt) {
    fl::SceneOpenParams open;
    if (rewards) open.data = std::make_shared<std::vector<services::RewardRecord>>(*rewards);
    reward = fl::SceneManager::get().openScene(shell::REWARD_SCENE, std::move(open));
    shell::gameScenes().reward = reward;
    return moduleOf<RewardScene>(reward);
  }
  static Frames frames(const RewardScene& r) {
    Frames f;
    for (const auto& [button, offer] : r.offers())
      f.push_back(offer.imgFile);
    return f;
  }
  // The window point of a button in the list.
  eng::Vec2 pointOf(const RewardScene& r, const fl::DisplayObject& button) const {
    const auto& list = *r.scroller();
    return vantor::testing::Harness::windowPoint(*list.getLayer(), list.loc().x + button.loc().x,
                                                 list.loc().y + button.loc().y);
  }
  void click(const RewardScene& r, size_t i) {
    const eng::Vec2 p = pointOf(r, *r.offers()[i].first);
    world->tap(p.x, p.y);
    eng::Engine::get().step();
  }
  static bool disabled(const fl::Button2& b) { return b.getCurrentState() == "disabled"; }

  std::shared_ptr<fl::Scene> reward;
};

struct ListCase {
  const char* name;
  const char* game;
  const char* os;
  std::vector<const char*> taken;
  Frames expected;
};

TEST_F(RewardSceneTest, TheListHoldsTheOffersNotYetTakenInButtonOrder) {
  const ListCase cases[] = {
      {"iOS, fresh",
       "swap",
       "iOS",
       {},
       {"RATE-APP.png", "LIKE-TILMORA.png", "LIKE-WILLOWLEAP.png", "FOLLOW-WILLOWLEAP.png",
        "SHARE-FACEBOOK.png"}},
      {"Android, fresh",
       "slider",
       "Android",
       {},
       {"RATE-APP.png", "LIKE-DRIVONA.png", "LIKE-WILLOWLEAP.png", "FOLLOW-WILLOWLEAP.png"}},
      {"Android, rated and following",
       "slider",
       "Android",
       {"didRateApp", "didFollowTwitter"},
       {"LIKE-DRIVONA.png", "LIKE-WILLOWLEAP.png"}},
      {"Android, all taken",
       "swap",
       "Android",
       {"didRateApp", "didLikeApp", "didLikeWillowleap", "didFollowTwitter"},
       {}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    boot(WorldOptions{c.game, c.os, 720, 1280, 1, ""});
    for (const char* flag : c.taken)
      shell::savedState().set(flag, true);
    auto& r = openReward();
    EXPECT_EQ(frames(r), c.expected);
    for (size_t i = 1; i < r.offers().size(); ++i)
      EXPECT_GT(r.offers()[i].first->loc().y, r.offers()[i - 1].first->loc().y);
    // The texts and the close button stay, whatever is left to offer.
    EXPECT_NE(r.invitation()->getText().find(
                  std::string("Enjoying ") +
                  (std::string(c.game) == "slider" ? "Drivona" : "Tilmora") + "  by Willowleap?"),
              std::string::npos);
    EXPECT_EQ(r.thankYou()->getText(), "Thank You!");
    EXPECT_TRUE(r.closeButton());
  }
}

TEST_F(RewardSceneTest, ARatingThatOpensIsGreyForTwoSecondsThenGoneForGood) {
  boot("swap", "iOS", 768, 1024);
  auto& r = openReward(std::vector<services::RewardRecord>{{2, true, "RATE-APP.png"}});
  ASSERT_EQ(frames(r), Frames{"RATE-APP.png"});  // the opener's list first
  run(0.1);
  click(r, 0);
  EXPECT_TRUE(disabled(*r.offers()[0].first));
  EXPECT_TRUE(shell::isStateSet("didRateApp"));
  const auto saved = shell::GameData::loadState();
  ASSERT_TRUE(saved);
  EXPECT_TRUE((*saved)["didRateApp"].boolean());
  run(2 - 2 * kStep);
  EXPECT_EQ(frames(r), Frames{"RATE-APP.png"});
  run(2 * kStep);
  // Rebuilt from the helper: every offer but the rating.
  EXPECT_EQ(frames(r), (Frames{"LIKE-TILMORA.png", "LIKE-WILLOWLEAP.png", "FOLLOW-WILLOWLEAP.png",
                               "SHARE-FACEBOOK.png"}));
}

TEST_F(RewardSceneTest, APageThatDoesNotOpenComesBackEnabledAfterOneSecond) {
  boot("swap", "iOS", 768, 1024);
  world->bridges().appIOS->openResult = false;
  auto& r = openReward();
  run(0.1);
  click(r, 3);  // follow the maker
  EXPECT_TRUE(disabled(*r.offers()[3].first));
  EXPECT_FALSE(disabled(*r.offers()[0].first)) << "the others stay clickable";
  run(1);
  ASSERT_EQ(r.offers().size(), 5u);
  EXPECT_EQ(r.offers()[3].second.imgFile, "FOLLOW-WILLOWLEAP.png");
  EXPECT_FALSE(disabled(*r.offers()[3].first));
  EXPECT_FALSE(shell::isStateSet("didFollowTwitter"));
}

TEST_F(RewardSceneTest, ConnectingWhileLoggedOutStartsTheLoginAndTheOfferStays) {
  boot("swap", "iOS", 768, 1024);
  // An installation with the social network's settings: without them the login stays off.
  services::facebook().APP_ID = "test-app-id";
  services::facebook().APP_SECRET = "test-app-secret";
  auto& r = openReward();
  run(0.1);
  world->bridges().log->clear();
  click(r, 4);
  const auto& calls = world->bridges().log->calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "facebook.login"), calls.end());
  run(2);
  ASSERT_EQ(r.offers().size(), 5u);
  EXPECT_FALSE(disabled(*r.offers()[4].first));
}

TEST_F(RewardSceneTest, ADragThatStartsOnAButtonScrollsWithoutClicking) {
  boot("swap", "iOS", 768, 1024);
  auto& r = openReward();
  run(0.1);
  const eng::Vec2 p = pointOf(r, *r.offers()[1].first);
  world->touchDown(p.x, p.y);
  for (int i = 1; i <= 6; ++i) {
    run(kStep);
    world->touchMove(p.x, p.y - 10 * i);
  }
  run(kStep);
  world->touchUp(p.x, p.y - 60);
  run(kStep);
  for (const auto& [button, offer] : r.offers())
    EXPECT_FALSE(disabled(*button));
}

TEST_F(RewardSceneTest, OverTheMenuItClosesAtOnceAndOverThePlayScreenItPopsOut) {
  boot();
  openMenu();
  run(2);
  const size_t front = fl::SceneManager::get().getFrontLayerSize();
  auto& overMenu = openReward();
  EXPECT_EQ(fl::SceneManager::get().getFrontLayerSize(), front + 4);
  EXPECT_TRUE(shell::runBackKeyRule());  // consumed, and nothing happens
  EXPECT_EQ(topSceneName(), shell::REWARD_SCENE);
  const auto& close = *overMenu.closeButton();
  tapAt(*close.getLayer(), close.loc().x, close.loc().y);
  EXPECT_EQ(topSceneName(), shell::MENU_SCENE);
  EXPECT_TRUE(shell::gameScenes().reward.expired());
  EXPECT_EQ(fl::SceneManager::get().getFrontLayerSize(), front);

  fl::SceneManager::get().openNextScene(shell::GAME_SCENE);
  auto& overGame = openReward();
  overGame.onCloseClick();
  EXPECT_TRUE(fl::SceneManager::get().isTransitioning());
  run(0.5);
  EXPECT_EQ(topSceneName(), shell::GAME_SCENE);
  EXPECT_EQ(fl::SceneManager::get().getFrontLayerSize(), front);
}

TEST_F(RewardSceneTest, ARebuildDueAfterTheSceneClosedDoesNothing) {
  boot("swap", "iOS", 768, 1024);
  auto& r = openReward();
  auto module = reward->sceneHandler();  // kept to look at after the close
  run(0.1);
  click(r, 0);
  r.onCloseClick();
  run(3);
  EXPECT_TRUE(shell::gameScenes().reward.expired());
  EXPECT_EQ(r.offers().size(), 5u) << "not rebuilt";
}

}  // namespace
}  // namespace vantor::testing
