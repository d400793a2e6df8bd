// The options and pause controls: where the knobs open, the volume at both ends on every view
// class, a tap on the bar, a drag that leaves the knob's box, and the two switches.
#include "screens/dialog/OptionsControls.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fl/manager/SceneManager.hpp"
#include "screens/dialog/DialogConstants.hpp"
#include "screens/dialog/DialogFixture.hpp"
#include "screens/menu/MenuSceneHandler.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/audio/WlPAudio.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

namespace vantor::testing {
namespace {

bool assetsMissing() {
  return !vantor::testing::Harness::hasGeneratedAssets();
}
// A macro and not a function, because GTEST_SKIP returns from the function it stands in; inside a
// helper it would leave only the helper and the test would go on.
#define SKIP_WITHOUT_ASSETS() \
  if (assetsMissing()) GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR"

// Only for a world showing the options or pause dialog, since the pointer is followed without a
// check.
const screens::OptionsControls& controls(const DialogWorld& w) {
  return *w.shown().options;
}
double knobX(const DialogWorld& w) {
  return controls(w).music().knob->loc().x;
}
// Reads the settings file and not the live config. It gives -1 both when there is no file and when
// the key is absent, a number no real volume can have.
double savedMusicVolume() {
  auto config = shell::GameData::loadConfig();
  return config ? (*config)["musicVolume"].number(-1) : -1;
}

class KnobEnds : public ::testing::TestWithParam<TestDevice> {};

// Both sliders start with no stored volume, so their knobs open at the right end and each drag
// begins exactly on its knob.
TEST_P(KnobEnds, DraggingPastEitherEndStopsThereAtVolumeZeroOrTheTop) {
  SKIP_WITHOUT_ASSETS();
  DialogWorld w(GetParam());
  w.open("options", "Options");
  const auto& L = screens::dialogLayout();
  const double W = L.DIALOG_SLIDER_SLIDE_WIDTH, y = L.DIALOG_MUSIC_SLIDER_POS_Y;
  const auto range = screens::KnobRange::of(L.DIALOG_MUSIC_SLIDER_POS_X, W);
  EXPECT_DOUBLE_EQ(knobX(w), range.maxX) << "absent volume: the right end";
  // Opening the dialog is enough to set the volume; no touch is needed. With a width of 160 it
  // becomes 155 / 160, or 0.96875.
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterMusicVolume(), (W - 5) / W) << "applied at once";

  // The last point lies 60 beyond the left end, and the knob must stop at the end and not follow
  // the finger.
  w.drag({{range.maxX, y}, {range.maxX - 40, y}, {range.minX - 60, y + 10}});
  EXPECT_DOUBLE_EQ(knobX(w), range.minX);
  EXPECT_DOUBLE_EQ(shell::gameConfig()["musicVolume"].number(-1), 0);
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterMusicVolume(), 0);

  const double sy = L.DIALOG_SOUND_SLIDER_POS_Y;
  const double soundMax = screens::KnobRange::of(L.DIALOG_SOUND_SLIDER_POS_X, W).maxX;
  // Goes left first and then 80 past the right end, so the knob has really moved before it is
  // stopped there.
  w.drag({{soundMax, sy}, {soundMax - 30, sy}, {soundMax - 60, sy}, {soundMax + 80, sy - 20}});
  EXPECT_DOUBLE_EQ(controls(w).sound().knob->loc().x, soundMax);
  EXPECT_DOUBLE_EQ(shell::gameConfig()["sfxVolume"].number(-1), (W - 5) / W);
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterSoundVolume(), (W - 5) / W);
  EXPECT_DOUBLE_EQ(controls(w).sound().knob->loc().y, sy) << "the knob moves along x only";
}

INSTANTIATE_TEST_SUITE_P(Views, KnobEnds, ::testing::ValuesIn(allDevices()));

// The views of the device classes and two tall iPhones no class names.
std::vector<TestDevice> labelViews() {
  std::vector<TestDevice> views = allDevices();
  views.push_back({"1125x2436", "iOS", 1125, 2436});
  views.push_back({"828x1792", "iOS", 828, 1792});
  return views;
}

class SliderLabels : public ::testing::TestWithParam<TestDevice> {};

