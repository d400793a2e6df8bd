// The dialog layout set of every view class, and the values the other parts rely on.
#include <gtest/gtest.h>

#include "screens/dialog/CreditsList.hpp"
#include "screens/dialog/DialogConstants.hpp"
#include "screens/dialog/DialogFixture.hpp"

namespace vantor::testing {
namespace {

using screens::dialogLayout;
using screens::kPhoneDialogLayout;
using screens::kTabletDialogLayout;

class PerDevice : public ::testing::TestWithParam<TestDevice> {};

// Only the start of the name counts, so "640x1136" is a phone and "1600x2560" is not. A new phone
// class with another width needs its prefix added here.
bool isPhone(const TestDevice& d) {
  return std::string(d.name).rfind("320", 0) == 0 || std::string(d.name).rfind("640", 0) == 0;
}

TEST_P(PerDevice, PhonesTakeThePhoneSetAndEveryOtherClassTheTabletSet) {
  DialogWorld w(GetParam());
  // Addresses are compared, so the layout must be the shared set itself and not a copy with equal
  // values.
  EXPECT_EQ(&dialogLayout(), isPhone(GetParam()) ? &kPhoneDialogLayout : &kTabletDialogLayout);
}

INSTANTIATE_TEST_SUITE_P(Views, PerDevice, ::testing::ValuesIn(allDevices()));

// Both sets are written out because neither follows from the other by one factor: the title goes
// from -120 to -60, but the text height from 300 to 200 and the slide width from 160 to 90. The
// expected numbers stand in the order of the fields listed before them, so a field added to one
// list needs its value at the same place in the other.
TEST(DialogConstants, SetsHoldTheirDesignValues) {
  const auto& t = kTabletDialogLayout;
  const auto& p = kPhoneDialogLayout;
  // Board, texts, buttons.
  EXPECT_EQ((std::array{t.DIALOG_BOARD_POS_Y, t.DIALOG_TITLE_FONT_SIZE, t.DIALOG_TEXT_FONT_SIZE,
                        t.DIALOG_TITLE_POS_Y, t.DIALOG_TEXT_POS_Y, t.DIALOG_TEXT_SIZE_H,
                        t.DIALOG_BTN_LEFT_POS_X, t.DIALOG_BTN_RIGHT_POS_X, t.DIALOG_BTN_POS_Y}),
            (std::array{10.0, 32.0, 20.0, -120.0, -5.0, 300.0, -110.0, 110.0, 170.0}));
  EXPECT_EQ((std::array{p.DIALOG_BOARD_POS_Y, p.DIALOG_TITLE_FONT_SIZE, p.DIALOG_TEXT_FONT_SIZE,
                        p.DIALOG_TITLE_POS_Y, p.DIALOG_TEXT_POS_Y, p.DIALOG_TEXT_SIZE_H,
                        p.DIALOG_BTN_LEFT_POS_X, p.DIALOG_BTN_RIGHT_POS_X, p.DIALOG_BTN_POS_Y}),
            (std::array{5.0, 20.0, 10.0, -60.0, -2.0, 200.0, -55.0, 55.0, 85.0}));
  // Sliders: the slide box's height is 50 on phones too.
  EXPECT_EQ((std::array{t.DIALOG_MUSIC_SLIDER_POS_X, t.DIALOG_MUSIC_SLIDER_POS_Y,
                        t.DIALOG_SOUND_SLIDER_POS_Y, t.DIALOG_MUSIC_TEXT_POS_X,
                        t.DIALOG_SOUND_TEXT_POS_Y, t.DIALOG_SLIDER_SLIDE_AREA_X,
                        t.DIALOG_SLIDER_SLIDE_AREA_Y, t.DIALOG_SLIDER_SLIDE_WIDTH}),
            (std::array{50.0, -120.0, -40.0, -150.0, -40.0, 600.0, 50.0, 160.0}));
  EXPECT_EQ((std::array{p.DIALOG_MUSIC_SLIDER_POS_X, p.DIALOG_MUSIC_SLIDER_POS_Y,
                        p.DIALOG_SOUND_SLIDER_POS_Y, p.DIALOG_MUSIC_TEXT_POS_X,
                        p.DIALOG_SOUND_TEXT_POS_Y, p.DIALOG_SLIDER_SLIDE_AREA_X,
                        p.DIALOG_SLIDER_SLIDE_AREA_Y, p.DIALOG_SLIDER_SLIDE_WIDTH}),
            (std::array{30.0, -60.0, -20.0, -70.0, -20.0, 320.0, 50.0, 90.0}));
}

TEST(DialogConstants, CreditsWindowPerViewClass) {
  using W = screens::CreditsWindow;
  // Keyed by device name, not by view size: "1440x2560" is built as a view of 1080 by 1920. The
  // last number is the padding that the credits list puts above and below its entries, such as 50
  // for 768x1024 and 270 for 1536x2048.
  const std::map<std::string, W> expected{
      {"768x1024", {600, 520, 90, 290, 50}},  {"1536x2048", {600, 520, 90, 290, 270}},
      {"720x1280", {600, 520, 60, 420, 50}},  {"1440x2560", {600, 520, 60, 420, 270}},
      {"800x1280", {600, 520, 100, 420, 50}}, {"1600x2560", {600, 520, 100, 420, 270}},
      {"320x480", {240, 207, 40, 152, 0}},    {"640x960", {240, 207, 40, 152, 140}},
      {"640x1136", {240, 207, 40, 195, 140}}, {"720x1280-downscaled", {600, 520, 60, 420, 50}},
  };
  for (const TestDevice& d : allDevices()) {
    // The design is asked for without arguments and depends on the current view, so the world has
    // to stand first even though it is not used by name.
    DialogWorld w(d);
    // A device with no row here makes the lookup throw, so adding one to allDevices means adding
    // its row too.
    EXPECT_EQ(screens::creditsWindowDesign(), expected.at(d.name)) << d.name;
  }
}

}  // namespace
}  // namespace vantor::testing
