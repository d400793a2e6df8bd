/*
 * Connects the system's life-cycle events to the game and answers questions that depend on the
 * platform, such as store links, opening a link and device memory. init registers listeners with
 * the iOS bridge or with Android's activity events, and these call the delegate held in the
 * shell's context. Going to the background saves a running game; on Android it also pauses the
 * music, which resumes on return. setup fills in the name and links that the social services copy
 * when they load, so it must run before them.
 */
#include "shell/app/AppDelegate.hpp"

#include <fstream>
#include <sstream>

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "eng/core/ActivityEvents.hpp"
#include "host/Bridges.hpp"
#include "shell/ShellGlobals.hpp"
#include "shell/app/BackKeyRule.hpp"
#include "shell/app/GameHooks.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/audio/WlPAudio.hpp"

namespace shell {

namespace {
bool amazonBuild() {
  // The store is chosen by the build's target, not by the device the game runs on.
  return base::buildSettings().ANDROID_BUILD_TARGET_AMAZON;
}
}  // namespace

AppDelegate& appDelegate() {
  return shellGlobals().appDelegate;
}

void resetAppDelegate() {
  // Assigns into the object held by the context, so references to the delegate stay valid and see
  // the fresh values.
  appDelegate() = AppDelegate{};
}

void AppDelegate::init() {
  // The listeners reach the delegate in force when the event comes, not this instance.
  auto& b = host::bridges();
  if (base::WLP::isiOS()) {
    if (!b.appIOS) return;
    using host::AppEvent;
    b.appIOS->setListener(AppEvent::APP_DID_BECOME_ACTIVATE,
                          [] { appDelegate().appDidBecomeActive(); });
    b.appIOS->setListener(AppEvent::APP_WILL_RESIGN_ACTIVE,
                          [] { appDelegate().appWillResignActive(); });
    b.appIOS->setListener(AppEvent::APP_WILL_ENTER_FOREGROUND,
                          [] { appDelegate().appWillEnterForeground(); });
    b.appIOS->setListener(AppEvent::APP_DID_ENTER_BACKGROUND,
                          [] { appDelegate().appDidEnterBackground(); });
    b.appIOS->setListener(AppEvent::APP_WILL_TERMINATE, [] { appDelegate().appWillTerminate(); });
    b.appIOS->setListener(AppEvent::APP_OPENED_FROM_URL, [] { appDelegate().appOpenedFromUrl(); });
  } else if (base::WLP::isAndroid()) {
    // Android's start and stop stand in for entering the foreground and the background; the other
    // iOS events have no listener here.
    eng::activityEvents().setStartListener([] { appDelegate().appWillEnterForeground(); });
    eng::activityEvents().setStopListener([] { appDelegate().appDidEnterBackground(); });
    if (b.helper)
      b.helper->setBackButtonListener([] { return appDelegate().androidBackButtonPressed(); });
  }
}

void AppDelegate::appWillEnterForeground() {
  if (base::WLP::isAndroid()) WlPAudio::resumeAllMusicsForAndroid();
}

void AppDelegate::appDidEnterBackground() {
  if (base::WLP::isAndroid()) WlPAudio::pauseAllMusicsForAndroid();
  const auto& saveGame = gameHooks().saveGame;
  // Saves only while a game scene is alive and a save hook is installed; in the menu, for example,
  // there may be no game to save.
  if (!gameScenes().game.expired() && saveGame) saveGame();
}

bool AppDelegate::androidBackButtonPressed() {
  return runBackKeyRule();
}

void AppDelegate::setup() {
  bool slider = base::isSliderEngine();
  name = slider ? "Drivona" : "Tilmora";
  isFirstRun = true;
  links = appLinksFor(slider);
}

// False covers a missing bridge, a refused link and other systems alike. Callers rely on it to try
// a second link or to leave a reward untaken.
bool AppDelegate::openUrl(const std::string& url) const {
  auto& b = host::bridges();
  if (base::WLP::isiOS()) return b.appIOS && b.appIOS->openUrl(url);
  if (base::WLP::isAndroid()) return b.helper && b.helper->openURL(url);
  return false;
}

bool AppDelegate::openRateAppPage() const {
  if (base::WLP::isiOS()) return openUrl(links.rateAppUrl);
  if (base::WLP::isAndroid())
    return openUrl(amazonBuild() ? links.rateAppUrlAmazon : links.rateAppUrlAndroid);
  return false;
}

// Absent off iOS and Android, so code that needs a string must supply its own fallback, as
// Facebook::publish does.
std::optional<std::string> AppDelegate::getAppStoreUrl() const {
  if (base::WLP::isiOS()) return links.appStoreUrl;
  if (base::WLP::isAndroid()) return amazonBuild() ? links.amazonUrl : links.googlePlayUrl;
  return std::nullopt;
}

void AppDelegate::enableLoopFlags() {
  if (!base::WLP::isAndroid()) return;
  // Set even when there is no helper to switch automatic rendering off.
  loopFlags_ = true;
  if (auto& helper = host::bridges().helper) helper->setAutoRender(false);
}

std::optional<std::string> AppDelegate::getUserDefaultsProp(const std::string&,
                                                            const std::string&) const {
  return std::nullopt;
}

void AppDelegate::setUserDefaultsProp(const std::string&, const std::string&) {}

const std::string& AppDelegate::getDeviceVersion() {
  // Worked out on the first call and kept, so the returned reference stays valid as long as this
  // delegate is neither reset nor destroyed.
  if (!deviceVersion_)
    deviceVersion_ = base::WLP::isiOS() ? base::WLP::getDeviceVersion() : "unknown";
  return *deviceVersion_;
}

double memTotalMegabytes(const std::string& report) {
  auto at = report.find("MemTotal:");
  if (at == std::string::npos) return 0;
  // Skips the nine characters of "MemTotal:"; the stream then passes over the blanks and stops at
  // the unit. "MemTotal: 2048000 kB" reads 2048000 and gives 2000 megabytes. A missing label or
  // number gives 0.
  std::istringstream in(report.substr(at + 9));
  double kb = 0;
  if (!(in >> kb)) return 0;
  return kb / 1024;
}

double AppDelegate::getDeviceMemoryInfo() const {
  if (!base::WLP::isAndroid()) return 0;
  // If the file cannot be opened, the text stays empty and the result is 0, the same as on other
  // systems, so 0 means unknown.
  std::ifstream file("/proc/meminfo");
  std::stringstream text;
  text << file.rdbuf();
  return memTotalMegabytes(text.str());
}

}  // namespace shell
