/*
 * Checks that a device's reported platform, resolution and art setting lead to the right board
 * measures. Each row of the table is one device; the test boots a fresh world from it twice, once
 * for the swap game and once for the slider game, and expects the same board both times. The boot
 * step writes the environment and build settings, applyDeviceProfile then fills a PuzzleContext,
 * and its geometry is compared with the row. A round trip from cell centre to touch point and back
 * ties the measures together.
 */
#include "puzzle/shell/DeviceBoard.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ResetAllContexts.hpp"
#include "base/BaseGlobals.hpp"
#include "base/BuildSettings.hpp"
#include "base/DeviceFamily.hpp"
#include "base/WLP.hpp"
#include "eng/core/Engine.hpp"

namespace vantor {
namespace {

struct DeviceCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  std::string os;
  // Value for OVERRIDE_ANDROID_BUILD_APK; empty means no override.
  std::optional<std::string> apk;
  int w, h;                  // reported resolution
  // Need not match the reported size: a 1080 by 1920 screen lays out as Gfx_16_9_1440.
  base::DeviceClass device;  // the class it lays out as
  LayoutFamily family;
  // Board units per touch unit: a board position is divided by it to get the touch position.
  double globalScale;
  double cell, top;   // board-layer units
  // Lower corner of the touch area. Throughout the table x is -(4 * cell + 1) / globalScale and y
  // is (top - cell / 2) / globalScale: tablet768 gives -305 and -184, tablet1536 with scale 0.5
  // gives -610 and -368.
  Point touchMin;     // touch units
  // Does not always follow the reported height: phone640x960 expects 516, which is 960 / 2 + 36,
  // but phoneTall reports 1334 and expects 604, which is 568 + 36.
  double offBottomY;  // PIECE_OFF_SCREEN_BOTTOM_TARGET_Y
};

// Lets GoogleTest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const DeviceCase& c, std::ostream* os) {
  *os << c.name;
}

class DeviceBoardTable : public ::testing::TestWithParam<DeviceCase> {
 protected:
  void boot(const DeviceCase& c, const std::string& engine) {
    vantor::resetAllContexts();  // each game on a fresh world
    // The engine is fetched after the reset, so the values below land in the new world.
    auto& env = eng::Engine::get().env();
    env.osBrand = c.os;
    env.screenWidth = c.w;
    env.screenHeight = c.h;
    base::buildSettings().ENGINE_TYPE = engine;
    base::buildSettings().OVERRIDE_ANDROID_BUILD_APK = c.apk;
    // On Android the override names an engine too; it gets the same value as ENGINE_TYPE so that
    // the two agree.
    if (c.os == "Android") base::buildSettings().OVERRIDE_ANDROID_ENGINE_TYPE = engine;
    // These two calls come last because they work from the environment and settings written above.
    base::WLP::init();
    base::takeAndroidOverrides();
  }
};

TEST_P(DeviceBoardTable, EveryDeviceClassGetsItsBoard) {
  const DeviceCase& c = GetParam();
  // Both games run inside one device row, and SCOPED_TRACE tells which of them failed.
  for (const auto& [engineName, engine] :
       {std::pair{"swap", EngineType::Swap}, std::pair{"slider", EngineType::Slider}}) {
    SCOPED_TRACE(engineName);
    boot(c, engineName);
    // Class and family are checked before the geometry, so a failure here explains wrong measures
    // further down.
    EXPECT_EQ(base::layoutDeviceClass(), c.device);
    EXPECT_EQ(layoutFamilyOfProfile(), c.family);

    PuzzleContext ctx;
    applyDeviceProfile(ctx);
    EXPECT_EQ(ctx.engineType, engine);
    const BoardGeometry& g = ctx.geometry;
    EXPECT_EQ(g.family, c.family);
    EXPECT_DOUBLE_EQ(g.globalScaleX, c.globalScale);
    EXPECT_DOUBLE_EQ(g.globalScaleY, c.globalScale);
    // The cell keeps its size in board units across the resolutions of a family: tablet768 and
    // tablet1536 both expect 76, and the global scale takes up the difference.
    EXPECT_DOUBLE_EQ(g.BOARD_CELL_WIDTH, c.cell);
    EXPECT_DOUBLE_EQ(g.BOARD_TOP_MARGIN, c.top);
    EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MIN.x, c.touchMin.x);
    EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MIN.y, c.touchMin.y);
    EXPECT_DOUBLE_EQ(g.PIECE_OFF_SCREEN_BOTTOM_TARGET_Y, c.offBottomY);

    // A cell's centre, converted to touch units, maps back onto that cell.
    for (CellIndex cell : {CellIndex(0, 0), CellIndex(3, 5), CellIndex(7, 7)}) {
      // The corner cells catch an index that is off by one, and (3, 5) catches a swapped row and
      // column.
      const Point p = g.getPiecePos(cell.row, cell.col);
      // Converts board units to touch units: with scale 0.5 a board x of 38 becomes a touch x of
      // 76.
      const Point touch{p.x / c.globalScale, p.y / c.globalScale};
      EXPECT_TRUE(g.isOnBoardTouchArea(touch));
      EXPECT_EQ(g.getPieceIndex(touch), cell);
    }
  }
}

