#pragma once
// The app delegate's settings side: the game's name and links, opening links through the native
// host, the Android loop switch and the device questions the framework asks.
#include <optional>
#include <string>

#include "shell/app/AppLinks.hpp"

namespace shell {

class AppDelegate {
 public:
  static constexpr int ANDROID_MEM_SIZE_512MB = 500;
  static constexpr int ANDROID_MEM_SIZE_1GB = 750;
  static constexpr int ANDROID_MEM_SIZE_1GB_LIMIT = 1000;
  static constexpr int ANDROID_MEM_SIZE_2GB = 2000;

  // Registers the lifecycle listeners: iOS app events; on Android the activity's start and stop
  // and the back key. Nothing elsewhere.
  void init();
  // Android: the native music players resume (music switch permitting).
  void appWillEnterForeground();
  // Android: the native music players pause; then, on every system, the running game is saved
  // when the play scene is open.
  void appDidEnterBackground();
  void appDidBecomeActive() {}
  void appWillResignActive() {}
  void appWillTerminate() {}
  void appOpenedFromUrl() {}
  // The back key as the top screen's action; true when consumed.
  bool androidBackButtonPressed();

  // Name and links of the current game (isSliderEngine()); isFirstRun true.
  void setup();

  // iOS and Android: the native host's answer (true only when opened); elsewhere false.
  bool openUrl(const std::string& url) const;
  // The store's rating page (Amazon's on an Amazon build); false off mobile.
  bool openRateAppPage() const;
  // iOS: the App Store page; Android: Amazon's or Google Play's; none off mobile.
  std::optional<std::string> getAppStoreUrl() const;
  const std::string& getFBUrl() const { return links.fanPageWebUrl; }
  const std::string& getFBUrlText() const { return links.fanPageWebUrlText; }

  // Android: the engine honours its loop options (ours always does) and the host stops its own
  // rendering. Nothing elsewhere.
  void enableLoopFlags();
  void disableLoopFlags() {}
  bool loopFlagsEnabled() const { return loopFlags_; }

  bool isForce16bit() const { return false; }
  bool isAndroidSlowDevice() const { return false; }

  // Kept for completeness; the game calls none of these. This host has no native key-value store.
  std::optional<std::string> getUserDefaultsProp(const std::string& key,
                                                 const std::string& type) const;
  void setUserDefaultsProp(const std::string& key, const std::string& val);
  // The device model, asked once and remembered.
  const std::string& getDeviceVersion();
  // Android: MemTotal of the system's memory report in megabytes; 0 elsewhere.
  double getDeviceMemoryInfo() const;
  bool isSlowDevice() const { return slowDevice_; }
  bool isSlowerDevice() const { return slowerDevice_; }
  bool isSlowestDevice() const { return slowestDevice_; }
  void setSlowDevice(bool on) { slowDevice_ = on; }
  void setSlowerDevice(bool on) { slowerDevice_ = on; }
  void setSlowestDevice(bool on) { slowestDevice_ = on; }
  bool isLowMemoryDevice() const { return lowMemoryDevice_; }
  double getDeviceTotalMemory() const { return totalMemory_; }

  std::string name;
  bool isFirstRun = true;
  AppLinks links;

 private:
  bool loopFlags_ = false;
  bool slowDevice_ = false;
  bool slowerDevice_ = false;
  bool slowestDevice_ = false;
  bool lowMemoryDevice_ = false;
  double totalMemory_ = 0;
  std::optional<std::string> deviceVersion_;
};

// The megabytes after "MemTotal:" in a memory report (kilobytes / 1024); 0 when absent.
double memTotalMegabytes(const std::string& report);

AppDelegate& appDelegate();
// The delegate lives in the shell context; a fresh one for tests.
void resetAppDelegate();

}  // namespace shell
