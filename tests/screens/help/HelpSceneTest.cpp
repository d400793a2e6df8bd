// The help scene: its entries, its layout per device family, and how it closes over the screen
// below.
#include <gtest/gtest.h>

#include "../ScreensFixture.hpp"
#include "fl/manager/SceneManager.hpp"
#include "screens/help/HelpScene.hpp"
#include "shell/app/BackKeyRule.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"

namespace vantor::testing {
namespace {

using screens::HelpScene;

// Both helpers go straight to the scene manager and store the scene in gameScenes() themselves, so
// the close tests can check there that a closed scene has expired.
class HelpSceneTest : public ScreensFixture {
 protected:
  // Without an argument the scene gets fresh params with no close callback set here; the tests
  // that count callbacks pass their own.
  std::shared_ptr<fl::Scene> openHelp(std::shared_ptr<shell::HelpParams> params = nullptr) {
    fl::SceneOpenParams open;
    open.data = params ? params : std::make_shared<shell::HelpParams>();
    auto help = fl::SceneManager::get().openScene(shell::HELP_SCENE, std::move(open));
    // Only a scene that really opened is recorded. If the open fails, the old entry stays and the
    // caller gets the null back, which is why some tests assert on it first.
    if (help) shell::gameScenes().help = help;
    return help;
  }
  // Puts the pauseGame dialog below the help, so a test can see which scene comes back to the top
  // when the help goes.
  std::shared_ptr<fl::Scene> openPauseDialog() {
    auto params = std::make_shared<shell::DialogParams>();
    params->dialogId = "pauseGame";
    fl::SceneOpenParams open;
    open.data = params;
    auto dialog = fl::SceneManager::get().openScene(shell::DIALOG_SCENE, std::move(open));
    shell::gameScenes().dialog = dialog;
    return dialog;
  }
};

// Titles and texts alternate in labels(): title i sits at 2 * i and its text right after it. For i
// = 2 the title is labels[4], "Arcade", and its text labels[5].
TEST_F(HelpSceneTest, FourEntriesInOrderAndGamePlaySaysHowTheRunningGameMatches) {
  for (const char* game : {"swap", "slider"}) {
    SCOPED_TRACE(game);
    boot(game);
    auto help = openHelp();
    ASSERT_TRUE(help);
    const auto& labels = moduleOf<HelpScene>(help).labels();
    ASSERT_EQ(labels.size(), 8u);
    const char* titles[] = {"Game Play", "Score Panic", "Arcade", "Zen"};
    for (size_t i = 0; i < 4; ++i)
      EXPECT_EQ(labels[2 * i]->getText(), titles[i]);
    const std::string& gamePlay = labels[1]->getText();
    const bool slider = std::string(game) == "slider";
    // Each phrase is checked both ways. For "swap", slider is false, so the sliding phrase must be
    // missing and the exchanging phrase present; a text that named both moves would fail for
    // either game.
    EXPECT_EQ(gamePlay.find("sliding a row or a column") != std::string::npos, slider);
    EXPECT_EQ(gamePlay.find("exchanging two") != std::string::npos, !slider);
    // A text longer than its seven starting lines grows to hold it; the list stacks downwards.
    EXPECT_GT(labels[1]->getHeight(), 7 * 40);
    // The comparison is strict, so two labels at the same height fail as well as two in the wrong
    // order.
    for (size_t i = 1; i < labels.size(); ++i)
      EXPECT_GT(labels[i]->loc().y, labels[i - 1]->loc().y);
    const auto& scroller = *moduleOf<HelpScene>(help).scroller();
    EXPECT_TRUE(scroller.isVScrollEnabled());
    EXPECT_FALSE(scroller.isHScrollEnabled());
  }
}

// One view and the layout expected for it: window is width then height, offset is x then y.
struct LayoutCase {
  const char* os;
  int width, height;
  double window[2], offset[2], padding, textSize;
};

TEST_F(HelpSceneTest, TheListWindowFollowsTheDeviceFamily) {
  // Twice the view gives twice the window and offset but the same text size: from 768x1024 to
  // 1536x2048 the width goes from 600 to 1200, the x offset from 90 to 180, and the text stays at
  // 40. Padding does not simply double; it goes from 50 to 450. On the Android rows the x offset
  // centres the window: (720 - 600) / 2 = 60 and (800 - 600) / 2 = 100.
  const LayoutCase cases[] = {
      {"iOS", 768, 1024, {600, 820}, {90, 100}, 50, 40},
      {"iOS", 1536, 2048, {1200, 1640}, {180, 200}, 450, 40},
      {"iOS", 320, 480, {320, 420}, {0, 30}, 0, 20},
      {"iOS", 640, 960, {640, 840}, {0, 60}, 220, 20},
      {"iOS", 640, 1136, {640, 840}, {0, 146}, 220, 20},
      {"Android", 720, 1280, {600, 820}, {60, 225}, 50, 40},
      {"Android", 1440, 2560, {1200, 1640}, {120, 450}, 450, 40},
      {"Android", 800, 1280, {600, 820}, {100, 225}, 50, 40},
      {"Android", 1600, 2560, {1200, 1640}, {200, 450}, 450, 40},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // helpLayout() takes no arguments and reads the view that was booted, so each row needs its
    // own boot before the call.
    boot(WorldOptions{"swap", c.os, c.width, c.height, 1, ""});
    const screens::HelpLayout l = screens::helpLayout();
    EXPECT_DOUBLE_EQ(l.windowWidth, c.window[0]);
    EXPECT_DOUBLE_EQ(l.windowHeight, c.window[1]);
    EXPECT_DOUBLE_EQ(l.offsetX, c.offset[0]);
    EXPECT_DOUBLE_EQ(l.offsetY, c.offset[1]);
    EXPECT_DOUBLE_EQ(l.padding, c.padding);
    EXPECT_DOUBLE_EQ(l.textSize, c.textSize);
  }
}

// On every device class and on views no class names, the list window stands inside the board's
// pane with room to spare, so no line is cut on the rim; the titles are set larger than the
// texts; the thumb shows that the list scrolls and reaches the track's end with the list's end,
// where the last text shows whole.
TEST_F(HelpSceneTest, TheListIsCutInsideTheBoardAndItsThumbFollowsItToTheLastLine) {
  // Several of these views, such as 828x1792 and 600x1024, have no row in the layout table above,
  // so here the fit is measured on what is drawn and not compared with fixed numbers.
  const TestDevice devices[] = {
      {"320x480", "iOS", 320, 480},         {"640x960", "iOS", 640, 960},
      {"640x1136", "iOS", 640, 1136},       {"768x1024", "iOS", 768, 1024},
      {"1536x2048", "iOS", 1536, 2048},     {"828x1792", "iOS", 828, 1792},
      {"1125x2436", "iOS", 1125, 2436},     {"720x1280", "Android", 720, 1280},
      {"1440x3040", "Android", 1440, 3040}, {"600x1024", "Android", 600, 1024},
  };
  for (const TestDevice& d : devices) {
    SCOPED_TRACE(d.name);
    boot(d.world());
    auto help = openHelp();
    ASSERT_TRUE(help);
    run(0.5);
    auto& module = moduleOf<HelpScene>(help);
    const auto& layers = module.layers();
    // Layer 1 carries the board and layer 2 the list. The list's clip rectangle is what cuts the
    // text, so that is what is measured against the board as drawn.
    const screens::PixelRect board = drawnRect(*layers[1], *module.board());
    const eng::Rect window = layers[2]->clipRect();
    // The rim is a share of the board's drawn size and so grows with it. The extra room is 2% of
    // the board's width on all four sides; a board 700 wide asks for 14 beyond the rim.
    const double rimX = board.width() * screens::kBoardRimAcross;
    const double rimY = board.height() * screens::kBoardRimDown;
    const double room = 0.02 * board.width();
    EXPECT_GE(window.xMin, board.x0 + rimX + room);
    EXPECT_LE(window.xMax, board.x1 - rimX - room);
    EXPECT_GE(window.yMin, board.y0 + rimY + room);
    EXPECT_LE(window.yMax, board.y1 - rimY - room);
    EXPECT_GT(module.layout().textSize, 1.3 * module.layout().bodyTextSize);

    const auto& thumb = *module.thumb();
    // Taken before any scrolling: the thumb must start exactly at the track's top and be shorter
    // than the track.
    const auto top = thumb.place();
    ASSERT_GT(top.thumbLength, 0) << "the list is longer than its window";
    EXPECT_LT(top.thumbLength, top.trackLength);
    EXPECT_DOUBLE_EQ(top.thumbTop, top.trackTop);
    auto& list = *module.scroller();
    const auto bounds = list.scrollBoundaries();
    // The end of the list lies at the minimum of the scroll range. The run that follows lasts
    // longer than the 0.1 passed here, so the thumb is read after the list has come to rest.
    list.scrollTo(bounds.minX, bounds.minY, 0.1);
    run(0.5);
    const auto end = thumb.place();
    EXPECT_NEAR(end.thumbTop + end.thumbLength, end.trackTop + end.trackLength, 1e-6);
    // Both edges of the last text are checked: the bottom may pass the window by at most one unit,
    // and the top must not have gone above it.
    const screens::PixelRect last = drawnRect(*layers[2], *module.labels().back());
    EXPECT_LE(last.y1, window.yMax + 1) << "the last text shows whole";
    EXPECT_GE(last.y0, window.yMin);
  }
}

TEST_F(HelpSceneTest, OverThePauseDialogCloseRunsTheCallbackAfterClosingAndTheBackKeyDoesNot) {
  boot();
  openPauseDialog();
  // Counted with the pause dialog already open, so the four layers expected below belong to the
  // help scene alone.
  const size_t frontBefore = fl::SceneManager::get().getFrontLayerSize();
  auto params = std::make_shared<shell::HelpParams>();
  std::string topWhenCalled;
  int called = 0;
  // Notes the top scene at the moment of the call. Finding the dialog there, and not the help,
  // shows that the close had finished before the callback ran.
  params->onCloseCallback = [&] {
    ++called;
    topWhenCalled = topSceneName();
  };
  auto help = openHelp(params);
  auto& module = moduleOf<HelpScene>(help);
  EXPECT_EQ(fl::SceneManager::get().getFrontLayerSize(), frontBefore + 4);
  run(0.1);
  const auto& close = *module.closeButton();
  tapAt(*close.getLayer(), close.loc().x, close.loc().y);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(topWhenCalled, shell::DIALOG_SCENE);
  EXPECT_EQ(topSceneName(), shell::DIALOG_SCENE);
  EXPECT_TRUE(shell::gameScenes().help.expired());
  EXPECT_EQ(fl::SceneManager::get().getFrontLayerSize(), frontBefore);
  EXPECT_TRUE(handler->calls.empty()) << "the game stays paused";

  // The back key closes it as the close button would, with no record and so no callback.
  for (int round = 0; round < 3; ++round) {
    // The same params go in again, callback included, so a back key that ran it would push called
    // above 1.
    openHelp(params);
    EXPECT_EQ(topSceneName(), shell::HELP_SCENE);
    EXPECT_TRUE(shell::runBackKeyRule());
    EXPECT_EQ(topSceneName(), shell::DIALOG_SCENE);
  }
  EXPECT_EQ(called, 1);
  // Three rounds that each left their four layers behind would show here as twelve too many.
  EXPECT_EQ(fl::SceneManager::get().getFrontLayerSize(), frontBefore);
}

// The callback belongs to a click that really closes the scene. Here another close is already
// under way, so the click must neither run it at once nor leave it to run later.
TEST_F(HelpSceneTest, ACloseTheSceneManagerRefusesRunsNoCallback) {
  boot();
  openPauseDialog();
  auto params = std::make_shared<shell::HelpParams>();
  int called = 0;
  params->onCloseCallback = [&] { ++called; };
  auto help = openHelp(params);
  auto& module = moduleOf<HelpScene>(help);
  run(0.1);
  // The help already pops out: any further close is refused until the transition ends.
  fl::SceneManager::get().closeScene(fl::SceneCloseParams{std::string("popOut"), {}, help});
  // Without a running transition the click below would be an ordinary close and the test would
  // prove nothing, so it stops here.
  ASSERT_TRUE(fl::SceneManager::get().isTransitioning());
  // Calls the click handler directly, with the very params whose callback is counted.
  module.onCloseClick(params);
  EXPECT_EQ(called, 0) << "the help did not close on that click";
  // Lets the first close finish. The help is gone by then, and the count must still be 0.
  run(1);
  EXPECT_EQ(topSceneName(), shell::DIALOG_SCENE);
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace vantor::testing
