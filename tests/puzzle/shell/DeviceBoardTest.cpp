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
#include "support/TestDevice.hpp"

namespace vantor {
namespace {

// The board a family lays out at one art scale.
struct ExpectedBoard {
  LayoutFamily family;
  double globalScale;
  double cell, top;  // board-layer units
  Point touchMin;    // touch units
};

struct DeviceCase {
  testing::TestDevice view;
  base::DeviceClass device;  // the class it lays out as
  ExpectedBoard board;
  double offBottomY;  // PIECE_OFF_SCREEN_BOTTOM_TARGET_Y
};

void PrintTo(const DeviceCase& c, std::ostream* os) {
  *os << c.view.name;
}

class DeviceBoardTable : public ::testing::TestWithParam<DeviceCase> {
 protected:
  void boot(const DeviceCase& c, const std::string& engine) {
    vantor::resetAllContexts();  // each game on a fresh world
    auto& env = eng::Engine::get().env();
    env.osBrand = c.view.os;
    env.screenWidth = c.view.width;
    env.screenHeight = c.view.height;
    base::buildSettings().ENGINE_TYPE = engine;
    base::buildSettings().OVERRIDE_ANDROID_BUILD_APK = c.view.apk;
    if (c.view.os == "Android") base::buildSettings().OVERRIDE_ANDROID_ENGINE_TYPE = engine;
    base::WLP::init();
    base::takeAndroidOverrides();
  }
};

TEST_P(DeviceBoardTable, EveryDeviceClassGetsItsBoard) {
  const DeviceCase& c = GetParam();
  for (const auto& [engineName, engine] :
       {std::pair{"swap", EngineType::Swap}, std::pair{"slider", EngineType::Slider}}) {
    SCOPED_TRACE(engineName);
    boot(c, engineName);
    EXPECT_EQ(base::layoutDeviceClass(), c.device);
    EXPECT_EQ(layoutFamilyOfProfile(), c.board.family);

    PuzzleContext ctx;
    applyDeviceProfile(ctx);
    EXPECT_EQ(ctx.engineType, engine);
    const BoardGeometry& g = ctx.geometry;
    EXPECT_EQ(g.family, c.board.family);
    EXPECT_DOUBLE_EQ(g.globalScaleX, c.board.globalScale);
    EXPECT_DOUBLE_EQ(g.globalScaleY, c.board.globalScale);
    EXPECT_DOUBLE_EQ(g.BOARD_CELL_WIDTH, c.board.cell);
    EXPECT_DOUBLE_EQ(g.BOARD_TOP_MARGIN, c.board.top);
    EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MIN.x, c.board.touchMin.x);
    EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MIN.y, c.board.touchMin.y);
    EXPECT_DOUBLE_EQ(g.PIECE_OFF_SCREEN_BOTTOM_TARGET_Y, c.offBottomY);

    // A cell's centre, converted to touch units, maps back onto that cell.
    for (CellIndex cell : {CellIndex(0, 0), CellIndex(3, 5), CellIndex(7, 7)}) {
      const Point p = g.getPiecePos(cell.row, cell.col);
      const Point touch{p.x / c.board.globalScale, p.y / c.board.globalScale};
      EXPECT_TRUE(g.isOnBoardTouchArea(touch));
      EXPECT_EQ(g.getPieceIndex(touch), cell);
    }
  }
}

// The boards of the three families at 1x and 2x art, and of a wide view downscaled to 1x.
constexpr ExpectedBoard kPhoneAt1x{LayoutFamily::Phone, 1, 38, -73, {-153, -92}};
constexpr ExpectedBoard kPhoneAt2x{LayoutFamily::Phone, 0.5, 38, -73, {-306, -184}};
constexpr ExpectedBoard kTabletAt1x{LayoutFamily::Tablet4x3, 1, 76, -146, {-305, -184}};
constexpr ExpectedBoard kTabletAt2x{LayoutFamily::Tablet4x3, 0.5, 76, -146, {-610, -368}};
constexpr ExpectedBoard kWideAt1x{LayoutFamily::Wide, 1, 76, -125, {-305, -163}};
constexpr ExpectedBoard kWideAt2x{LayoutFamily::Wide, 0.5, 76, -125, {-610, -326}};
constexpr ExpectedBoard kWideDownscaled{LayoutFamily::Wide, 2, 76, -125, {-152.5, -81.5}};
const std::optional<std::string> k1x2x = "1x2x";

INSTANTIATE_TEST_SUITE_P(
    Classes, DeviceBoardTable,
    ::testing::Values(
        DeviceCase{{.name = "phone320", .width = 320, .height = 480},
                   base::DeviceClass::Gfx_3_2_320,
                   kPhoneAt1x,
                   276},
        DeviceCase{{.name = "phone640x960", .width = 640, .height = 960},
                   base::DeviceClass::Gfx_3_2_640,
                   kPhoneAt2x,
                   516},
        DeviceCase{{.name = "phoneTall", .width = 750, .height = 1334},
                   base::DeviceClass::Gfx_16_9_640,
                   kPhoneAt2x,
                   604},
        DeviceCase{{.name = "tablet768", .width = 768, .height = 1024},
                   base::DeviceClass::Gfx_4_3_768,
                   kTabletAt1x,
                   586},
        DeviceCase{{.name = "desktop", .os = "Linux", .width = 0, .height = 0},
                   base::DeviceClass::Gfx_4_3_768,
                   kTabletAt1x,
                   586},
        DeviceCase{{.name = "tablet1536", .width = 1536, .height = 2048},
                   base::DeviceClass::Gfx_4_3_1536,
                   kTabletAt2x,
                   1098},
        DeviceCase{{.name = "wide720", .os = "Android", .width = 720, .height = 1280, .apk = k1x2x},
                   base::DeviceClass::Gfx_16_9_720,
                   kWideAt1x,
                   714},
        DeviceCase{{.name = "wide720Downscaled",
                    .os = "Android",
                    .width = 480,
                    .height = 854,
                    .apk = k1x2x},
                   base::DeviceClass::Gfx_16_9_720,
                   kWideDownscaled,
                   714},
        DeviceCase{{.name = "wide1440", .width = 1080, .height = 1920},
                   base::DeviceClass::Gfx_16_9_1440,
                   kWideAt2x,
                   1354},
        DeviceCase{{.name = "wide800", .os = "Android", .width = 800, .height = 1280, .apk = k1x2x},
                   base::DeviceClass::Gfx_16_10_800,
                   kWideAt1x,
                   714},
        DeviceCase{{.name = "wide800Downscaled",
                    .os = "Android",
                    .width = 480,
                    .height = 800,
                    .apk = k1x2x},
                   base::DeviceClass::Gfx_16_10_800,
                   kWideDownscaled,
                   714},
        DeviceCase{{.name = "wide1600", .os = "Android", .width = 1600, .height = 2560},
                   base::DeviceClass::Gfx_16_10_1600,
                   kWideAt2x,
                   1354},
        // A view no class names takes the board of its 1x art: the phone's.
        DeviceCase{{.name = "unnamedView", .width = 600, .height = 1024},
                   base::DeviceClass::Gfx_3_2_320,
                   kPhoneAt1x,
                   548}),
    [](const auto& info) { return std::string(info.param.view.name); });

}  // namespace
}  // namespace vantor
