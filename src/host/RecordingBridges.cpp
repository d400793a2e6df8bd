/*
 * Implements the bridges by writing each command as one line of text to a log they all share, so
 * the order of calls across different bridges can be checked. Answers come from fields that a test
 * sets beforehand, or from simple bookkeeping such as the sound counter and the loaded music
 * files. Listeners are kept, and the fire and press methods call them to play the part of the
 * native side. Nothing is handed to the game until install puts the set in force.
 */
#include "host/RecordingBridges.hpp"

#include <sstream>

namespace host {
namespace {
// Volumes print short (0.8, not 0.800000), as the tests compare them.
std::string num(double v) {
  std::ostringstream out;
  // Three significant digits, not three decimals: 0.12345 prints as 0.123 and 1234.5 as 1.23e+03.
  out.precision(3);
  out << v;
  return out.str();
}
}  // namespace

void RecordingAppIOS::setListener(AppEvent event, std::function<void()> fn) {
  // Registering the same event again replaces its handler, so at most one runs per event.
  listeners_[event] = std::move(fn);
  // The event is logged as its position in the enum, so APP_WILL_TERMINATE shows as 4; reordering
  // the enum changes the logged text.
  log_->add("ios.setListener " + std::to_string(static_cast<int>(event)));
}

bool RecordingAppIOS::openUrl(const std::string& url) {
  // Logged before the answer is worked out, so refused links appear in the log as well.
  log_->add("ios.openUrl " + url);
  return openResult && !refusedUrls.count(url);
}

void RecordingAppIOS::fire(AppEvent event) {
  auto it = listeners_.find(event);
  // An event registered with an empty function counts as having no listener, since calling an
  // empty std::function throws.
  if (it != listeners_.end() && it->second) it->second();
}

void RecordingHelper::setBackButtonListener(std::function<bool()> fn) {
  back_ = std::move(fn);
  log_->add("android.setListener BACK_BUTTON_PRESSED");
}

bool RecordingHelper::openURL(const std::string& url) {
  log_->add("android.openURL " + url);
  return openResult && !refusedUrls.count(url);
}

void RecordingHelper::setAutoRender(bool on) {
  log_->add(std::string("android.setAutoRender ") + (on ? "true" : "false"));
}

bool RecordingHelper::pressBack() {
  // Without a listener the key counts as not consumed.
  return back_ ? back_() : false;
}

void RecordingAudioAndroid::init(int maxStreams) {
  log_->add("audio.init " + std::to_string(maxStreams));
}

int RecordingAudioAndroid::loadSound(const std::string& path, bool preload) {
  log_->add("audio.loadSound " + path + (preload ? " true" : " false"));
  // Hands out the number before raising it, so every load gets a new id, even for a path loaded
  // before.
  return nextSoundId_++;
}

void RecordingAudioAndroid::playSound(int id, int loops, double volume) {
  log_->add("audio.playSound " + std::to_string(id) + " " + std::to_string(loops) + " " +
            num(volume));
}

bool RecordingAudioAndroid::isMusicPlayerExist(const std::string& file) {
  // The query leaves no log line, so checking for a player does not disturb the expected sequence
  // of calls.
  return players_.count(file) != 0;
}

void RecordingAudioAndroid::loadMusic(int channel, const std::string& file, bool loop, double left,
                                      double right) {
  // From here on the file counts as having a player; stopMusic leaves the entry in place, so a
  // stopped file still does. Loading it again overwrites the channel.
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

template <typename Bridge>
void RecordingGameCircle<Bridge>::setWhispersyncConflictsListener(WhispersyncConflictsListener fn) {
  conflicts_ = std::move(fn);
  // The prefix tells the two platforms apart in the shared log: "gamecircle" for Android and
  // "gamecircle.ios" for iOS.
  log_->add(prefix_ + ".setListener ON_WHISPERSYNC_CONFLICTS");
}

template <typename Bridge>
void RecordingGameCircle<Bridge>::showLogin() {
  log_->add(prefix_ + ".showLogin");
}

template <typename Bridge>
void RecordingGameCircle<Bridge>::showLeaderboards() {
  log_->add(prefix_ + ".showLeaderboards");
}

template <typename Bridge>
void RecordingGameCircle<Bridge>::submitScore(const std::string& leaderboardId, long long score) {
  log_->add(prefix_ + ".submitScore " + leaderboardId + " " + std::to_string(score));
}

template <typename Bridge>
bool RecordingGameCircle<Bridge>::resolveWhispersyncConflict(const std::any& map,
                                                             const std::string& key,
                                                             bool useLocalValue) {
  // Keeps the handle itself, as the log line has no text form of it, so a test can check that the
  // game gave back what it received.
  lastResolvedMap = map;
  log_->add(prefix_ + ".resolveWhispersyncConflict " + key + (useLocalValue ? " true" : " false"));
  return resolveResult;
}

template <typename Bridge>
bool RecordingGameCircle<Bridge>::fireWhispersyncConflicts(const std::any& map,
                                                           const std::string& key,
                                                           const std::string& localValue,
                                                           const std::string& cloudValue) {
  // False tells the test that no listener was registered, so the conflict reached nobody.
  if (!conflicts_) return false;
  conflicts_(map, key, localValue, cloudValue);
  return true;
}

// The member bodies are defined in this source file, so both versions must be instantiated here
// for other sources to link against them.
template class RecordingGameCircle<WLPKOVOAmazonGameCircle>;
template class RecordingGameCircle<WLPKOVOAmazonGameCircleIOS>;

std::string facebookEventName(FacebookEvent event) {
  switch (event) {
    case FacebookEvent::DID_LOGIN:
      return "DID_LOGIN";
    case FacebookEvent::DID_LOGOUT:
      return "DID_LOGOUT";
    case FacebookEvent::RETRIEVED_USER_DETAILS:
      return "RETRIEVED_USER_DETAILS";
    case FacebookEvent::PUBLISH_DIALOG_CLOSED:
      return "PUBLISH_DIALOG_CLOSED";
  }
  // Reached only by a value outside the enum, since each named event returns above.
  return "?";
}

void RecordingFacebookIOS::setListener(FacebookEvent event, FacebookListener fn) {
  listeners_[event] = std::move(fn);
  log_->add("facebook.setListener " + facebookEventName(event));
}

bool RecordingFacebookIOS::init(const std::string& appId, const std::string& secret,
                                const std::string& schemeSuffix) {
  appSecret = secret;
  // The secret goes into its field and not into the log line, which holds just the app id and the
  // scheme suffix.
  log_->add("facebook.init " + appId + " " + schemeSuffix);
  return initResult;
}

void RecordingFacebookIOS::login() {
  log_->add("facebook.login");
}

void RecordingFacebookIOS::publish(const std::string& title, const std::string& message,
                                   const std::string& url, const std::string& imageUrl,
                                   const std::string& userId) {
  // Bars keep the five fields apart even when a title or message contains blanks.
  log_->add("facebook.publish " + title + "|" + message + "|" + url + "|" + imageUrl + "|" +
            userId);
}

void RecordingFacebookIOS::getUserDetails(const std::string& userId) {
  log_->add("facebook.getUserDetails " + userId);
}

void RecordingFacebookIOS::fire(FacebookEvent event, const eng::TValue& value) {
  auto it = listeners_.find(event);
  if (it == listeners_.end() || !it->second) return;
  auto handler = it->second;  // a handler may register again while it runs
  handler(value);
}

// Members are initialised in their order of declaration, so log must be declared ahead of the
// bridges, which all take a pointer to it.
RecordingBridges::RecordingBridges()
    : log(std::make_shared<CallLog>()),
      appIOS(std::make_shared<RecordingAppIOS>(log)),
      helper(std::make_shared<RecordingHelper>(log)),
      audioAndroid(std::make_shared<RecordingAudioAndroid>(log)),
      apkExtension(std::make_shared<RecordingApkExtension>(log)),
      gameCircle(std::make_shared<RecordingAmazonGameCircle>(log, "gamecircle")),
      gameCircleIOS(std::make_shared<RecordingAmazonGameCircleIOS>(log, "gamecircle.ios")),
      facebookIOS(std::make_shared<RecordingFacebookIOS>(log)) {}

void RecordingBridges::install() const {
  // Shares ownership of the bridges, so a test can go on setting answers and firing events here
  // after installing. The order must match the fields of Bridges.
  setBridges({appIOS, helper, audioAndroid, apkExtension, gameCircle, gameCircleIOS, facebookIOS});
}

}  // namespace host
