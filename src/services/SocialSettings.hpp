#pragma once
// The social network's application id and secret. They are settings of the installation, never
// part of the code or the repository: the environment (VANTOR_FB_APP_ID, VANTOR_FB_APP_SECRET) or
// a settings file outside the repository named by VANTOR_SOCIAL_SETTINGS, in table text
// ({APP_ID = "...", APP_SECRET = "..."}, read as data), the environment winning. The desktop build
// ships none. The secret is never logged or shown.
#include <functional>
#include <optional>
#include <string>

namespace services {

struct SocialSettings {
  std::optional<std::string> appId;      // decimal digits
  std::optional<std::string> appSecret;  // printable, no blanks
};

// Looks a variable up in the environment; absent when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// A value of the wrong form is dropped with a log line that names the setting, never its value.
SocialSettings readSocialSettings(const EnvironmentLookup& lookup);
SocialSettings socialSettingsFromEnvironment();

}  // namespace services
