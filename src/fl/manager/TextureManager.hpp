#pragma once
// Loads and shares textures by resolved path. The cache holds them weakly: a texture nothing else
// refers to is gone, and the next request loads the file again.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "eng/gfx/Texture.hpp"

namespace fl {

class ResourceManager;

// What the shell answers about texture loading (the shell sits above the framework and sets these;
// unset, both answer false).
struct TextureSettings {
  std::function<bool()> isForce16bit;
  std::function<bool()> isAndroidSlowDevice;
};

class TextureManager {
 public:
  explicit TextureManager(ResourceManager& resources) : resources_(resources) {}

  void setSettings(TextureSettings settings) { settings_ = std::move(settings); }

  // The texture of the file; a cached one is returned whatever the flags. A file that is missing,
  // no regular file or no image gives a texture that draws nothing (logged): a player can reach
  // every request, an image deleted while the game runs included.
  std::shared_ptr<eng::Texture> request(const std::string& path, bool is16bit = false,
                                        bool force32bit = false);
  // Releases the cached texture of that file at once (whoever holds it) and drops its entry.
  void remove(const std::string& path);
  // Textures alive in the cache.
  size_t liveCount() const;

 private:
  // The resolved path (with the expansion-file default on Android builds that need it); nothing
  // when it resolves to no file.
  std::optional<std::string> resolve(const std::string& path) const;
  bool ask(const std::function<bool()>& q) const { return q && q(); }

  ResourceManager& resources_;
  TextureSettings settings_;
  std::map<std::string, std::weak_ptr<eng::Texture>> cache_;
};

}  // namespace fl
