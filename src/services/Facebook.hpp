#pragma once
// The social network (`facebook`): login, posts and user details through the iOS bridge (nothing
// elsewhere), and the two pages, opened as app links with the web link as fallback wherever links
// open. Login is not saved: each run starts logged out.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "eng/io/TValue.hpp"
#include "services/SocialSettings.hpp"

namespace services {

class Facebook : public std::enable_shared_from_this<Facebook> {
 public:
  using InitCallback = std::function<void(bool loggedIn)>;
  using Callback = std::function<void()>;
  using UserDetailsCallback = std::function<void(const eng::TValue& details)>;

  // Defaults from the app delegate (name, store link, page links; so after its setup) and the id
  // and secret from the given settings.
  static std::shared_ptr<Facebook> load(const SocialSettings& settings);

  // iOS: registers the event handlers and starts the bridge; its result (a failure forgets the
  // callback). Elsewhere, or without an id and secret, false.
  bool init(InitCallback callback = {});
  // Already logged in: a log line, and the callback is not called. When init is refused the
  // network stays off: no login is asked of the bridge and the callback is dropped.
  void login(Callback callback = {});
  // Only while logged in; absent title, link and image take the defaults.
  void publish(const std::optional<std::string>& title, const std::string& message,
               const std::optional<std::string>& url, const std::optional<std::string>& imageUrl,
               const std::string& userId, Callback onSuccess = {}, Callback onFailure = {});
  // The app link, else the web link; true when either opened.
  bool openFanPage();
  bool openWillowleapFanPage();
  bool isLoggedIn() const { return didLogin; }
  // A login can work here: the bridge exists (iOS) and the id and secret are set.
  bool isAvailable() const;
  // No id: "me".
  void getUserDetails(const std::optional<std::string>& userId, UserDetailsCallback callback);

  // The bridge's events.
  void onFBDidLogin();
  void onFBDidLogout();
  void onFBDidRetrieveUserDetails(const eng::TValue& details);
  void onFBPublishDialogClosed(const eng::TValue& success);

  // Settings. The secret is handed to the bridge only, never logged or shown.
  std::optional<std::string> APP_ID;
  std::optional<std::string> APP_SECRET;
  std::string APP_SCHEME_SUFFIX;
  std::string DEFAULT_IMAGE_URL;
  std::string FAN_PAGE_APP_URL;
  std::string FAN_PAGE_WEB_URL;
  std::string FAN_PAGE_WEB_URL_TEXT;
  std::string WLP_FAN_PAGE_APP_URL;
  std::string WLP_FAN_PAGE_WEB_URL;
  std::string DEFAULT_TITLE;
  std::optional<std::string> DEFAULT_POST_URL;  // none off mobile

  // Run-time state.
  bool didLogin = false;
  eng::TValue fbUser = eng::TValue::table();
  InitCallback initCallback;
  Callback loginCallback;
  Callback publishSuccessCallback;
  Callback publishFailureCallback;
  UserDetailsCallback getUserDetailsCallback;

 private:
  void registerListeners();
};

}  // namespace services
