#include "host/RecordingBridges.hpp"

#include <sstream>

namespace host {
namespace {
// Volumes print short (0.8, not 0.800000), as the tests compare them.
std::string num(double v) {
  std::ostringstream out;
  out.precision(3);
  out << v;
  return out.str();
}
}  // namespace

void RecordingAppIOS::setListener(AppEvent event, std::function<void()> fn) {
  listeners_[event] = std::move(fn);
  log_->add("ios.setListener " + std::to_string(static_cast<int>(event)));
}

bool RecordingAppIOS::openUrl(const std::string& url) {
  log_->add("ios.openUrl " + url);
  return openResult;
}

void RecordingAppIOS::fire(AppEvent event) {
  auto it = listeners_.find(event);
  if (it != listeners_.end() && it->second) it->second();
}

void RecordingHelper::setBackButtonListener(std::function<bool()> fn) {
  back_ = std::move(fn);
  log_->add("android.setListener BACK_BUTTON_PRESSED");
}

bool RecordingHelper::openURL(const std::string& url) {
  log_->add("android.openURL " + url);
  return openResult;
}

void RecordingHelper::setAutoRender(bool on) {
  log_->add(std::string("android.setAutoRender ") + (on ? "true" : "false"));
}

bool RecordingHelper::pressBack() {
  return back_ ? back_() : false;
}

void RecordingAudioAndroid::init(int maxStreams) {
  log_->add("audio.init " + std::to_string(maxStreams));
}

int RecordingAudioAndroid::loadSound(const std::string& path, bool preload) {
  log_->add("audio.loadSound " + path + (preload ? " true" : " false"));
  return nextSoundId_++;
}

void RecordingAudioAndroid::playSound(int id, int loops, double volume) {
  log_->add("audio.playSound " + std::to_string(id) + " " + std::to_string(loops) + " " +
            num(volume));
}

bool RecordingAudioAndroid::isMusicPlayerExist(const std::string& file) {
  return players_.count(file) != 0;
}

void RecordingAudioAndroid::loadMusic(int channel, const std::string& file, bool loop, double left,
                                      double right) {
  players_[file] = channel;
  log_->add("audio.loadMusic " + std::to_string(channel) + " " + file +
            (loop ? " true " : " false ") + num(left) + " " + num(right));
}

void RecordingAudioAndroid::playMusic(const std::string& file) {
  log_->add("audio.playMusic " + file);
}

void RecordingAudioAndroid::pauseMusic(const std::string& file) {
  log_->add("audio.pauseMusic " + file);
}

void RecordingAudioAndroid::stopMusic(const std::string& file) {
  log_->add("audio.stopMusic " + file);
}

void RecordingAudioAndroid::setMusicVolume(const std::string& file, double left, double right) {
  log_->add("audio.setMusicVolume " + file + " " + num(left) + " " + num(right));
}

void RecordingAudioAndroid::updateMusicVolume(int channel, double left, double right) {
  log_->add("audio.updateMusicVolume " + std::to_string(channel) + " " + num(left) + " " +
            num(right));
}

void RecordingAudioAndroid::pauseAllMusics() {
  log_->add("audio.pauseAllMusics");
}

void RecordingAudioAndroid::resumeAllMusics() {
  log_->add("audio.resumeAllMusics");
}

RecordingBridges::RecordingBridges()
    : log(std::make_shared<CallLog>()),
      appIOS(std::make_shared<RecordingAppIOS>(log)),
      helper(std::make_shared<RecordingHelper>(log)),
      audioAndroid(std::make_shared<RecordingAudioAndroid>(log)),
      apkExtension(std::make_shared<RecordingApkExtension>(log)) {}

void RecordingBridges::install() const {
  setBridges({appIOS, helper, audioAndroid, apkExtension});
}

}  // namespace host
