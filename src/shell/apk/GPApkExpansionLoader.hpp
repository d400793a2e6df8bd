#pragma once
// Checks the Android expansion file through the host bridge while the splash shows, then starts
// the services and opens the menu through the step the entry installs. Progress texts go to a
// status label when one is given.
#include <functional>
#include <memory>
#include <string>

#include "fl/display/Layer.hpp"
#include "fl/display/TextLabel.hpp"
#include "shell/apk/ApkExpansionSplash.hpp"

namespace shell {

namespace GPApkExpansionLoader {

// The check's state, held in the shell's context.
struct State {
  std::shared_ptr<fl::Layer> splashLayer;
  std::weak_ptr<fl::TextLabel> statusLabel;
  std::function<void()> startServicesAndMenu;
};

// The bridge's path prefix of the resources; empty without a bridge.
std::string getResourcesPath();
// Starts the bridge and listens for the end of its check.
void init();
// Asks the splash for its check background, keeps the splash layer, and checks the expansion
// file 1 s later. Without a splash the check still runs.
void start(const std::shared_ptr<ApkExpansionSplash>& splash);

// "Ready." 0.2 s later; the services-and-menu step 2 s later.
void onNotifyDoneChecking();
void onNotifyDownloadProgress(double percent);
void onNotifyValidateProgress(double percent);
void onNotifyExtracting();

// What runs once the check is done: the entry's start of the services and of the menu.
void setStartServicesAndMenu(std::function<void()> step);
// The label the status texts are written to; none shows nothing.
void setStatusLabel(const std::shared_ptr<fl::TextLabel>& label);
std::shared_ptr<fl::Layer> splashLayer();
// Forgets the splash layer, the label and the installed step.
void reset();

}  // namespace GPApkExpansionLoader

}  // namespace shell