// Checks that the slider captions are neither cut off nor broken inside a word, and that the knob
// cannot cover them even at its leftmost position.
TEST_P(SliderLabels, ShowEveryWordWholeLeftOfTheKnobsReach) {
  SKIP_WITHOUT_ASSETS();
  for (const char* kind : {"options", "pauseGame"}) {
    DialogWorld w(GetParam());
    w.open(kind, "Options");
    for (const auto* slider : {&controls(w).music(), &controls(w).sound()}) {
      const fl::TextLabel& label = *slider->label;
      SCOPED_TRACE(std::string(kind) + " " + label.getText());
      EXPECT_FALSE(label.more()) << "all of it shows";
      const auto& chars = label.layout();
      const auto letters = [](auto first, auto last, auto isBlank) {
        // Blanks are left out on both sides, because the layout may drop a space where it breaks a
        // line.
        return std::count_if(first, last, [&](const auto& c) { return !isBlank(c); });
      };
      EXPECT_EQ(
          letters(chars.begin(), chars.end(), [](const auto& c) { return c.codepoint == ' '; }),
          letters(label.getText().begin(), label.getText().end(), [](char c) { return c == ' '; }))
          << "every letter shows";
      for (size_t i = 1; i < chars.size(); ++i)
        if (chars[i].line != chars[i - 1].line) {
          // When two neighbouring characters stand on different lines, the one before the new
          // line's first character must be a space in the text.
          EXPECT_EQ(label.getText()[chars[i].charIndex - 1], ' ') << "a break between words";
        }
      // The knob is centred on its position, so at minX its left edge lies half its scaled width
      // further out.
      const double knobLeft =
          slider->range.minX - slider->knob->getWidth() * std::abs(slider->knob->scl().x) / 2;
      EXPECT_LT(label.loc().x + label.getRight(), knobLeft);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Views, SliderLabels, ::testing::ValuesIn(labelViews()));

// Opening must place the knob without writing a rounded or clamped volume back. The 0.8 lands at
// -33 + 128 = 95 on the tablet and at -18 + 72 = 54 on the phone.
TEST(OptionsControls, StoredVolumesPlaceTheKnobsAndKeepTheirValue) {
  SKIP_WITHOUT_ASSETS();
  for (auto [device, x] : {std::pair{TestDevice{"768x1024", "iOS", 768, 1024}, 95.0},
                           std::pair{TestDevice{"640x960", "iOS", 640, 960}, 54.0}}) {
    DialogWorld w(device);
    shell::gameConfig().set("musicVolume", 0.8);
    // A stored zero has to stay silent and must not be taken for an absent value, which would open
    // at the right end.
    shell::gameConfig().set("sfxVolume", 0.0);
    w.open("options", "Options");
    EXPECT_DOUBLE_EQ(knobX(w), x) << device.name;
    EXPECT_DOUBLE_EQ(shell::gameConfig()["musicVolume"].number(), 0.8);
    EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterMusicVolume(), 0.8);
    EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterSoundVolume(), 0);
  }
}

TEST(OptionsControls, ATapOnTheBarMovesTheKnobThereAndLaterMovesDoNot) {
  SKIP_WITHOUT_ASSETS();
  DialogWorld w;
  w.open("options", "Options");
  const double y = screens::dialogLayout().DIALOG_MUSIC_SLIDER_POS_Y;
  w.tapAt(20, y + 5);
  EXPECT_DOUBLE_EQ(knobX(w), 20);
  // The volume follows from the knob's place: (20 + 33) / 160.
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterMusicVolume(), 53.0 / 160);
  // The press moves the knob to 0, but since it did not begin on the knob, the moves to 60 and 70
  // are not a drag and change nothing.
  w.drag({{0, y}, {60, y}, {70, y}});  // starts on the bar, not on the knob
  EXPECT_DOUBLE_EQ(knobX(w), 0);
}

// Once the finger leaves the box the drag is over until the next press, so the knob stays at 100,
// the last place it was given inside.
TEST(OptionsControls, ADragThatLeavesTheKnobsBoxLetsGoForGood) {
  SKIP_WITHOUT_ASSETS();
  DialogWorld w;
  w.open("options", "Options");
  const double y = screens::dialogLayout().DIALOG_MUSIC_SLIDER_POS_Y;
  const double start = knobX(w);
  // 50 above the centre is still inside (edges count); 51 is out; coming back does nothing.
  w.drag({{start, y}, {100, y - 50}, {90, y - 51}, {40, y}, {0, y}});
  EXPECT_DOUBLE_EQ(knobX(w), 100);
  EXPECT_FALSE(controls(w).music().isTouching);
}

