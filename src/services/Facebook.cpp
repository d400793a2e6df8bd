/*
 * Passes login, posts and user-detail requests to the iOS bridge and routes the bridge's events
 * back to callbacks held in the object's own fields. load copies the settings and the app
 * delegate's links, init registers the listeners and starts the bridge, and login goes through
 * init before it asks for a login. An event then updates didLogin or fbUser and takes the waiting
 * callback out of its field before calling it, so a callback fires at most once per request. The
 * fan pages bypass the bridge and open through the app delegate.
 */
#include "services/Facebook.hpp"

#include <utility>

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "eng/core/Log.hpp"
#include "host/Bridges.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

namespace services {

namespace {
// The bridge exists on iOS only.
host::WLPKOVOFacebookIOS* bridge() {
  // Can be null on iOS too, when no bridge is installed. registerListeners uses the pointer
  // untested, so init must check it first.
  return base::WLP::isiOS() ? host::bridges().facebookIOS.get() : nullptr;
}
}  // namespace

std::shared_ptr<Facebook> Facebook::load(const SocialSettings& settings) {
  auto fb = std::make_shared<Facebook>();
  const shell::AppDelegate& app = shell::appDelegate();
  fb->APP_ID = settings.appId;
  fb->APP_SECRET = settings.appSecret;
  fb->APP_SCHEME_SUFFIX = base::isSliderEngine() ? "drivona" : "tilmora";
  fb->DEFAULT_IMAGE_URL = app.links.iconUrl;
  fb->FAN_PAGE_APP_URL = app.links.fanPageAppUrl;
  fb->FAN_PAGE_WEB_URL = app.getFBUrl();
  fb->FAN_PAGE_WEB_URL_TEXT = app.getFBUrlText();
  fb->WLP_FAN_PAGE_APP_URL = app.links.fbAppUrl;
  fb->WLP_FAN_PAGE_WEB_URL = app.links.fbUrl;
  fb->DEFAULT_TITLE = app.name;
  fb->DEFAULT_POST_URL = app.getAppStoreUrl();
  return fb;
}

void Facebook::registerListeners() {
  auto* b = bridge();
  // Weak, so that the listeners kept by the bridge do not keep this object alive; an event that
  // comes after its release is ignored. The object must be owned by a shared_ptr, as load makes
  // it, or this pointer is empty and the events are dropped.
  std::weak_ptr<Facebook> self = weak_from_this();
  using Handling = std::function<void(Facebook&, const eng::TValue&)>;
  // The outer lambda may capture by reference because it is used only within this call. The
  // listener it registers outlives the call, so that one copies self and handling.
  auto on = [&](host::FacebookEvent event, Handling handling) {
    b->setListener(event, [self, handling](const eng::TValue& value) {
      if (auto fb = self.lock()) handling(*fb, value);
    });
  };
  on(host::FacebookEvent::DID_LOGIN, [](Facebook& fb, const eng::TValue&) { fb.onFBDidLogin(); });
  on(host::FacebookEvent::DID_LOGOUT, [](Facebook& fb, const eng::TValue&) { fb.onFBDidLogout(); });
  on(host::FacebookEvent::RETRIEVED_USER_DETAILS, &Facebook::onFBDidRetrieveUserDetails);
  on(host::FacebookEvent::PUBLISH_DIALOG_CLOSED, &Facebook::onFBPublishDialogClosed);
}

bool Facebook::init(InitCallback callback) {
  // Replaces a callback still waiting from an earlier call, also with an empty one, as login's
  // call without an argument does.
  initCallback = std::move(callback);
  auto* b = bridge();
  if (!b) return false;
  if (!APP_ID || !APP_SECRET) {
    eng::log("The social network's application id or secret is not set; it stays off.");
    initCallback = {};
    return false;
  }
  // Registered before the start, so an event raised while the bridge starts already finds its
  // handler and the stored callback.
  registerListeners();
  const bool started = b->init(*APP_ID, *APP_SECRET, APP_SCHEME_SUFFIX);
  if (!started) initCallback = {};
  return started;
}

bool Facebook::isAvailable() const {
  return bridge() && APP_ID && APP_SECRET;
}

void Facebook::login(Callback callback) {
  if (didLogin) {
    eng::log(">>>> FB logged in already!");
    return;
  }
  // Stored before init runs, because a login event raised during the bridge's start would already
  // look for it.
  loginCallback = std::move(callback);
  if (!bridge()) return;
  // A refused start-up (no id or secret, or a bridge that cannot start) keeps the network off:
  // nothing would ever answer this login.
  if (!init()) {
    loginCallback = {};
    return;
  }
  // The answer comes later as DID_LOGIN, and onFBDidLogin then runs loginCallback.
  bridge()->login();
}

void Facebook::publish(const std::optional<std::string>& title, const std::string& message,
                       const std::optional<std::string>& url,
                       const std::optional<std::string>& imageUrl, const std::string& userId,
                       Callback onSuccess, Callback onFailure) {
  // While logged out the post is dropped silently: neither callback is stored or called.
  if (!didLogin) return;
  // Both are replaced for the new post, so a callback left over from an earlier one cannot fire
  // for it.
  publishSuccessCallback = std::move(onSuccess);
  publishFailureCallback = std::move(onFailure);
  if (auto* b = bridge()) {
    // DEFAULT_POST_URL is itself optional, so a missing link falls back to it and then to an empty
    // string.
    b->publish(title.value_or(DEFAULT_TITLE), message, url ? *url : DEFAULT_POST_URL.value_or(""),
               imageUrl.value_or(DEFAULT_IMAGE_URL), userId);
  }
}

bool Facebook::openFanPage() {
  return shell::appDelegate().openUrl(FAN_PAGE_APP_URL) ||
         shell::appDelegate().openUrl(FAN_PAGE_WEB_URL);
}

bool Facebook::openWillowleapFanPage() {
  return shell::appDelegate().openUrl(WLP_FAN_PAGE_APP_URL) ||
         shell::appDelegate().openUrl(WLP_FAN_PAGE_WEB_URL);
}

void Facebook::getUserDetails(const std::optional<std::string>& userId,
                              UserDetailsCallback callback) {
  // There is one slot: a second request made before the first is answered replaces its callback,
  // and the next answer goes to the newer one.
  getUserDetailsCallback = std::move(callback);
  if (auto* b = bridge()) b->getUserDetails(userId.value_or("me"));
}

// One follow-up runs per login: the login callback if there is one, else the init callback with
// true, else a request for the user's own details. When both callbacks wait, the init callback is
// cleared without being called.
void Facebook::onFBDidLogin() {
  // Set before the callbacks run, since a login callback may post at once and publish returns
  // early while this is false.
  didLogin = true;
  if (!base::WLP::isMobile()) return;
  // Both are taken before either runs, so a callback may make new requests of its own.
  auto onLogin = std::exchange(loginCallback, {});
  auto onInit = std::exchange(initCallback, {});
  if (onLogin) {
    onLogin();
  } else if (onInit) {
    onInit(true);
  } else {
    getUserDetails("me", {});
  }
  if (!shell::isStateSet("isFirstFBLogin")) {
    // Despite its name, the flag being set means that the first login has been dealt with. It is
    // saved before the post, so the announcement is tried once, whatever becomes of the dialog.
    shell::savedState().set("isFirstFBLogin", true);
    shell::GameData::saveState(shell::savedState());
    publish(std::nullopt, "Started playing " + DEFAULT_TITLE, std::nullopt, std::nullopt, "");
  }
}

void Facebook::onFBDidLogout() {
  // Answers an init still waiting for its result. The callback runs before didLogin is cleared, so
  // isLoggedIn keeps its former value inside it.
  if (auto onInit = std::exchange(initCallback, {})) onInit(false);
  didLogin = false;
}

void Facebook::onFBDidRetrieveUserDetails(const eng::TValue& details) {
  // An answer that is not a table becomes an empty one, so fbUser can be read as a table at all
  // times.
  fbUser = details.isTable() ? details : eng::TValue::table();
  if (auto onDetails = std::exchange(getUserDetailsCallback, {})) onDetails(fbUser);
}

void Facebook::onFBPublishDialogClosed(const eng::TValue& success) {
  // Only the callback that fires is cleared; the other stays pending until the next post.
  const bool posted = success.isBoolean() && success.boolean();
  // A value that is not a boolean counts as not posted and selects the failure callback.
  auto& pending = posted ? publishSuccessCallback : publishFailureCallback;
  // The slot is emptied before the call, so a callback that posts again can store new callbacks
  // without losing them.
  if (auto fire = std::exchange(pending, {})) fire();
}

}  // namespace services