constexpr auto kTablet = LayoutFamily::Tablet4x3, kPhone = LayoutFamily::Phone,
               kWide = LayoutFamily::Wide;
// kNoApk is an empty optional, not an empty string, so the override counts as unset.
const std::optional<std::string> kNoApk, k1x2x = "1x2x";

// Rows of one family share a board at different scales. The desktop reports 0 by 0 and expects the
// 768 tablet. The Downscaled rows have screens 480 wide but lay out as the 720 and 800 classes
// with scale 2, so their touch minimum is half that of the scale 1 row: -305 / 2 is -152.5.
INSTANTIATE_TEST_SUITE_P(
    Classes, DeviceBoardTable,
    ::testing::Values(DeviceCase{"phone320",
                                 "iOS",
                                 kNoApk,
                                 320,
                                 480,
                                 base::DeviceClass::Gfx_3_2_320,
                                 kPhone,
                                 1,
                                 38,
                                 -73,
                                 {-153, -92},
                                 276},
                      DeviceCase{"phone640x960",
                                 "iOS",
                                 kNoApk,
                                 640,
                                 960,
                                 base::DeviceClass::Gfx_3_2_640,
                                 kPhone,
                                 0.5,
                                 38,
                                 -73,
                                 {-306, -184},
                                 516},
                      DeviceCase{"phoneTall",
                                 "iOS",
                                 kNoApk,
                                 750,
                                 1334,
                                 base::DeviceClass::Gfx_16_9_640,
                                 kPhone,
                                 0.5,
                                 38,
                                 -73,
                                 {-306, -184},
                                 604},
                      DeviceCase{"tablet768",
                                 "iOS",
                                 kNoApk,
                                 768,
                                 1024,
                                 base::DeviceClass::Gfx_4_3_768,
                                 kTablet,
                                 1,
                                 76,
                                 -146,
                                 {-305, -184},
                                 586},
                      DeviceCase{"desktop",
                                 "Linux",
                                 kNoApk,
                                 0,
                                 0,
                                 base::DeviceClass::Gfx_4_3_768,
                                 kTablet,
                                 1,
                                 76,
                                 -146,
                                 {-305, -184},
                                 586},
                      DeviceCase{"tablet1536",
                                 "iOS",
                                 kNoApk,
                                 1536,
                                 2048,
                                 base::DeviceClass::Gfx_4_3_1536,
                                 kTablet,
                                 0.5,
                                 76,
                                 -146,
                                 {-610, -368},
                                 1098},
                      DeviceCase{"wide720",
                                 "Android",
                                 k1x2x,
                                 720,
                                 1280,
                                 base::DeviceClass::Gfx_16_9_720,
                                 kWide,
                                 1,
                                 76,
                                 -125,
                                 {-305, -163},
                                 714},
                      DeviceCase{"wide720Downscaled",
                                 "Android",
                                 k1x2x,
                                 480,
                                 854,
                                 base::DeviceClass::Gfx_16_9_720,
                                 kWide,
                                 2,
                                 76,
                                 -125,
                                 {-152.5, -81.5},
                                 714},
                      DeviceCase{"wide1440",
                                 "iOS",
                                 kNoApk,
                                 1080,
                                 1920,
                                 base::DeviceClass::Gfx_16_9_1440,
                                 kWide,
                                 0.5,
                                 76,
                                 -125,
                                 {-610, -326},
                                 1354},
                      DeviceCase{"wide800",
                                 "Android",
                                 k1x2x,
                                 800,
                                 1280,
                                 base::DeviceClass::Gfx_16_10_800,
                                 kWide,
                                 1,
                                 76,
                                 -125,
                                 {-305, -163},
                                 714},
                      DeviceCase{"wide800Downscaled",
                                 "Android",
                                 k1x2x,
                                 480,
                                 800,
                                 base::DeviceClass::Gfx_16_10_800,
                                 kWide,
                                 2,
                                 76,
                                 -125,
                                 {-152.5, -81.5},
                                 714},
                      DeviceCase{"wide1600",
                                 "Android",
                                 std::nullopt,
                                 1600,
                                 2560,
                                 base::DeviceClass::Gfx_16_10_1600,
                                 kWide,
                                 0.5,
                                 76,
                                 -125,
                                 {-610, -326},
                                 1354},
                      // A view no class names takes the board of its 1x art: the phone's.
                      DeviceCase{"unnamedView",
                                 "iOS",
                                 kNoApk,
                                 600,
                                 1024,
                                 base::DeviceClass::Gfx_3_2_320,
                                 kPhone,
                                 1,
                                 38,
                                 -73,
                                 {-153, -92},
                                 548}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantor
