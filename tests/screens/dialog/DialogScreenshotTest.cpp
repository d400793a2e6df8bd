// Every dialog kind drawn with the generated art over a bright screen on a phone, a tablet and a
// 16:9 view, with checks of what a player must see: the screen dimmed, the pale board in the
// middle, each button in its colour where it belongs. The scaled classes (4x, 1x, the downscaled
// Android phone) are drawn too. Set VANTOR_SCREENSHOT_DIR to keep the PNGs.
#include <gtest/gtest.h>

#include "eng/gfx/Display.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Graphics.hpp"
#include "fl/manager/SceneManager.hpp"
#include "screens/dialog/DialogConstants.hpp"
#include "screens/dialog/DialogFixture.hpp"
#include "support/ScreenshotChecks.hpp"

namespace vantor::testing {
namespace {

// One row of the drawing test: what to open and which button colours to look for in the picture.
// An absent title is passed on as absent, for the kinds that write their own.
struct Kind {
  const char* id;
  std::optional<std::string> title;
  const char* msg;
  // The colour is packed as red, green and blue from the high byte down, and the pixel check takes
  // it apart again.
  std::vector<std::pair<const char*, uint32_t>> buttons;  // frame and its body colour
};

// The buttons listed are those checked by colour. The volume knobs and the switches on the options
// and pause dialogs are not among them.
const Kind kKinds[] = {
    {"credits", std::nullopt, "", {{"CLOSE-BUTTON.png", 0xd8365a}}},
    {"options", "Options", "", {{"CLOSE-BUTTON.png", 0xd8365a}}},
    {"pauseGame",
     "Game Paused",
     "",
     {{"CLOSE-BUTTON.png", 0xd8365a},
      {"MENU-BUTTON.png", 0x6a4fd0},
      {"HELP-BUTTON.png", 0x3a6fd8}}},
    {"gameOver",
     "Time Up",
     "Sorry, you ran out of time!\n\nPoints scored: 12340\n\nWould you like to play again?",
     {{"MENU-BUTTON.png", 0x6a4fd0}, {"CONTINUE-BUTTON.png", 0x2fae6a}}},
    {"yesNo",
     "Sign In",
     "Sign in to the leaderboards\nto compare your scores?",
     {{"YES-BUTTON.png", 0x2fae6a}, {"NO-BUTTON.png", 0xd8365a}}},
    {"newGameConfirm",
     std::nullopt,
     "",
     {{"CLOSE-BUTTON.png", 0xd8365a},
      {"CONTINUE-BUTTON.png", 0x2fae6a},
      {"NEW-GAME-BUTTON.png", 0xe08a2a}}},
    {"msg",
     "Space Rocks",
     "Match three pieces in a row\nto turn them into a rock!",
     {{"CLOSE-BUTTON.png", 0xd8365a}}},
};

// A plain scene filling the view with white, as a screen the dialog opens over.
class WhiteScreen : public fl::SceneModule {
 public:
  // White below matters to the dimming check: a half dark cover turns 255 into about 128, which a
  // darker screen would not give.
  void onCreate(fl::SceneOpenParams&) override {
    auto layer = fl::make<fl::Layer>(fl::Params{{"scene", scene()}});
    layer->fixScale();
    auto fill = fl::Graphics::make(fl::Params{{"layer", layer},
                                              {"width", layer->getViewWidth() + 1},
                                              {"height", layer->getViewHeight() + 1}});
    fill->setPenColor(1, 1, 1, 1).fillRect();
  }
};

// Takes half sizes: the point (100, 200) with 30 and 12 gives the box from (70, 188) to (130,
// 212).
eng::Rect around(const eng::Vec2& p, double hw, double hh) {
  return {p.x - hw, p.y - hh, p.x + hw, p.y + hh};
}

class DialogScreenshot : public ::testing::TestWithParam<Device> {};

// Opens each kind in a world of its own over the white screen, draws the display into memory and
// looks for expected colours at positions worked out from the live layout. A button that exists
// but is drawn in the wrong place or hidden fails here.
TEST_P(DialogScreenshot, EveryKindShowsItsBoardAndButtonsOverADimmedScreen) {
  if (!vantor::testing::Harness::hasGeneratedAssets())
    GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
  for (const Kind& k : kKinds) {
    DialogWorld w(GetParam());
    fl::SceneOpenParams below;
    below.handler = std::make_shared<WhiteScreen>();
    // Has to be opened before the dialog, so that it lies underneath.
    fl::SceneManager::get().openScene("test/white", std::move(below));
    auto params = std::make_shared<shell::DialogParams>();
    params->dialogId = k.id;
    params->title = k.title;
    params->msgTxt = k.msg;
    params->mode = base::GameMode::ScorePanic;
    ASSERT_TRUE(w.open(params)) << k.id;
    const std::string name = std::string("dialog-") + k.id + "-" + GetParam().name + ".png";
    EXPECT_FALSE(w.world.screenshot(name).empty()) << name;

    const auto& display = eng::Display::get();
    // The checks read this separate drawing and not the saved picture, so they work the same
    // whether or not a folder for the PNGs is set.
    eng::headless::SoftwareRenderer r(display.width(), display.height());
    ASSERT_TRUE(r.ok());
    r.render(display);
    // The top left corner lies clear of the board, so only the dimmed white shows there.
    EXPECT_TRUE(vantor::testing::anyPixelNear(r, {0, 0, 4, 4}, 128, 128, 128, 3))
        << name << ": dimmed by half";

    const auto& layer = *w.dialog()->layer();
    const auto& L = screens::dialogLayout();
    const auto& board = *w.shown().basicDialog.board;
    // Half the board is 0.5 of its width, so 0.42 puts the points well out towards each side and
    // still on the board. On a board 600 wide they lie at 252 either side of the middle, with the
    // edge at 300.
    const double inset = board.getWidth() * std::abs(board.scl().x) * 0.42;
    for (double x : {-inset, inset}) {
      // Layer positions must be turned into window pixels first, because the scale between them
      // differs from view to view.
      const auto p = HeadlessWorld::windowPoint(layer, x, L.DIALOG_BOARD_POS_Y);
      EXPECT_TRUE(vantor::testing::anyPixelNear(r, around(p, 3, 3), 225, 228, 248, 30))
          << name << ": the pale board at " << x;
    }
    for (const auto& [frame, colour] : k.buttons) {
      auto button = w.part(frame);
      ASSERT_TRUE(button) << name << " " << frame;
      const auto p = HeadlessWorld::windowPoint(layer, button->loc().x, button->loc().y);
      // One matching pixel in the box is enough, since the caption or symbol may cover the
      // button's very centre. The colour 0x2fae6a is split into 47, 174 and 106, and each part may
      // be off by 45.
      EXPECT_TRUE(vantor::testing::anyPixelNear(r, around(p, 30, 12), colour >> 16,
                                                (colour >> 8) & 255, colour & 255, 45))
          << name << ": " << frame;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Views, DialogScreenshot,
                         ::testing::Values(Device{"768x1024", "iOS", 768, 1024},
                                           Device{"640x960", "iOS", 640, 960},
                                           Device{"720x1280", "Android", 720, 1280},
                                           Device{"1536x2048", "iOS", 1536, 2048},
                                           Device{"320x480", "iOS", 320, 480},
                                           Device{"720x1280-downscaled", "Android", 480, 854}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "720x1280-downscaled" becomes "720_1280_downscaled". Two
                           // devices must not end up with the same name.
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == 'x' || c == '-') c = '_';
                           return n;
                         });

}  // namespace
}  // namespace vantor::testing
