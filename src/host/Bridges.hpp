#pragma once
// The native host's bridges as the game calls them. On the phones the makers' native code stands
// behind them; here the desktop host and the tests supply implementations (DesktopBridges.hpp,
// RecordingBridges.hpp), so the iOS and Android branches of every caller run on this machine.
#include <functional>
#include <memory>
#include <string>

namespace host {

// iOS app lifecycle events.
enum class AppEvent {
  APP_DID_BECOME_ACTIVATE,
  APP_WILL_RESIGN_ACTIVE,
  APP_WILL_ENTER_FOREGROUND,
  APP_DID_ENTER_BACKGROUND,
  APP_WILL_TERMINATE,
  APP_OPENED_FROM_URL,
};

class WLPKOVOAppIOS {
 public:
  virtual ~WLPKOVOAppIOS() = default;
  virtual void setListener(AppEvent event, std::function<void()> fn) = 0;
  // True only when the link was opened.
  virtual bool openUrl(const std::string& url) = 0;
};

class WLPKOVOHelper {
 public:
  virtual ~WLPKOVOHelper() = default;
  // The back key: the listener answers true when it consumed the key.
  virtual void setBackButtonListener(std::function<bool()> fn) = 0;
  virtual bool openURL(const std::string& url) = 0;
  virtual void setAutoRender(bool on) = 0;
};

class WLPKOVOAudioAndroid {
 public:
  virtual ~WLPKOVOAudioAndroid() = default;
  virtual void init(int maxStreams) = 0;
  // path is "audio/" + file name; the id is kept for playing.
  virtual int loadSound(const std::string& path, bool preload) = 0;
  // loops 0 plays once; volume 0 to 1.
  virtual void playSound(int id, int loops, double volume) = 0;
  virtual bool isMusicPlayerExist(const std::string& file) = 0;
  // Creates the player and starts it; channel 0 music, 1 ambient.
  virtual void loadMusic(int channel, const std::string& file, bool loop, double left,
                         double right) = 0;
  virtual void playMusic(const std::string& file) = 0;
  virtual void pauseMusic(const std::string& file) = 0;
  virtual void stopMusic(const std::string& file) = 0;
  virtual void setMusicVolume(const std::string& file, double left, double right) = 0;
  virtual void updateMusicVolume(int channel, double left, double right) = 0;
  virtual void pauseAllMusics() = 0;
  virtual void resumeAllMusics() = 0;
};

class WLPKOVOGooglePlayApkExtension {
 public:
  virtual ~WLPKOVOGooglePlayApkExtension() = default;
  virtual void init() = 0;
  virtual void setDoneCheckingListener(std::function<void()> fn) = 0;
  virtual void checkExpansionFile() = 0;
  virtual std::string getResourcesPath() = 0;
};

// The bridges in force; the app installs the desktop ones, tests install recording ones.
struct Bridges {
  std::shared_ptr<WLPKOVOAppIOS> appIOS;
  std::shared_ptr<WLPKOVOHelper> helper;
  std::shared_ptr<WLPKOVOAudioAndroid> audioAndroid;
  std::shared_ptr<WLPKOVOGooglePlayApkExtension> apkExtension;
};

// The current bridges (the desktop ones until others are installed).
Bridges& bridges();
void setBridges(Bridges b);

}  // namespace host
