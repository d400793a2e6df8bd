/*
 * Resolves font names to files and shares loaded fonts at two levels. `request` looks up a
 * complete request in `cache_` and falls back to `newFont`, which fills a handle and loads the
 * font. TrueType files also pass through `fontOfFile`, so handles that differ only in size or
 * character set can hold the same engine font.
 */
#include "fl/manager/FontManager.hpp"

#include <array>
#include <utility>

#include "base/TextFormat.hpp"
#include "eng/core/Log.hpp"
#include "fl/manager/ResourceManager.hpp"

namespace fl {
namespace {
constexpr std::array<std::pair<const char*, const char*>, 6> kFontPaths{{
    {"VL-PGothic", "fonts/VL-PGothic.ttf"},
    {"arial-rounded", "fonts/arial-rounded.ttf"},
    {"Vertigo-2-BRK", "fonts/Vertigo-2-BRK.ttf"},
    {"futura-medium", "fonts/futura-medium.ttf"},
    {"VeraMoBd", "fonts/VeraMoBd.ttf"},
    {"VeraMono", "fonts/VeraMono.ttf"},
}};

std::string text(std::optional<double> n) {
  return n ? base::numberText(*n) : std::string();
}
}  // namespace

std::string FontManager::fontPath(const std::string& name) {
  for (const auto& [shortName, file] : kFontPaths) {
    if (name == shortName) return file;
  }
  // An unlisted name is returned unchanged and treated as a path.
  return name;
}

std::string FontManager::fontKey(const std::string& path, std::optional<double> points,
                                 const std::optional<std::string>& charcodes,
                                 std::optional<double> dpi) {
  // The separators stay even for absent parts, so "fonts/VeraMono.ttf" alone gives
  // "fonts/VeraMono.ttf$$$".
  return path + "$" + text(points) + "$" + charcodes.value_or("") + "$" + text(dpi);
}

std::shared_ptr<FontHandle> FontManager::request(const std::string& name,
                                                 std::optional<double> points,
                                                 const std::optional<std::string>& charcodes,
                                                 std::optional<double> dpi) {
  // The path is resolved before the key is built, so a short name and its file path reach the same
  // cache entry.
  std::string path = resources_.getFilePath(fontPath(name));
  std::string key = fontKey(path, points, charcodes, dpi);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto font = newFont(path, points, charcodes, dpi);
  cache_[key] = font;
  return font;
}

std::shared_ptr<FontHandle> FontManager::newFont(const std::string& name,
                                                 std::optional<double> points,
                                                 const std::optional<std::string>& charcodes,
                                                 std::optional<double> dpi) {
  std::string path = resources_.getFilePath(fontPath(name));
  auto handle = std::make_shared<FontHandle>();
  handle->path = path;
  handle->points = points;
  handle->charcodes = charcodes;
  handle->dpi = dpi;
  handle->uid = fontKey(path, points, charcodes, dpi);
  // A descriptor path loads a bitmap font; its glyphs are drawn already, nothing to preload.
  if (path.find(".fnt") != std::string::npos) {
    // ".fnt" may stand anywhere in the path. Bitmap fonts bypass `fontsByFile_`, so each `newFont`
    // call loads its own.
    handle->font = eng::Font::loadBitmap(diskPath(path));
    return handle;
  }
  handle->font = fontOfFile(diskPath(path));
  // Preloading needs a loaded font, a size and a character set together.
  if (handle->font && points && charcodes) handle->font->preload(*charcodes, *points, dpi);
  return handle;
}

std::shared_ptr<eng::Font> FontManager::fontOfFile(const std::string& diskPath) {
  // The first use of a file creates an empty weak entry, whose `lock` fails and leads to a load. A
  // failed load leaves it empty, so the next call tries again.
  std::weak_ptr<eng::Font>& known = fontsByFile_[diskPath];
  if (auto font = known.lock()) return font;
  auto font = eng::Font::load(diskPath);
  known = font;
  return font;
}

}  // namespace fl
