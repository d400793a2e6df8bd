#pragma once
// Loads fonts by short name or path and keeps them for the rest of the run, keyed by path, size,
// character set and dpi.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "eng/gfx/Font.hpp"

namespace fl {

class ResourceManager;

// A loaded font with the request it answers. `font` is null when the engine could not read the
// file (such a font is cached like any other and draws nothing).
struct FontHandle {
  std::shared_ptr<eng::Font> font;
  std::string path;
  std::optional<double> points;
  std::optional<std::string> charcodes;
  std::optional<double> dpi;
  std::string uid;  // the cache key
};

class FontManager {
 public:
  explicit FontManager(ResourceManager& resources) : resources_(resources) {}

  // The file of a short name ("VeraMono" -> "fonts/VeraMono.ttf"); any other name is a path.
  static std::string fontPath(const std::string& name);
  // Path, points, character set and dpi as texts (absent ones empty), joined by "$".
  static std::string fontKey(const std::string& path, std::optional<double> points,
                             const std::optional<std::string>& charcodes,
                             std::optional<double> dpi);

  // The cached font of that request, loaded on a miss. Raises "File not found error!".
  std::shared_ptr<FontHandle> request(const std::string& name,
                                      std::optional<double> points = std::nullopt,
                                      const std::optional<std::string>& charcodes = std::nullopt,
                                      std::optional<double> dpi = std::nullopt);
  // Loads without the cache (a file already open shares its faces); glyphs are rendered in advance
  // when points and charcodes are given.
  std::shared_ptr<FontHandle> newFont(const std::string& name,
                                      std::optional<double> points = std::nullopt,
                                      const std::optional<std::string>& charcodes = std::nullopt,
                                      std::optional<double> dpi = std::nullopt);
  size_t cachedCount() const { return cache_.size(); }

 private:
  // The font of a TrueType file, shared by every request of it (any size or character set), so
  // a face is opened once per size and no glyph painted twice.
  std::shared_ptr<eng::Font> fontOfFile(const std::string& diskPath);

  ResourceManager& resources_;
  std::map<std::string, std::shared_ptr<FontHandle>> cache_;
  std::map<std::string, std::weak_ptr<eng::Font>> fontsByFile_;
};

}  // namespace fl
