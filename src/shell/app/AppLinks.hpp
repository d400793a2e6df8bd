#pragma once
// The link settings of each game: store, rating and social pages. Public addresses only; nothing
// secret belongs here (the social network's keys are settings of the services, never in code).
#include <string>

namespace shell {

struct AppLinks {
  std::string willowleapUrl;      // the maker's web site
  std::string fbUrl;              // the maker's page on the social network
  std::string twitterUrl;         // the maker's page on the microblogging service
  std::string rateAppUrl;         // rating page in the iOS App Store app
  std::string rateAppUrlAndroid;  // the game in the Google Play app
  std::string rateAppUrlAmazon;   // the game in the Amazon Appstore app
  std::string appStoreUrl;        // iOS App Store web page
  std::string googlePlayUrl;      // Google Play web page
  std::string amazonUrl;          // Amazon store web search for the maker's apps
  std::string fanPageWebUrl;      // web link of the game's own page on the social network
  std::string fanPageWebUrlText;  // the text shown for it
  std::string fanPageAppUrl;      // the same page opened in the social network's own app
  std::string fbAppUrl;           // the maker's page (fbUrl) opened in that app
  std::string iconUrl;            // the game's icon on the maker's server, the image of a post
};

// The settings of the slider game (Drivona) or of the match game (Tilmora).
AppLinks appLinksFor(bool sliderGame);

}  // namespace shell