TEST(OptionsControls, PauseThenVolumesChangeAtOnceAndAreSavedWhenTheDialogGoes) {
  SKIP_WITHOUT_ASSETS();
  DialogWorld w;
  shell::gameConfig().set("musicVolume", 0.5);
  w.open("pauseGame", "Game Paused");
  const double y = screens::dialogLayout().DIALOG_MUSIC_SLIDER_POS_Y;
  // The three points are worked out before the drag starts, so they all count from the opening
  // position and not from the moving knob.
  w.drag({{knobX(w), y}, {knobX(w) + 20, y}, {knobX(w) + 40, y}});
  const double heard = shell::WlPAudio::getMasterMusicVolume();
  // Volume 0.5 opens at -33 + 80 = 47. Moved by 40 the knob stands at 87, and (87 + 33) / 160
  // gives 0.75.
  EXPECT_DOUBLE_EQ(heard, (47.0 + 40 + 33) / 160) << "heard while dragging";
  EXPECT_DOUBLE_EQ(savedMusicVolume(), -1) << "nothing saved yet";
  // Closing is what writes the file, so the saved volume now equals the one heard during the drag.
  EXPECT_TRUE(w.backKey());
  EXPECT_EQ(w.game->calls, std::vector<std::string>{"resumeGame"});
  EXPECT_DOUBLE_EQ(savedMusicVolume(), heard);
}

TEST(OptionsControls, PauseMenuSavesTheSettingsToo) {
  SKIP_WITHOUT_ASSETS();
  DialogWorld w;
  w.open("pauseGame", "Game Paused");
  w.tapPart("MENU-BUTTON.png");
  // No volume was stored and no knob was touched, so what gets saved is the volume of the right
  // end, where the knob opened.
  EXPECT_DOUBLE_EQ(savedMusicVolume(), 155.0 / 160);
}

TEST(OptionsControls, SwitchesOpenFromTheirKeysAndFlipAndSaveAtEachClick) {
  SKIP_WITHOUT_ASSETS();
  DialogWorld w;
  shell::savedState().set("autoHint", false);  // animatedComets absent: on
  w.open("options", "Options");
  EXPECT_TRUE(controls(w).animatedCometsToggle()->isSelected());
  EXPECT_FALSE(controls(w).autoHintToggle()->isSelected());
  w.tapPart("Auto Hint");
  // Each click is checked in three places: the live state, the switch itself and the file read
  // back from disk.
  EXPECT_TRUE(shell::isStateSet("autoHint"));
  EXPECT_TRUE(controls(w).autoHintToggle()->isSelected());
  EXPECT_TRUE((*shell::GameData::loadState())["autoHint"].boolean());
  w.tapPart("Auto Hint");
  EXPECT_FALSE(shell::isStateSet("autoHint"));
  // The fallback is true, so a key missing from the file would fail this check and not pass for a
  // saved false.
  EXPECT_FALSE((*shell::GameData::loadState())["autoHint"].boolean(true)) << "saved again";
  w.tapPart("Animated Comets");
  EXPECT_FALSE(shell::isStateSet("animatedComets")) << "during play only the key changes";
  EXPECT_FALSE((*shell::GameData::loadState())["animatedComets"].boolean(true));
}

// A menu that records what the comets switch tells it.
class CometsMenu : public fl::SceneModule, public screens::MenuSceneHandler {
 public:
  void resumeAnimatedComets() override { calls.push_back("resume"); }
  void pauseAnimatedComets() override { calls.push_back("pause"); }
  void onRewardClosed() override {}
  std::vector<std::string> calls;
};

// The switch starts on because its key is absent, so the first tap turns it off and pauses the
// comets, and the second resumes them.
TEST(OptionsControls, TheCometsSwitchTellsAnOpenMenu) {
  SKIP_WITHOUT_ASSETS();
  DialogWorld w;
  auto menu = std::make_shared<CometsMenu>();
  fl::SceneOpenParams open;
  open.handler = menu;
  // The switch finds the menu through this entry, so it is set before the dialog opens.
  shell::gameScenes().menu = fl::SceneManager::get().openScene(shell::MENU_SCENE, std::move(open));
  w.open("options", "Options");
  w.tapPart("Animated Comets");
  w.tapPart("Animated Comets");
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
}  // namespace vantor::testing
