#pragma once
// A headless world on one device with the dialog scene registered, a recording game controller
// and the app delegate's names and links; opens dialogs as their openers do and taps their parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "screens/ScreensFixture.hpp"
#include "screens/dialog/DialogScene.hpp"
#include "support/Harness.hpp"
#include "support/TestDevice.hpp"

namespace vantor::testing {

// One device of each view class: the three phones, the two tablets, the four wide views, and an
// Android phone that downscales to 720 x 1280.
const std::vector<TestDevice>& allDevices();

class DialogWorld {
 public:
  explicit DialogWorld(const TestDevice& device = {}, std::string engineType = "swap");
  ~DialogWorld();

  // Opens the dialog scene with the record, as the openers do; none when refused.
  std::shared_ptr<fl::Scene> open(std::shared_ptr<shell::DialogParams> params);
  std::shared_ptr<fl::Scene> open(const std::string& dialogId,
                                  std::optional<std::string> title = std::nullopt);
  // The open dialog scene's module; null when none is open.
  screens::DialogScene* dialog() const;
  bool dialogOpen() const { return dialog() != nullptr; }
  const screens::DialogRecord& shown() const;
  // A display object of the shown dialog by name (button frames, knob names, toggle texts).
  std::shared_ptr<fl::DisplayObject> part(const std::string& name) const;
  // A tap (down, a step, up, a step) at a point of the dialog layer's world.
  void tapAt(double x, double y);
  void tapPart(const std::string& name);
  void drag(const std::vector<std::pair<double, double>>& points);
  // The back key as the app delegate runs it; true when consumed.
  bool backKey();
  void run(double seconds) { world.runFor(seconds); }

  vantor::testing::Harness world;
  std::shared_ptr<RecordingGameHandler> game = std::make_shared<RecordingGameHandler>();
};

}  // namespace vantor::testing
