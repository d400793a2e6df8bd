#pragma once
// Bridges that write down every call and let a test fire the host's events, so the iOS and
// Android branches of the callers are testable on the desktop.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/Bridges.hpp"

namespace host {

class CallLog {
 public:
  void add(std::string call) { calls_.push_back(std::move(call)); }
  const std::vector<std::string>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
};

class RecordingAppIOS : public WLPKOVOAppIOS {
 public:
  explicit RecordingAppIOS(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  void setListener(AppEvent event, std::function<void()> fn) override;
  bool openUrl(const std::string& url) override;
  // Runs the listener of an event, if one is set.
  void fire(AppEvent event);
  bool openResult = true;
  std::set<std::string> refusedUrls;  // answered false whatever openResult says

 private:
  std::shared_ptr<CallLog> log_;
  std::map<AppEvent, std::function<void()>> listeners_;
};

class RecordingHelper : public WLPKOVOHelper {
 public:
  explicit RecordingHelper(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  void setBackButtonListener(std::function<bool()> fn) override;
  bool openURL(const std::string& url) override;
  void setAutoRender(bool on) override;
  // Presses the back key; answers what the listener answered (false without one).
  bool pressBack();
  bool openResult = true;
  std::set<std::string> refusedUrls;

 private:
  std::shared_ptr<CallLog> log_;
  std::function<bool()> back_;
};

class RecordingAudioAndroid : public WLPKOVOAudioAndroid {
 public:
  explicit RecordingAudioAndroid(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  void init(int maxStreams) override;
  int loadSound(const std::string& path, bool preload) override;
  void playSound(int id, int loops, double volume) override;
  bool isMusicPlayerExist(const std::string& file) override;
  void loadMusic(int channel, const std::string& file, bool loop, double left,
                 double right) override;
  void playMusic(const std::string& file) override;
  void pauseMusic(const std::string& file) override;
  void stopMusic(const std::string& file) override;
  void setMusicVolume(const std::string& file, double left, double right) override;
  void updateMusicVolume(int channel, double left, double right) override;
  void pauseAllMusics() override;
  void resumeAllMusics() override;

 private:
  std::shared_ptr<CallLog> log_;
  std::map<std::string, int> players_;  // file -> channel
  int nextSoundId_ = 1;
};

class RecordingApkExtension : public WLPKOVOGooglePlayApkExtension {
 public:
  explicit RecordingApkExtension(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  void init() override { log_->add("apk.init"); }
  void setDoneCheckingListener(std::function<void()> fn) override { done_ = std::move(fn); }
  void checkExpansionFile() override { log_->add("apk.checkExpansionFile"); }
  std::string getResourcesPath() override { return resourcesPath; }
  void fireDoneChecking() {
    if (done_) done_();
  }
  std::string resourcesPath;

 private:
  std::shared_ptr<CallLog> log_;
  std::function<void()> done_;
};

// Both leaderboard bridges; calls are written under the prefix ("gamecircle" on Android,
// "gamecircle.ios" on iOS).
template <typename Bridge>
class RecordingGameCircle : public Bridge {
 public:
  RecordingGameCircle(std::shared_ptr<CallLog> log, std::string prefix)
      : log_(std::move(log)), prefix_(std::move(prefix)) {}
  void setWhispersyncConflictsListener(WhispersyncConflictsListener fn) override;
  void showLogin() override;
  void showLeaderboards() override;
  void submitScore(const std::string& leaderboardId, long long score) override;
  bool resolveWhispersyncConflict(const std::any& map, const std::string& key,
                                  bool useLocalValue) override;
  // Raises a conflict as the service would; false when no listener is set.
  bool fireWhispersyncConflicts(const std::any& map, const std::string& key,
                                const std::string& localValue, const std::string& cloudValue);
  bool resolveResult = true;
  std::any lastResolvedMap;  // the map of the last answer, to check it came back untouched

 private:
  std::shared_ptr<CallLog> log_;
  std::string prefix_;
  WhispersyncConflictsListener conflicts_;
};

using RecordingAmazonGameCircle = RecordingGameCircle<WLPKOVOAmazonGameCircle>;
using RecordingAmazonGameCircleIOS = RecordingGameCircle<WLPKOVOAmazonGameCircleIOS>;

// The secret given to init is kept aside, never written to the call log.
class RecordingFacebookIOS : public WLPKOVOFacebookIOS {
 public:
  explicit RecordingFacebookIOS(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  void setListener(FacebookEvent event, FacebookListener fn) override;
  bool init(const std::string& appId, const std::string& appSecret,
            const std::string& schemeSuffix) override;
  void login() override;
  void publish(const std::string& title, const std::string& message, const std::string& url,
               const std::string& imageUrl, const std::string& userId) override;
  void getUserDetails(const std::string& userId) override;
  // Runs the handler of an event, if one is set.
  void fire(FacebookEvent event, const eng::TValue& value = {});
  bool initResult = true;
  std::string appSecret;  // as last given to init

 private:
  std::shared_ptr<CallLog> log_;
  std::map<FacebookEvent, FacebookListener> listeners_;
};

// The event's name as the call log writes it.
std::string facebookEventName(FacebookEvent event);

// A full set sharing one call log; install() makes them the current bridges.
struct RecordingBridges {
  RecordingBridges();
  void install() const;
  std::shared_ptr<CallLog> log;
  std::shared_ptr<RecordingAppIOS> appIOS;
  std::shared_ptr<RecordingHelper> helper;
  std::shared_ptr<RecordingAudioAndroid> audioAndroid;
  std::shared_ptr<RecordingApkExtension> apkExtension;
  std::shared_ptr<RecordingAmazonGameCircle> gameCircle;
  std::shared_ptr<RecordingAmazonGameCircleIOS> gameCircleIOS;
  std::shared_ptr<RecordingFacebookIOS> facebookIOS;
};

}  // namespace host
