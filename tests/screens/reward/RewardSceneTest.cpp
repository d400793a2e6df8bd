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

// Opens the reward scene, finds its buttons in window pixels and clicks them. The scene last
// opened stays in `reward`, so a test can still look at it after it has closed.
class RewardSceneTest : public ScreensFixture {
 protected:
  // Without a list the scene opens with no data and finds its offers itself; a given list is
  // copied and handed over as the opener's. The scene is also recorded in gameScenes(), where the
  // closing tests check that it is gone.
  RewardScene& openReward(
      std::optional<std::vector<services::RewardRecord>> rewards = std::nullopt) {
    fl::SceneOpenParams open;
    if (rewards) open.data = std::make_shared<std::vector<services::RewardRecord>>(*rewards);
    reward = fl::SceneManager::get().openScene(shell::REWARD_SCENE, std::move(open));
    shell::gameScenes().reward = reward;
    return moduleOf<RewardScene>(reward);
  }
  // The image file names, in list order, stand for the offers, so a whole list can be compared at
  // once.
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
  // Taps the middle of offer i and steps the engine once, so the effect shows on the next line of
  // the test. The index is not checked and must be below the number of offers.
  void click(const RewardScene& r, size_t i) {
    const eng::Vec2 p = pointOf(r, *r.offers()[i].first);
    world->tap(p.x, p.y);
    eng::Engine::get().step();
  }
  static bool disabled(const fl::Button2& b) { return b.getCurrentState() == "disabled"; }

  std::shared_ptr<fl::Scene> reward;
};

// The flags in `taken` are set in the saved state before the scene opens; `expected` names the
// images left, in order.
struct ListCase {
  const char* name;
  const char* game;
  const char* os;
  std::vector<const char*> taken;
  Frames expected;
};

TEST_F(RewardSceneTest, TheListHoldsTheOffersNotYetTakenInButtonOrder) {
  // Two things vary besides the flags: the first LIKE offer follows the game (Tilmora for "swap",
  // Drivona for "slider"), and the Facebook share is expected on iOS only. So a fresh Android list
  // has four offers, and with the rating and the follow taken two remain.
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
    // The flags have to be in place by now, so that the list built on opening leaves those offers
    // out.
    auto& r = openReward();
    EXPECT_EQ(frames(r), c.expected);
    // Each button must stand at a strictly greater y than the one before. Starting at 1 also lets
    // the empty list through without an access.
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
  // The flag is expected right after the click, not only at the rebuild two seconds later, and it
  // must be in the stored state too, so that the offer stays away after a restart.
  EXPECT_TRUE(shell::isStateSet("didRateApp"));
  const auto saved = shell::GameData::loadState();
  ASSERT_TRUE(saved);
  EXPECT_TRUE((*saved)["didRateApp"].boolean());
  // The click has already used one step. Waiting 2 - 2/60, about 1.97 seconds, stops just short of
  // the rebuild, so the old list must still stand; the two frames that follow carry it past the
  // two seconds.
  run(2 - 2 * kStep);
  EXPECT_EQ(frames(r), Frames{"RATE-APP.png"});
  run(2 * kStep);
  // Rebuilt from the helper: every offer but the rating.
  EXPECT_EQ(frames(r), (Frames{"LIKE-TILMORA.png", "LIKE-WILLOWLEAP.png", "FOLLOW-WILLOWLEAP.png",
                               "SHARE-FACEBOOK.png"}));
}

TEST_F(RewardSceneTest, APageThatDoesNotOpenComesBackEnabledAfterOneSecond) {
  boot("swap", "iOS", 768, 1024);
  // The iOS bridge now answers that the page did not open, so the offer must not count as taken.
  world->bridges().appIOS->openResult = false;
  auto& r = openReward();
  run(0.1);
  click(r, 3);  // follow the maker
  EXPECT_TRUE(disabled(*r.offers()[3].first));
  EXPECT_FALSE(disabled(*r.offers()[0].first)) << "the others stay clickable";
  // Half the wait of an offer that was taken. The list is read again afterwards instead of keeping
  // a button from before, as a rebuild may replace the buttons.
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
  // Clears what opening the scene has logged, so a login found below comes from the click.
  world->bridges().log->clear();
  click(r, 4);
  const auto& calls = world->bridges().log->calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "facebook.login"), calls.end());
  // The login is never answered in this test, so the offer is not taken. Two seconds is the time
  // after which a taken offer would have left the list; all five must still be there, with this
  // one enabled.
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
  // Six moves of 10 pixels, a frame apart, take the finger 60 pixels up. It is released where the
  // last move left it, so the gesture reads as a drag and not as a tap.
  for (int i = 1; i <= 6; ++i) {
    run(kStep);
    world->touchMove(p.x, p.y - 10 * i);
  }
  run(kStep);
  world->touchUp(p.x, p.y - 60);
  run(kStep);
  // Every button is checked, not just the one touched first, because the finger may be over
  // another one when it lifts.
  for (const auto& [button, offer] : r.offers())
    EXPECT_FALSE(disabled(*button));
}

