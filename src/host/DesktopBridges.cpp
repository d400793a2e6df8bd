/*
 * Supplies the bridges used until others are installed, and holds the one current set that the
 * whole program shares. The two link openers pass through a common check of the settings, copied
 * into each bridge when it is made. The remaining bridges accept calls and do nothing, answering
 * with false, 0 or an empty text where a result is due. Listeners given to them are dropped, so no
 * event comes back.
 */
#include "host/DesktopBridges.hpp"

#include <cstdlib>
#include <cstring>

#include "eng/io/OpenUrl.hpp"

namespace host {
namespace {

bool openLink(const DesktopSettings& settings, const std::string& url) {
  // Refusing gives the same false as a failed opening, so callers need no separate case for a
  // disabled setting.
  if (!settings.allowOpeningLinks || url.empty()) return false;
  return eng::openUrl(url);
}

class DesktopAppIOS : public WLPKOVOAppIOS {
 public:
  explicit DesktopAppIOS(DesktopSettings s) : settings_(s) {}
  void setListener(AppEvent, std::function<void()>) override {}
  bool openUrl(const std::string& url) override { return openLink(settings_, url); }

 private:
  DesktopSettings settings_;
};

class DesktopHelper : public WLPKOVOHelper {
 public:
  explicit DesktopHelper(DesktopSettings s) : settings_(s) {}
  // The listener is discarded, so a back key never reaches the game through this bridge.
  void setBackButtonListener(std::function<bool()>) override {}
  bool openURL(const std::string& url) override { return openLink(settings_, url); }
  void setAutoRender(bool) override {}

 private:
  DesktopSettings settings_;
};

class SilentAudioAndroid : public WLPKOVOAudioAndroid {
 public:
  void init(int) override {}
  // Each sound gets id 0, so ids from here cannot tell sounds apart; playSound ignores them
  // anyway.
  int loadSound(const std::string&, bool) override { return 0; }
  void playSound(int, int, double) override {}
  // Stays false even after loadMusic, since no player is ever created or remembered.
  bool isMusicPlayerExist(const std::string&) override { return false; }
  void loadMusic(int, const std::string&, bool, double, double) override {}
  void playMusic(const std::string&) override {}
  void pauseMusic(const std::string&) override {}
  void stopMusic(const std::string&) override {}
  void setMusicVolume(const std::string&, double, double) override {}
  void updateMusicVolume(int, double, double) override {}
  void pauseAllMusics() override {}
  void resumeAllMusics() override {}
};

class NoApkExtension : public WLPKOVOGooglePlayApkExtension {
 public:
  void init() override {}
  void setDoneCheckingListener(std::function<void()>) override {}
  void checkExpansionFile() override {}
  std::string getResourcesPath() override { return ""; }
};

// The desktop has no leaderboards, cloud saves or social network: every call does nothing.
template <typename Bridge>
class NoGameCircle : public Bridge {
 public:
  void setWhispersyncConflictsListener(WhispersyncConflictsListener) override {}
  void showLogin() override {}
  void showLeaderboards() override {}
  void submitScore(const std::string&, long long) override {}
  // False reports the conflict as unresolved, whichever copy was chosen.
  bool resolveWhispersyncConflict(const std::any&, const std::string&, bool) override {
    return false;
  }
};

class NoFacebook : public WLPKOVOFacebookIOS {
 public:
  void setListener(FacebookEvent, FacebookListener) override {}
  bool init(const std::string&, const std::string&, const std::string&) override { return false; }
  void login() override {}
  void publish(const std::string&, const std::string&, const std::string&, const std::string&,
               const std::string&) override {}
  void getUserDetails(const std::string&) override {}
};

}  // namespace

DesktopSettings desktopSettingsFromEnvironment() {
  DesktopSettings s;
  const char* open = std::getenv("VANTOR_OPEN_LINKS");
  // Only the exact text "1" turns links on; an unset variable, "true" or "01" leaves them off. The
  // null test must come first, as strcmp needs a real string.
  s.allowOpeningLinks = open && std::strcmp(open, "1") == 0;
  return s;
}

Bridges makeDesktopBridges(DesktopSettings settings) {
  // The values fill the fields of Bridges by position, so this order must follow the order of
  // declaration there.
  return {std::make_shared<DesktopAppIOS>(settings),
          std::make_shared<DesktopHelper>(settings),
          std::make_shared<SilentAudioAndroid>(),
          std::make_shared<NoApkExtension>(),
          std::make_shared<NoGameCircle<WLPKOVOAmazonGameCircle>>(),
          std::make_shared<NoGameCircle<WLPKOVOAmazonGameCircleIOS>>(),
          std::make_shared<NoFacebook>()};
}

Bridges& bridges() {
  // Built on the first call, with default settings, so links stay closed until the app installs a
  // set made from the environment.
  static Bridges current = makeDesktopBridges({});
  return current;
}

void setBridges(Bridges b) {
  // Assigns into the shared object, so references from bridges() stay valid and see the new set; a
  // bridge pointer copied earlier still leads to the old one.
  bridges() = std::move(b);
}

}  // namespace host
