#pragma once
// Loaded atlases by id (each a deck over its own texture, one entry per frame, and the frame-name
// map) and the parsed descriptions by path, which outlive their atlases for the whole run.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "eng/gfx/IndexedQuadDeck.hpp"
#include "shell/atlas/AtlasData.hpp"

namespace shell {

// A frame of a loaded atlas: its shared deck and 1-based index.
struct AtlasDeckFrame {
  std::shared_ptr<eng::IndexedQuadDeck> deck;
  int index = 0;
};

class AtlasRegistry {
 public:
  // Loads the atlas under `id` from the image and description (paths under the resource
  // directory). Nothing happens when `id` is loaded; a missing or unreadable description leaves
  // it unloaded (and uncached, so a later load reads it again).
  void load(const std::string& id, const std::string& imagePath,
            const std::string& descriptionPath);
  // Detaches the texture from the deck (sprites of the atlas draw nothing from then on), drops
  // the atlas and forces a full collection. Nothing happens for an id that is not loaded.
  void remove(const std::string& id);
  bool isLoaded(const std::string& id) const { return atlases_.count(id) != 0; }
  // None when the atlas is not loaded or has no frame of that exact name.
  std::optional<AtlasDeckFrame> find(const std::string& frameName, const std::string& id) const;
  // The name of the frame a deck entry shows, when the deck is a loaded atlas's (for tools that
  // report what is on screen).
  std::optional<std::string> frameNameOf(const eng::Deck* deck, int index) const;
  // The parsed description of a path read earlier, if any.
  const AtlasData* cachedDescription(const std::string& path) const;

 private:
  struct Atlas {
    std::shared_ptr<eng::IndexedQuadDeck> deck;
    std::unordered_map<std::string, int> frameIndex;
  };
  const AtlasData* description(const std::string& path);

  std::map<std::string, Atlas> atlases_;
  std::map<std::string, AtlasData> descriptions_;
};

AtlasRegistry& atlasRegistry();
// The file an atlas's image (a path under the resource directory) is read from.
std::string atlasImageFile(const std::string& imagePath);
// A fresh registry and description cache (the state before the first load).
void resetAtlasRegistry();

}  // namespace shell