TEST_F(RewardSceneTest, OverTheMenuItClosesAtOnceAndOverThePlayScreenItPopsOut) {
  boot();
  openMenu();
  run(2);
  // The number of front layers before the reward scene opens. The scene adds four, and both ways
  // of closing must bring the count back to this value, or layers would pile up with each visit.
  const size_t front = fl::SceneManager::get().getFrontLayerSize();
  auto& overMenu = openReward();
  EXPECT_EQ(fl::SceneManager::get().getFrontLayerSize(), front + 4);
  EXPECT_TRUE(shell::runBackKeyRule());  // consumed, and nothing happens
  EXPECT_EQ(topSceneName(), shell::REWARD_SCENE);
  const auto& close = *overMenu.closeButton();
  // The test adds no wait after the tap: over the menu the close has no transition to sit through.
  tapAt(*close.getLayer(), close.loc().x, close.loc().y);
  EXPECT_EQ(topSceneName(), shell::MENU_SCENE);
  // The fixture's `reward` still holds the scene object, so the record must be empty even though
  // the object lives on.
  EXPECT_TRUE(shell::gameScenes().reward.expired());
  EXPECT_EQ(fl::SceneManager::get().getFrontLayerSize(), front);

  fl::SceneManager::get().openNextScene(shell::GAME_SCENE);
  // This replaces the pointer that kept the first scene, so `overMenu` must not be used from here
  // on.
  auto& overGame = openReward();
  overGame.onCloseClick();
  // Over the play screen the close runs as a transition, which must be under way at once and
  // finished within the half second below.
  EXPECT_TRUE(fl::SceneManager::get().isTransitioning());
  run(0.5);
  EXPECT_EQ(topSceneName(), shell::GAME_SCENE);
  EXPECT_EQ(fl::SceneManager::get().getFrontLayerSize(), front);
}

TEST_F(RewardSceneTest, ARebuildDueAfterTheSceneClosedDoesNothing) {
  boot("swap", "iOS", 768, 1024);
  auto& r = openReward();
  // Holding the handler keeps `r` valid after the close, so the list can still be read at the end.
  auto module = reward->sceneHandler();  // kept to look at after the close
  run(0.1);
  click(r, 0);
  r.onCloseClick();
  // Longer than the two seconds after which the click's rebuild falls due. Had it run, the rating
  // would be gone and four offers left instead of five.
  run(3);
  EXPECT_TRUE(shell::gameScenes().reward.expired());
  EXPECT_EQ(r.offers().size(), 5u) << "not rebuilt";
}

struct ListView {
  const char* os;
  int width, height;
};

// GoogleTest finds this by its name and uses it to print the parameter, so a failure reads "iOS
// 640x960" instead of raw bytes.
void PrintTo(const ListView& v, std::ostream* os) {
  *os << v.os << " " << v.width << "x" << v.height;
}

// Runs the list on many window sizes and compares everything in window pixels, since the list, the
// board and the label may sit on different layers.
class RewardListOnEveryView : public RewardSceneTest,
                              public ::testing::WithParamInterface<ListView> {
 protected:
  // A display object's rectangle in window pixels.
  static eng::Rect pixels(const fl::DisplayObject& o, double dx = 0, double dy = 0) {
    const auto& layer = *o.getLayer();
    // The place of an object is taken as its middle, so half its size goes to each side. The scale
    // counts without its sign, as a mirrored object would otherwise get a negative size.
    const double w = o.getWidth() * std::abs(o.scl().x) / 2;
    const double h = o.getHeight() * std::abs(o.scl().y) / 2;
    const eng::Vec2 a = layer.worldToWnd(dx + o.loc().x - w, dy + o.loc().y - h);
    const eng::Vec2 b = layer.worldToWnd(dx + o.loc().x + w, dy + o.loc().y + h);
    // The corners are sorted, so the rectangle is valid whichever way the layer's axes run in the
    // window.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  static eng::Rect offerPixels(const RewardScene& r, size_t i) {
    const auto& list = *r.scroller();
    return pixels(*r.offers()[i].first, list.loc().x, list.loc().y);
  }
  // Allows one pixel on each side, so rounding between world and window does not fail a test.
  static bool within(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.xMin >= outer.xMin - 1 && inner.xMax <= outer.xMax + 1 &&
           inner.yMin >= outer.yMin - 1 && inner.yMax <= outer.yMax + 1;
  }
  // The "Thank You!" letters: about 0.6 of their size each side of the label's middle.
  static double footerInkTop(const RewardScene& r) {
    const auto& label = *r.thankYou();
    // 0.6 * 1.4 is 0.84 of the title size: with a title size of 50 the letters reach 42 units
    // above the middle.
    const double ink = 0.6 * 1.4 * r.layout().row.titleSize;
    return label.getLayer()->worldToWnd(label.loc().x, r.layout().row.thankYou.y - ink).y;
  }
  // A finger pulls the list up by most of its window, three times over.
  void dragToTheEnd(const eng::Rect& window) {
    const double x = (window.xMin + window.xMax) / 2;
    for (int k = 0; k < 3; ++k) {
      // Starts 5 pixels inside the lower edge so that the touch lands in the list. Ten moves of a
      // twelfth make 10/12 of the height: in a window 600 high, 50 pixels a move and 500 in all,
      // so the finger never leaves the window.
      double y = window.yMax - 5;
      world->touchDown(x, y);
      for (int i = 1; i <= 10; ++i) {
        run(kStep);
        y -= window.height() / 12;
        world->touchMove(x, y);
      }
      run(kStep);
      world->touchUp(x, y);
      // Lets the list come to rest before the next pull or the checks.
      run(3);
    }
  }
};

