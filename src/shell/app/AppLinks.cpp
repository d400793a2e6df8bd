#include "shell/app/AppLinks.hpp"

namespace shell {

namespace {

// What differs per game: its App Store id, its Android application id and its own page on the
// social network (web link, shown text, and the profile the network's app opens). Set for each
// release.
struct GameIds {
  const char* iosStoreId;
  const char* applicationId;
  const char* iconUrl;
  const char* fanPageWeb;
  const char* fanPageText;
  const char* fanPageApp;
};
constexpr GameIds kTilmora{"100000001",
                           "com.willowleap.tilmora",
                           "http://www.willowleap.com/images/tilmora-icon.png",
                           "https://www.facebook.com/tilmoragame",
                           "facebook.com/tilmoragame",
                           "fb://profile/100000000000002"};
constexpr GameIds kDrivona{"100000002",
                           "com.willowleap.drivona",
                           "http://www.willowleap.com/images/drivona-icon.png",
                           "https://www.facebook.com/drivonagame",
                           "facebook.com/drivonagame",
                           "fb://profile/100000000000003"};

constexpr const char* kMakerSite = "http://www.willowleap.com";
constexpr const char* kMakerFacebook = "https://www.facebook.com/willowleap";
constexpr const char* kMakerTwitter = "https://twitter.com/willowleap";
constexpr const char* kAmazonMakerSearch =
    "http://www.amazon.com/gp/mas/dl/android?s=willowleap&showAll=1";
// The social network's app opens a page by its profile id.
constexpr const char* kMakerFacebookApp = "fb://profile/100000000000001";

}  // namespace

AppLinks appLinksFor(bool sliderGame) {
  const GameIds& ids = sliderGame ? kDrivona : kTilmora;
  const std::string store = ids.iosStoreId;
  const std::string app = ids.applicationId;
  AppLinks l;
  l.willowleapUrl = kMakerSite;
  l.fbUrl = kMakerFacebook;
  l.twitterUrl = kMakerTwitter;
  l.rateAppUrl = "itms-apps://itunes.apple.com/app/id" + store;
  l.rateAppUrlAndroid = "market://details?id=" + app;
  l.rateAppUrlAmazon = "amzn://apps/android?p=" + app;
  l.appStoreUrl = "https://itunes.apple.com/app/id" + store;
  l.googlePlayUrl = "https://play.google.com/store/apps/details?id=" + app;
  l.amazonUrl = kAmazonMakerSearch;
  l.fanPageWebUrl = ids.fanPageWeb;
  l.fanPageWebUrlText = ids.fanPageText;
  l.fanPageAppUrl = ids.fanPageApp;
  l.fbAppUrl = kMakerFacebookApp;
  l.iconUrl = ids.iconUrl;
  return l;
}

}  // namespace shell
