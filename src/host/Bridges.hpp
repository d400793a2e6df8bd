#pragma once
// The native host's bridges as the game calls them. On the phones the makers' native code stands
// behind them; here the desktop host and the tests supply implementations (DesktopBridges.hpp,
// RecordingBridges.hpp), so the iOS and Android branches of every caller run on this machine.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "eng/io/TValue.hpp"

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

// A cloud-save conflict: the service's handle of the data set (handed back untouched when the
// conflict is answered), the entry's key, and the device's and the cloud's copy as text.
using WhispersyncConflictsListener =
    std::function<void(const std::any& map, const std::string& key, const std::string& localValue,
                       const std::string& cloudValue)>;

// The leaderboard and cloud-save service (Amazon GameCircle with its Whispersync cloud saves).
// Its iOS and Android bridges take the same calls; no result but the conflict answer's is read.
class AmazonGameCircleBridge {
 public:
  virtual ~AmazonGameCircleBridge() = default;
  // The ON_WHISPERSYNC_CONFLICTS event.
  virtual void setWhispersyncConflictsListener(WhispersyncConflictsListener fn) = 0;
  virtual void showLogin() = 0;
  virtual void showLeaderboards() = 0;
  virtual void submitScore(const std::string& leaderboardId, long long score) = 0;
  // useLocalValue true keeps the device's copy, false takes the cloud's.
  virtual bool resolveWhispersyncConflict(const std::any& map, const std::string& key,
                                          bool useLocalValue) = 0;
};

class WLPKOVOAmazonGameCircle : public AmazonGameCircleBridge {};     // Android
class WLPKOVOAmazonGameCircleIOS : public AmazonGameCircleBridge {};  // iOS

// The social network's events. The value is nil for the two login events, the user's details (a
// table) for RETRIEVED_USER_DETAILS and the success flag for PUBLISH_DIALOG_CLOSED, as the native
// side sent it: the receiver checks it.
enum class FacebookEvent {
  DID_LOGIN,
  DID_LOGOUT,
  RETRIEVED_USER_DETAILS,
  PUBLISH_DIALOG_CLOSED,
};
using FacebookListener = std::function<void(const eng::TValue& value)>;

// The social network (iOS only).
class WLPKOVOFacebookIOS {
 public:
  virtual ~WLPKOVOFacebookIOS() = default;
  // Registering an event again replaces its handler.
  virtual void setListener(FacebookEvent event, FacebookListener fn) = 0;
  // True when the connection could start.
  virtual bool init(const std::string& appId, const std::string& appSecret,
                    const std::string& schemeSuffix) = 0;
  virtual void login() = 0;
  // Opens the post dialog; PUBLISH_DIALOG_CLOSED follows.
  virtual void publish(const std::string& title, const std::string& message, const std::string& url,
                       const std::string& imageUrl, const std::string& userId) = 0;
  virtual void getUserDetails(const std::string& userId) = 0;
};

// The bridges in force; the app installs the desktop ones, tests install recording ones.
struct Bridges {
  std::shared_ptr<WLPKOVOAppIOS> appIOS;
  std::shared_ptr<WLPKOVOHelper> helper;
  std::shared_ptr<WLPKOVOAudioAndroid> audioAndroid;
  std::shared_ptr<WLPKOVOGooglePlayApkExtension> apkExtension;
  std::shared_ptr<WLPKOVOAmazonGameCircle> gameCircle;
  std::shared_ptr<WLPKOVOAmazonGameCircleIOS> gameCircleIOS;
  std::shared_ptr<WLPKOVOFacebookIOS> facebookIOS;
};

// The current bridges (the desktop ones until others are installed).
Bridges& bridges();
void setBridges(Bridges b);

}  // namespace host
