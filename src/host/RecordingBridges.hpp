#pragma once
// Bridges that write down every call and let a test fire the host's events, so the iOS and
// Android branches of the callers are testable on the desktop.
#include <map>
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

// A full set sharing one call log; install() makes them the current bridges.
struct RecordingBridges {
  RecordingBridges();
  void install() const;
  std::shared_ptr<CallLog> log;
  std::shared_ptr<RecordingAppIOS> appIOS;
  std::shared_ptr<RecordingHelper> helper;
  std::shared_ptr<RecordingAudioAndroid> audioAndroid;
  std::shared_ptr<RecordingApkExtension> apkExtension;
};

}  // namespace host
