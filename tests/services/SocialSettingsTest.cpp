/*
 * Checks how the social settings are put together from a settings file and environment variables,
 * and which values are dropped. Each read gets its environment from envOf(), so variables set on
 * the machine that runs the tests have no influence.
 */
#include "services/SocialSettings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "eng/core/Log.hpp"

namespace {

// The returned function holds its own copy of the map. A missing name gives nullopt, while a name
// set to an empty text gives that text, and the cases below use both.
services::EnvironmentLookup envOf(std::map<std::string, std::string> vars) {
  return [vars](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(SocialSettings, FromAFileOutsideTheRepositoryWithTheEnvironmentWinning) {
  const auto path = std::filesystem::temp_directory_path() / "vantor-social-settings-test";
  {
    // The inner block closes the stream, so the text is on disk before the file is read.
    std::ofstream out(path);
    out << "return { APP_ID = \"111111111111111\", APP_SECRET = \"fileSec\" }";
  }
  auto fromFile = services::readSocialSettings(envOf({{"VANTOR_SOCIAL_SETTINGS", path.string()}}));
  EXPECT_EQ(fromFile.appId, "111111111111111");
  EXPECT_EQ(fromFile.appSecret, "fileSec");
  // The sources merge value by value: the secret comes from the environment and the id still from
  // the file.
  auto overridden = services::readSocialSettings(
      envOf({{"VANTOR_SOCIAL_SETTINGS", path.string()}, {"VANTOR_FB_APP_SECRET", "envSecr"}}));
  EXPECT_EQ(overridden.appId, "111111111111111");
  EXPECT_EQ(overridden.appSecret, "envSecr");
  std::filesystem::remove(path);

  auto none = services::readSocialSettings(envOf({}));
  EXPECT_FALSE(none.appId || none.appSecret);
}

TEST(SocialSettings, ValuesOfTheWrongFormAreDroppedWithoutShowingThem) {
  struct Case {
    std::map<std::string, std::string> env;
    bool idKept;
    bool secretKept;
  };
  // An id of three digits is kept, one with letters is not, and a secret with a blank in it is
  // dropped. A settings path that leads nowhere gives no values instead of a failure.
  for (const Case& c : {
           Case{
               {{"VANTOR_FB_APP_ID", "12ab"}, {"VANTOR_FB_APP_SECRET", "has blank"}}, false, false},
           Case{{{"VANTOR_FB_APP_ID", ""}, {"VANTOR_FB_APP_SECRET", ""}}, false, false},
           Case{{{"VANTOR_FB_APP_ID", "123"}, {"VANTOR_FB_APP_SECRET", "ok$ecr"}}, true, true},
           Case{{{"VANTOR_SOCIAL_SETTINGS", "/nonexistent/vantor-social"}}, false, false},
       }) {
    eng::LogCapture log;
    auto s = services::readSocialSettings(envOf(c.env));
    EXPECT_EQ(s.appId.has_value(), c.idKept);
    EXPECT_EQ(s.appSecret.has_value(), c.secretKept);
    auto secret = c.env.find("VANTOR_FB_APP_SECRET");
    // An empty secret is skipped here because every text contains the empty text.
    if (secret != c.env.end() && !secret->second.empty()) {
      EXPECT_FALSE(log.contains(secret->second));
    }
  }
}

}  // namespace
