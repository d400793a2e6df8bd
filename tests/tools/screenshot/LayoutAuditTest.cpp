// The layout audit: every scene of both games on every device class and on views no class names
// shows nothing past the view or its board, no texts on each other or on buttons, no glyphs too
// small to read and no HUD elements on each other; and the audit sees each kind of fault.
#include "LayoutAudit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SceneBuilders.hpp"
#include "ScreenshotTool.hpp"
#include "ShownScene.hpp"
#include "eng/gfx/Display.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/TextLabel.hpp"
#include "support/Harness.hpp"

namespace vantor {
namespace {

struct AuditedDevice {
  const char* os;
  int width, height;
};

// The nine classes, then views no class names (today's tall iPhones, a downscaled Android
// phone).
constexpr AuditedDevice kDevices[] = {
    {"iOS", 320, 480},      {"iOS", 640, 960},       {"iOS", 640, 1136},
    {"iOS", 768, 1024},     {"iOS", 1536, 2048},     {"Android", 720, 1280},
    {"Android", 800, 1280}, {"Android", 1440, 2560}, {"Android", 1600, 2560},
    {"iOS", 1125, 2436},    {"iOS", 828, 1792},      {"Android", 600, 1024},
};

// Findings not mended yet, one a line as "game scene device rule: prop" (the rectangle left off),
// in known-layout-findings.txt beside this test. The test fails on any other finding, and on a
// line there that no longer shows, so the list only shrinks.
const std::set<std::string>& knownFindings() {
  static const std::set<std::string> known = [] {
    std::set<std::string> lines;
    std::ifstream in(std::string(VANTOR_SOURCE_DIR) +
                     "/tests/tools/screenshot/known-layout-findings.txt");
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.insert(line);
    return lines;
  }();
  return known;
}

std::string withoutRect(const std::string& line) {
  return line.substr(0, line.rfind(" ["));
}

struct AuditCase {
  std::string game;
  AuditedDevice device;
};

class LayoutAuditOfScenes : public ::testing::TestWithParam<AuditCase> {};

TEST_P(LayoutAuditOfScenes, EverySceneLaysOutCleanly) {
  if (!testing::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images";
  const AuditCase& c = GetParam();
  ScreenshotOptions options;
  options.world.engineType = c.game;
  options.world.osBrand = c.device.os;
  options.world.screenWidth = c.device.width;
  options.world.screenHeight = c.device.height;
  const std::string device = deviceName(options.world);
  std::set<std::string> seen;
  for (const auto& [scene, _] : sceneBuilders()) {
    // The splash gives way to the menu after a second; everything else has settled by 2 s.
    options.seconds = scene == "splash" ? 0.3 : 2;
    std::string error;
    ShownScene shown(options, scene, error);
    ASSERT_NE(shown.world(), nullptr) << error;
    for (const LayoutFinding& f : auditLayout(scene, device)) {
      const std::string line = c.game + " " + describe(f);
      seen.insert(withoutRect(line));
      if (!knownFindings().count(withoutRect(line))) ADD_FAILURE() << line;
    }
  }
  for (const std::string& known : knownFindings())
    if (known.find(" " + device + " ") != std::string::npos && known.rfind(c.game + " ", 0) == 0 &&
        !seen.count(known))
      ADD_FAILURE() << "mended, take it off the known findings: " << known;
}

std::vector<AuditCase> auditCases() {
  std::vector<AuditCase> cases;
  for (const char* game : {"swap", "slider"})
    for (const AuditedDevice& d : kDevices)
      cases.push_back({game, d});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(GamesAndDevices, LayoutAuditOfScenes, ::testing::ValuesIn(auditCases()),
                         [](const ::testing::TestParamInfo<AuditCase>& info) {
                           return info.param.game + "_" + info.param.device.os + "_" +
                                  std::to_string(info.param.device.width) + "x" +
                                  std::to_string(info.param.device.height);
                         });

// A bare world with one layer over the whole 768x1024 view.
class LayoutAuditSees : public ::testing::Test {
 protected:
  std::shared_ptr<fl::TextLabel> text(const std::string& s, double size, double x, double y) {
    auto l = fl::TextLabel::make(fl::Params{{"layer", layer}});
    l->setFont("arial-rounded");
    l->setTextSize(size);
    l->setSize(400, size * 2);
    l->setAlign("center", "center");
    l->setText(s);
    l->setLoc(x, y);
    return l;
  }
  std::vector<std::string> rules() {
    world.runFor(1.0 / 60);  // the labels lay their glyphs out
    std::vector<std::string> r;
    for (const LayoutFinding& f : auditLayout("test", "iOS 768x1024"))
      r.push_back(f.rule);
    return r;
  }
  void SetUp() override { eng::Display::get().setRenderList({layer}); }
  testing::Harness world;
  std::shared_ptr<fl::Layer> layer = fl::make<fl::Layer>();
};

TEST_F(LayoutAuditSees, ATextPastTheViewTextsOnEachOtherAndTinyGlyphs) {
  if (!testing::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images";
  auto shown = text("Score", 30, 0, 0);
  EXPECT_TRUE(rules().empty());
  shown->setLoc(370, 0);  // past the right edge
  EXPECT_EQ(rules(), std::vector<std::string>{"off-view"});
  shown->setMayOverflow(true);
  EXPECT_TRUE(rules().empty());
  shown->setMayOverflow(false);
  shown->setLoc(0, 0);
  auto other = text("Level", 30, 10, 5);
  EXPECT_EQ(rules(), std::vector<std::string>{"overlap"});
  other->setLoc(0, 200);
  other->setTextSize(8);
  other->setText("tiny");
  EXPECT_EQ(rules(), std::vector<std::string>{"small-text"});
}

// The tool's --audit prints one line a finding and answers 1 when there is any.
TEST(ScreenshotToolAudit, AnswersByTheFindings) {
  if (!testing::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images";
  std::ostringstream out, err;
  EXPECT_EQ(runScreenshotTool({"--audit", "--scene", "menu", "--seconds", "2"}, out, err), 0);
  EXPECT_EQ(out.str(), "");
  // A view smaller than any phone shrinks the smallest phone's picture: its rock counter is under 9
  // pixels.
  EXPECT_EQ(runScreenshotTool({"--audit", "--scene", "play", "--os", "iOS", "--screen", "240x360",
                               "--seconds", "2"},
                              out, err),
            1);
  EXPECT_NE(out.str().find("play iOS 240x360 small-text: \"15\" ["), std::string::npos)
      << out.str();
  EXPECT_EQ(runScreenshotTool({"--audit", "--sheet"}, out, err), 2);
}

}  // namespace
}  // namespace vantor
