/*
 * Runs the expansion-file check as a chain of timers and bridge events. start takes the splash
 * layer and asks the bridge for the check after a delay; the bridge's done event leads to
 * onNotifyDoneChecking, which starts the services and the menu. init must come before start, as it
 * registers the listener for that event. The shared state is read when a timer fires, not when it
 * is set.
 */
#include "shell/apk/GPApkExpansionLoader.hpp"

#include "base/TextFormat.hpp"
#include "base/WLPTimer.hpp"
#include "eng/core/Log.hpp"
#include "host/Bridges.hpp"
#include "shell/ShellGlobals.hpp"

namespace shell {

namespace GPApkExpansionLoader {
namespace {

constexpr double STATUS_DELAY = 0.2;
constexpr double CHECK_DELAY = 1;
constexpr double MENU_DELAY = 2;

State& state() {
  return shellGlobals().apkExpansionLoader;
}

std::shared_ptr<host::WLPKOVOGooglePlayApkExtension> bridge() {
  auto b = host::bridges().apkExtension;
  if (!b) eng::log("no expansion-file bridge: the expansion file is not checked");
  return b;
}

void showStatusLater(std::string text) {
  // The label is looked up when the timer fires, so a label set in the meantime gets the text and
  // one already destroyed is skipped.
  base::WLPTimer::startTimer(STATUS_DELAY, [text = std::move(text)] {
    if (auto label = state().statusLabel.lock()) label->setText(text);
  });
}

}  // namespace

std::string getResourcesPath() {
  auto b = bridge();
  return b ? b->getResourcesPath() : std::string();
}

void init() {
  auto b = bridge();
  if (!b) return;
  b->init();
  b->setDoneCheckingListener(onNotifyDoneChecking);
}

void start(const std::shared_ptr<ApkExpansionSplash>& splash) {
  // Without a splash, a layer kept from an earlier start stays in place.
  if (splash) state().splashLayer = splash->prepareBgForApkExpansionCheck();
  base::WLPTimer::startTimer(CHECK_DELAY, [] {
    if (auto b = bridge()) b->checkExpansionFile();
  });
}

void onNotifyDoneChecking() {
  showStatusLater("Ready.");
  // "Ready." appears after 0.2 s and so stands for about 1.8 s before this step runs. The step may
  // still be installed during the wait, since it is read at the end.
  base::WLPTimer::startTimer(MENU_DELAY, [] {
    if (state().startServicesAndMenu)
      state().startServicesAndMenu();
    else
      eng::log("expansion file checked, but no step starts the services and the menu");
  });
}

void onNotifyDownloadProgress(double percent) {
  showStatusLater("Downloading... " + base::numberText(percent) + "%");
}

void onNotifyValidateProgress(double percent) {
  showStatusLater("Verifying... " + base::numberText(percent) + "%");
}

void onNotifyExtracting() {
  showStatusLater("Extracting...");
}

void setStartServicesAndMenu(std::function<void()> step) {
  state().startServicesAndMenu = std::move(step);
}

void setStatusLabel(const std::shared_ptr<fl::TextLabel>& label) {
  state().statusLabel = label;
}

std::shared_ptr<fl::Layer> splashLayer() {
  return state().splashLayer;
}

void reset() {
  // Running timers are not stopped, but they find the emptied state: a pending status text is
  // skipped, and a pending menu step writes its log line instead.
  state() = {};
}

}  // namespace GPApkExpansionLoader

}  // namespace shell
