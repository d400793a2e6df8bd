/*
 * Loads textures and shares them through a cache of weak pointers keyed by resolved path, so the
 * cache alone keeps no texture alive. Both request and remove go through resolve, which makes
 * different spellings that resolve to one name meet in one entry. A failed request still returns a
 * texture object, one that draws nothing.
 */
#include "fl/manager/TextureManager.hpp"

#include <optional>

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "eng/core/Log.hpp"
#include "fl/manager/ResourceManager.hpp"

namespace fl {
namespace {

// What an image that cannot be loaded gives: a texture object that draws nothing.
std::shared_ptr<eng::Texture> drawsNothing() {
  auto texture = std::make_shared<eng::Texture>(0, 0, std::vector<uint8_t>{}, false);
  texture->release();
  return texture;
}

}  // namespace

std::optional<std::string> TextureManager::resolve(const std::string& path) const {
  const base::BuildSettings& build = base::buildSettings();
  std::optional<std::string> fallback;
  // Here the fallback path is returned untested when the search fails, so resolve gives a name
  // even for a missing file and the failure shows only on loading.
  if (base::WLP::isAndroid() && build.ANDROID_BUILD_APK_EXPANSION_REQUIRED &&
      !build.ANDROID_BUILD_TARGET_AMAZON) {
    fallback = build.ANDROID_RESOURCES_PATH + path;
  }
  return resources_.findFilePath(path, fallback);
}

std::shared_ptr<eng::Texture> TextureManager::request(const std::string& path, bool is16bit,
                                                      bool force32bit) {
  const std::optional<std::string> found = resolve(path);
  if (!found) {
    eng::log("Texture: cannot load ", path, ": not found, or not a regular file");
    auto none = drawsNothing();
    // Not cached, so a later request searches again.
    none->setPath(path);
    return none;
  }
  const std::string& resolved = *found;
  auto it = cache_.find(resolved);
  if (it != cache_.end()) {
    // A live texture is returned as it was loaded; the two bit-depth arguments matter only for a
    // fresh load.
    if (auto cached = it->second.lock()) return cached;
  }
  eng::Texture::LoadOptions options;
  options.deferDecode = true;
  // force32bit overrides both the argument and the global setting.
  if ((is16bit || ask(settings_.isForce16bit)) && !force32bit) {
    options.quantize16 = true;
    options.premultiply = true;
  }
  auto texture = eng::Texture::load(diskPath(resolved), options);
  if (!texture) texture = drawsNothing();
  if (!ask(settings_.isAndroidSlowDevice)) texture->setFilter(eng::Texture::Filter::Linear);
  texture->setPath(resolved);
  // Also replaces an expired entry. An empty texture from a failed load is cached too, and shared
  // for as long as someone holds it.
  cache_[resolved] = texture;
  return texture;
}

void TextureManager::remove(const std::string& path) {
  const auto found = resolve(path);
  auto it = found ? cache_.find(*found) : cache_.end();
  if (it == cache_.end()) return;
  if (auto texture = it->second.lock()) {
    // Released even while others hold it: they keep the object, and the next request for the path
    // loads a new one.
    texture->release();
    texture->setPath({});
  }
  cache_.erase(it);
}

size_t TextureManager::liveCount() const {
  size_t n = 0;
  for (const auto& [path, weak] : cache_)
    n += weak.expired() ? 0 : 1;
  return n;
}

}  // namespace fl
