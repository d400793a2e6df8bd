/*
 * Keeps one registry for the program and builds decks in it from image and description files. A
 * load takes the parsed description from the cache or reads it, then fills a new deck with one
 * quad per frame and maps the frame names to deck indices. Lookups hand out the shared deck, so
 * sprites can keep it alive after its atlas is removed.
 */
#include "shell/atlas/AtlasRegistry.hpp"

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "eng/core/Garbage.hpp"
#include "eng/core/Log.hpp"
#include "eng/gfx/Texture.hpp"
#include "eng/io/Files.hpp"
#include "eng/io/Paths.hpp"
#include "shell/atlas/AtlasQuad.hpp"

namespace shell {

namespace {

// Equals the parser's own byte limit (1,048,576), so a description the file read accepts is not
// refused for its size later.
constexpr size_t kMaxDescriptionBytes = 1u << 20;

std::unique_ptr<AtlasRegistry>& registrySlot() {
  static std::unique_ptr<AtlasRegistry> registry = std::make_unique<AtlasRegistry>();
  return registry;
}

// The expansion-file copy of a file that is not in the package.
std::string withExpansionFallback(const std::string& path, bool useFallback) {
  // The result is still a path to pass to resourcePath. A description taken from the expansion
  // copy is also cached under that longer path, not the one the caller named.
  if (!useFallback || eng::fileExists(eng::resourcePath(path))) return path;
  return base::buildSettings().ANDROID_RESOURCES_PATH + path;
}

}  // namespace

std::string atlasImageFile(const std::string& imagePath) {
  const base::BuildSettings& build = base::buildSettings();
  const bool expansion = base::WLP::isAndroid() && build.ANDROID_BUILD_APK_EXPANSION_REQUIRED &&
                         !build.ANDROID_BUILD_TARGET_AMAZON;
  return eng::resourcePath(withExpansionFallback(imagePath, expansion));
}

AtlasRegistry& atlasRegistry() {
  return *registrySlot();
}

// Destroys the old registry, so references from atlasRegistry() and description pointers must not
// be kept across this call.
void resetAtlasRegistry() {
  registrySlot() = std::make_unique<AtlasRegistry>();
}

const AtlasData* AtlasRegistry::description(const std::string& path) {
  if (auto it = descriptions_.find(path); it != descriptions_.end()) return &it->second;
  auto text = eng::readFile(eng::resourcePath(path), kMaxDescriptionBytes);
  if (!text) return nullptr;
  auto data = readAtlasData(*text);
  if (!data) {
    eng::log("atlas description ", path, " does not read as a table of frames");
    return nullptr;
  }
  // Map entries do not move when others are added, so the returned pointer stays valid through
  // later loads.
  return &descriptions_.emplace(path, std::move(*data)).first->second;
}

const AtlasData* AtlasRegistry::cachedDescription(const std::string& path) const {
  auto it = descriptions_.find(path);
  return it == descriptions_.end() ? nullptr : &it->second;
}

void AtlasRegistry::load(const std::string& id, const std::string& imagePath,
                         const std::string& descriptionPath) {
  if (isLoaded(id)) return;
  bool android = base::WLP::isAndroid();
  const AtlasData* data = description(withExpansionFallback(descriptionPath, android));
  if (!data) return;

  // The atlas's own texture, made at each load; without one the frames keep their geometry
  // (layout and hit tests stand) and draw nothing.
  auto texture = eng::Texture::load(atlasImageFile(imagePath), {.deferDecode = true});
  if (texture)
    texture->setFilter(eng::Texture::Filter::Linear);
  else
    eng::log("atlas ", id, ": image ", imagePath, " did not load");

  Atlas atlas;
  atlas.deck = eng::IndexedQuadDeck::make();
  atlas.deck->setTexture(texture);
  atlas.deck->reserve(static_cast<int>(data->frames.size()));
  int index = 0;
  for (const AtlasFrame& frame : data->frames) {
    AtlasQuad quad = atlasQuad(frame);
    // The index is raised before use, so the first frame gets 1 and the last gets the frame count.
    atlas.deck->setQuad(++index, quad.corners, quad.uvs);
    atlas.frameIndex[frame.name] = index;  // a later frame of the same name takes it over
  }
  atlases_.emplace(id, std::move(atlas));
}

void AtlasRegistry::remove(const std::string& id) {
  auto it = atlases_.find(id);
  if (it == atlases_.end()) return;
  // Sprites may still share this deck, so dropping the atlas alone would leave the texture in use.
  // Loading the id again makes a new deck; sprites on the old one stay blank.
  it->second.deck->setTexture(nullptr);
  atlases_.erase(it);
  eng::collectGarbage();
}

std::optional<AtlasDeckFrame> AtlasRegistry::find(const std::string& frameName,
                                                  const std::string& id) const {
  auto atlas = atlases_.find(id);
  if (atlas == atlases_.end()) return std::nullopt;
  auto frame = atlas->second.frameIndex.find(frameName);
  if (frame == atlas->second.frameIndex.end()) return std::nullopt;
  return AtlasDeckFrame{atlas->second.deck, frame->second};
}

// Searches by deck identity. With frames A, B, A the map holds A as 3, so index 1 yields no name
// although the deck has that entry.
std::optional<std::string> AtlasRegistry::frameNameOf(const eng::Deck* deck, int index) const {
  for (const auto& [id, atlas] : atlases_) {
    if (atlas.deck.get() != deck) continue;
    for (const auto& [name, i] : atlas.frameIndex)
      if (i == index) return name;
  }
  return std::nullopt;
}

}  // namespace shell