// A fixed list of five for every view. The scene's own list would have only four offers on
// Android, and the checks rely on index 4 and on a list too long for its window.
const std::vector<services::RewardRecord> kEveryOffer{{2, true, "RATE-APP.png"},
                                                      {4, true, "LIKE-TILMORA.png"},
                                                      {5, true, "LIKE-WILLOWLEAP.png"},
                                                      {3, true, "FOLLOW-WILLOWLEAP.png"},
                                                      {1, true, "SHARE-FACEBOOK.png"}};

TEST_P(RewardListOnEveryView, TheListShowsInItsWindowWithCuesAndScrollsToItsLastOffer) {
  const ListView v = GetParam();
  boot(WorldOptions{"swap", v.os, v.width, v.height, 1, ""});
  auto& r = openReward(kEveryOffer);
  run(0.1);
  const eng::Rect window = r.scroller()->getLayer()->clipRect();
  const eng::Rect board = pixels(*r.board());
  EXPECT_TRUE(within(window, board)) << "the window stands on the board";
  EXPECT_LT(window.yMax, footerInkTop(r)) << "and ends above \"Thank You!\"";
  EXPECT_TRUE(within(offerPixels(r, 0), window)) << "the first offer shows whole";
  EXPECT_GT(offerPixels(r, 4).yMax, window.yMax) << "five offers do not fit";
  // No offer may be cut by the window's lower edge: each lies wholly inside or starts at that edge
  // or below it, give or take a pixel.
  for (size_t i = 0; i < r.offers().size(); ++i) {
    const eng::Rect offer = offerPixels(r, i);
    EXPECT_TRUE(within(offer, window) || offer.yMin >= window.yMax - 1)
        << "offer " << i << " shows whole or not at all";
  }
  EXPECT_TRUE(r.cues().showsMoreBelow());
  EXPECT_FALSE(r.cues().showsMoreAbove());
  const eng::Rect cue = pixels(*r.cues().below());
  EXPECT_TRUE(within(cue, board));
  EXPECT_LT(cue.yMax, footerInkTop(r)) << "the cue keeps clear of the footer";

  dragToTheEnd(window);
  world->screenshot("reward-scrolled-" + std::to_string(v.width) + "x" + std::to_string(v.height) +
                    ".png");
  EXPECT_TRUE(within(offerPixels(r, 4), window)) << "the last offer shows whole";
  EXPECT_FALSE(r.cues().showsMoreBelow());
  // At the end of the list the cues have changed places: nothing more below, something above.
  EXPECT_TRUE(r.cues().showsMoreAbove());

  // A list that fits its window shows no cue.
  r.refresh(std::vector<services::RewardRecord>(kEveryOffer.begin(), kEveryOffer.begin() + 2));
  // Two offers replace a list that was scrolled to its end, so this also shows that the old scroll
  // position does not leave the second offer outside the window or the upper cue showing.
  run(1);
  EXPECT_TRUE(within(offerPixels(r, 1), window));
  EXPECT_FALSE(r.cues().showsMoreBelow());
  EXPECT_FALSE(r.cues().showsMoreAbove());
}

// The device classes, today's tall phones no class names and a downscaled Android phone.
INSTANTIATE_TEST_SUITE_P(
    Views, RewardListOnEveryView,
    ::testing::Values(ListView{"iOS", 320, 480}, ListView{"iOS", 640, 960},
                      ListView{"iOS", 640, 1136}, ListView{"iOS", 768, 1024},
                      ListView{"iOS", 1536, 2048}, ListView{"Android", 720, 1280},
                      ListView{"Android", 800, 1280}, ListView{"Android", 1440, 2560},
                      ListView{"Android", 1600, 2560}, ListView{"iOS", 1125, 2436},
                      ListView{"iOS", 828, 1792}, ListView{"Android", 600, 1024},
                      ListView{"Android", 1440, 3040}));

}  // namespace
}  // namespace vantor::testing
