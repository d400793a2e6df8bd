// The expansion-file loader over the recording bridge: its start, check and menu timers and the
// status texts, which need a label.
#include "shell/apk/GPApkExpansionLoader.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "fl/core/Make.hpp"
#include "shell/SpareFixture.hpp"

using vantor::testing::SpareFixture;

namespace {

// Hands out the layer the test put in and counts how often the loader asked for it.
class FakeSplash : public shell::ApkExpansionSplash {
 public:
  std::shared_ptr<fl::Layer> prepareBgForApkExpansionCheck() override {
    ++prepared;
    return layer;
  }
  std::shared_ptr<fl::Layer> layer;
  int prepared = 0;
};

class GPApkExpansionLoaderTest : public SpareFixture {
 protected:
  int count(const std::string& call) const {
    const auto& c = bridges.log->calls();
    return static_cast<int>(std::count(c.begin(), c.end(), call));
  }
};

TEST_F(GPApkExpansionLoaderTest, ChecksAfterTheSplashThenOpensTheMenu) {
  start("Android", 720, 1280);
  bridges.apkExtension->resourcesPath = "/sdcard/obb/";
  EXPECT_EQ(shell::GPApkExpansionLoader::getResourcesPath(), "/sdcard/obb/");
  int menus = 0;
  shell::GPApkExpansionLoader::setStartServicesAndMenu([&] { ++menus; });
  auto label = fl::TextLabel::make("");
  shell::GPApkExpansionLoader::setStatusLabel(label);

  shell::GPApkExpansionLoader::init();
  EXPECT_EQ(count("apk.init"), 1);
  auto splash = std::make_shared<FakeSplash>();
  splash->layer = fl::make<fl::Layer>({});
  shell::GPApkExpansionLoader::start(splash);
  EXPECT_EQ(splash->prepared, 1);
  EXPECT_EQ(shell::GPApkExpansionLoader::splashLayer(), splash->layer);

  // The check must fall between 0.9 and 1.1 seconds after start(), so the test looks just before
  // and just after that point.
  runFor(0.9);
  EXPECT_EQ(count("apk.checkExpansionFile"), 0);
  runFor(0.2);
  EXPECT_EQ(count("apk.checkExpansionFile"), 1);

  bridges.apkExtension->fireDoneChecking();  // the listener init registered
  runFor(0.1);
  // The status text is set with a delay: it is not there 0.1 seconds after the event but is there
  // after 0.3.
  EXPECT_EQ(label->getText(), "");
  runFor(0.2);
  EXPECT_EQ(label->getText(), "Ready.");
  // Brings the time since the event to 1.9 seconds, still without a menu; the next 0.2 seconds
  // must open it.
  runFor(1.6);
  EXPECT_EQ(menus, 0);
  runFor(0.2);
  EXPECT_EQ(menus, 1);
  // A longer run shows that the menu step happens once and does not repeat.
  runFor(3);
  EXPECT_EQ(menus, 1);
}

TEST_F(GPApkExpansionLoaderTest, ProgressTextsOnlyWithALabel) {
  start("Android", 720, 1280);
  auto label = fl::TextLabel::make("");
  struct Case {
    std::function<void()> notify;
    const char* text;
  };
  const std::vector<Case> cases = {
      {[] { shell::GPApkExpansionLoader::onNotifyDownloadProgress(50); }, "Downloading... 50%"},
      {[] { shell::GPApkExpansionLoader::onNotifyValidateProgress(12.5); }, "Verifying... 12.5%"},
      {[] { shell::GPApkExpansionLoader::onNotifyExtracting(); }, "Extracting..."},
  };
  for (const auto& c : cases) {
    shell::GPApkExpansionLoader::setStatusLabel(label);
    // Cleared so that the text of the case before cannot pass for this one. The new text must
    // still be missing after 0.1 seconds and be there after 0.25.
    label->setText("");
    c.notify();
    runFor(0.1);
    EXPECT_EQ(label->getText(), "") << c.text;
    runFor(0.15);
    EXPECT_EQ(label->getText(), c.text);
  }
  // With the label taken away, the last text of the loop has to stay. The 3 seconds below outlast
  // both the text delay and the menu delay.
  shell::GPApkExpansionLoader::setStatusLabel(nullptr);
  shell::GPApkExpansionLoader::onNotifyExtracting();
  shell::GPApkExpansionLoader::onNotifyDoneChecking();  // no label, no menu step: nothing breaks
  runFor(3);
  EXPECT_EQ(label->getText(), "Extracting...");
}

TEST_F(GPApkExpansionLoaderTest, WithoutABridgeNothingIsCalled) {
  start("Android", 720, 1280);
  // This is a copy of the bridge set, so the change takes effect only through setBridges(). The
  // fixture's own log stays in place, and count() can still look for calls.
  auto b = host::bridges();
  b.apkExtension = nullptr;
  host::setBridges(b);
  shell::GPApkExpansionLoader::init();
  shell::GPApkExpansionLoader::start(nullptr);
  // Runs past the 1.1 seconds by which a check would have come. start() also has to cope without a
  // splash here.
  runFor(1.5);
  EXPECT_EQ(shell::GPApkExpansionLoader::getResourcesPath(), "");
  EXPECT_EQ(count("apk.init") + count("apk.checkExpansionFile"), 0);
}

}  // namespace
