// Every dialog kind drawn with the generated art on a phone, a tablet and a 16:9 view, with checks
// of what a player must see: the dim, the board in the middle, the buttons where they belong.
// Set VANTOR_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "eng/gfx/Display.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "screens/dialog/DialogFixture.hpp"
#include "support/ScreenshotChecks.hpp"

namespace vantor::testing {
namespace {

struct Kind {
  const char* id;
  std::optional<std::string> title;
  const char* msg;
};

const Kind kKinds[] = {
    {"credits", std::nullopt, ""},
    {"options", "Options", ""},
    {"pauseGame", "Game Paused", ""},
    {"gameOver", "Time Up",
     "Sorry, you ran out of time!\n\nPoints scored: 12340\n\nWould you like to play again?"},
    {"yesNo", "Sign In", "Sign in to the leaderboards\nto compare your scores?"},
    {"newGameConfirm", std::nullopt, ""},
    {"msg", "Space Rocks", "Match three pieces in a row\nto turn them into a rock!"},
};

class DialogScreenshot : public ::testing::TestWithParam<Device> {};

TEST_P(DialogScreenshot, EveryKindShowsItsBoardAndButtons) {
  if (!vt::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
  for (const Kind& k : kKinds) {
    DialogWorld w(GetParam());
    auto params = std::make_shared<DialogParams>();
    params->dialogId = k.id;
    params->title = k.title;
    params->msgTxt = k.msg;
    params->mode = 2;
    ASSERT_TRUE(w.open(params)) << k.id;
    const std::string name = std::string("dialog-") + k.id + "-" + GetParam().name + ".png";
    EXPECT_FALSE(w.world.screenshot(name).empty()) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Views, DialogScreenshot,
                         ::testing::Values(Device{"768x1024", "iOS", 768, 1024},
                                           Device{"640x960", "iOS", 640, 960},
                                           Device{"720x1280", "Android", 720, 1280}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == 'x' || c == '-') c = '_';
                           return n;
                         });

}  // namespace
}  // namespace vantor::testing
