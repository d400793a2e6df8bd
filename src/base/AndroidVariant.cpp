/*
 * Reads a small text file of `NAME = value` lines into optional overrides and copies those present
 * into the build settings. loadAndroidVariant() chains the reading, parsing and applying. Parsing
 * is all or nothing: one bad line rejects the file, and the settings stay untouched.
 */
#include "base/AndroidVariant.hpp"

#include <fstream>

#include "eng/core/Log.hpp"

namespace base {

namespace {

constexpr size_t kMaxFileSize = 4096;

std::string_view trim(std::string_view s) {
  const char* ws = " \t\r";
  // Carriage returns count as blank, so files with CRLF line ends parse the same.
  size_t b = s.find_first_not_of(ws);
  // A blank text has to leave here, because substr() throws when its start is npos.
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// A quoted text without escapes or inner quotes.
std::optional<std::string> text(std::string_view v) {
  // The length test stops a lone quote from serving as both ends. Two quotes give an empty text,
  // which is present, not absent.
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return std::nullopt;
  std::string_view inner = v.substr(1, v.size() - 2);
  if (inner.find_first_of("\"\\") != std::string_view::npos) return std::nullopt;
  return std::string(inner);
}

std::optional<bool> boolean(std::string_view v) {
  if (v == "true") return true;
  if (v == "false") return false;
  return std::nullopt;
}

// A name matches only while its field is empty, so a repeat falls through to the final false. A
// value that does not parse returns false too.
bool setLine(std::string_view key, std::string_view value, AndroidVariant& out) {
  if (key == "OVERRIDE_ANDROID_BUILD_APK" && !out.OVERRIDE_ANDROID_BUILD_APK) {
    out.OVERRIDE_ANDROID_BUILD_APK = text(value);
    return out.OVERRIDE_ANDROID_BUILD_APK.has_value();
  }
  if (key == "OVERRIDE_ANDROID_ENGINE_TYPE" && !out.OVERRIDE_ANDROID_ENGINE_TYPE) {
    out.OVERRIDE_ANDROID_ENGINE_TYPE = text(value);
    return out.OVERRIDE_ANDROID_ENGINE_TYPE.has_value();
  }
  if (key == "OVERRIDE_ANDROID_BUILD_TARGET_AMAZON" && !out.OVERRIDE_ANDROID_BUILD_TARGET_AMAZON) {
    out.OVERRIDE_ANDROID_BUILD_TARGET_AMAZON = boolean(value);
    return out.OVERRIDE_ANDROID_BUILD_TARGET_AMAZON.has_value();
  }
  return false;  // unknown or repeated name
}

}  // namespace

std::optional<AndroidVariant> parseAndroidVariant(std::string_view textIn) {
  if (textIn.size() > kMaxFileSize) return std::nullopt;
  AndroidVariant out;
  while (!textIn.empty()) {
    size_t end = textIn.find('\n');
    std::string_view line = trim(textIn.substr(0, end));
    // The last line may lack a newline; npos + 1 would wrap to 0 and the loop would read the same
    // text forever.
    textIn = end == std::string_view::npos ? std::string_view{} : textIn.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    // Only the first '=' splits, so a quoted value may contain more. A '#' after a value is not a
    // comment: `true # note` is rejected.
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    if (!setLine(trim(line.substr(0, eq)), trim(line.substr(eq + 1)), out)) return std::nullopt;
  }
  return out;
}

std::optional<AndroidVariant> readAndroidVariantFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    eng::log("android variant: cannot open ", path);
    return std::nullopt;
  }
  std::string content;
  // One byte over the limit makes an oversized file visible: 5000 bytes arrive as 4097 and are
  // rejected, not cut to 4096 and accepted.
  content.resize(kMaxFileSize + 1);
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  // A shorter file ends the read early, and gcount() gives its true length.
  content.resize(static_cast<size_t>(in.gcount()));
  auto variant = parseAndroidVariant(content);
  if (!variant) eng::log("android variant: rejected ", path);
  return variant;
}

// Fields absent from the variant keep their current setting. Only the OVERRIDE_ fields are written
// here, not the settings they override.
void applyAndroidVariant(const AndroidVariant& variant, BuildSettings& settings) {
  if (variant.OVERRIDE_ANDROID_BUILD_APK) {
    settings.OVERRIDE_ANDROID_BUILD_APK = variant.OVERRIDE_ANDROID_BUILD_APK;
  }
  if (variant.OVERRIDE_ANDROID_BUILD_TARGET_AMAZON) {
    settings.OVERRIDE_ANDROID_BUILD_TARGET_AMAZON = variant.OVERRIDE_ANDROID_BUILD_TARGET_AMAZON;
  }
  if (variant.OVERRIDE_ANDROID_ENGINE_TYPE) {
    settings.OVERRIDE_ANDROID_ENGINE_TYPE = variant.OVERRIDE_ANDROID_ENGINE_TYPE;
  }
}

bool loadAndroidVariant(const std::string& path) {
  auto variant = readAndroidVariantFile(path);
  if (!variant) return false;
  applyAndroidVariant(*variant, buildSettings());
  return true;
}

}  // namespace base
