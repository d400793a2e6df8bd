/*
 * Gathers the application id and secret from an optional settings file and from environment
 * variables, then drops what has the wrong form. The lookup is passed in as a function, so the
 * same rules run on the real environment or on given values. Later sources overwrite earlier ones,
 * and the form is checked once, after merging.
 */
#include "services/SocialSettings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "eng/core/Log.hpp"
#include "eng/io/Files.hpp"
#include "eng/io/TableText.hpp"

namespace services {

namespace {

constexpr size_t kMaxSettingsFile = 4096;
constexpr size_t kMaxValue = 256;

// One to 256 decimal digits: "1234" passes, "12a4" and an empty string do not. The unsigned char
// parameter matters, since std::isdigit is undefined for negative values.
bool isAppId(const std::string& v) {
  return !v.empty() && v.size() <= kMaxValue &&
         std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c); });
}

// std::isgraph rejects blanks and line ends, so a value with a trailing newline fails.
bool isSecret(const std::string& v) {
  return !v.empty() && v.size() <= kMaxValue &&
         std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isgraph(c); });
}

std::optional<std::string> checked(const std::optional<std::string>& value, const char* name,
                                   bool (*valid)(const std::string&)) {
  if (!value) return std::nullopt;
  if (valid(*value)) return value;
  eng::log("Social network setting ", name, " has the wrong form; it is not used.");
  return std::nullopt;
}

SocialSettings fromFile(const std::string& path) {
  SocialSettings s;
  auto text = eng::readFile(path, kMaxSettingsFile);
  auto table = text ? eng::readTableText(*text) : std::nullopt;
  if (!table || !table->isTable()) {
    // Not fatal: the empty settings returned here can still be filled from the environment.
    eng::log("Social network settings file cannot be read: ", path);
    return s;
  }
  if ((*table)["APP_ID"].isString()) s.appId = (*table)["APP_ID"].str();
  if ((*table)["APP_SECRET"].isString()) s.appSecret = (*table)["APP_SECRET"].str();
  return s;
}

}  // namespace

SocialSettings readSocialSettings(const EnvironmentLookup& lookup) {
  SocialSettings s;
  if (auto path = lookup("VANTOR_SOCIAL_SETTINGS"); path && !path->empty()) s = fromFile(*path);
  // A variable that is set but empty still replaces the file's value, and the check below then
  // drops it, which leaves the setting absent.
  if (auto id = lookup("VANTOR_FB_APP_ID")) s.appId = id;
  if (auto secret = lookup("VANTOR_FB_APP_SECRET")) s.appSecret = secret;
  s.appId = checked(s.appId, "APP_ID", isAppId);
  s.appSecret = checked(s.appSecret, "APP_SECRET", isSecret);
  return s;
}

SocialSettings socialSettingsFromEnvironment() {
  return readSocialSettings([](const std::string& name) -> std::optional<std::string> {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
  });
}

}  // namespace services
