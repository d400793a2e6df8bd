/*
 * Fills a new tileset's attributes with defaults and looks up listed tiles without inserting; a
 * returned pointer stays valid only while its map entry exists.
 */
#include "flx/tmx/TMXTileset.hpp"

namespace fl {

TMXTileset::TMXTileset(std::weak_ptr<TMXMap> map) : tmxMap(std::move(map)) {
  attributes.set("name", std::string());
  for (const char* n : {"firstgid", "tilewidth", "tileheight", "spacing", "margin"})
    attributes.set(n, 0.0);
  image.set("source", std::string());
  image.set("width", 0.0);
  image.set("height", 0.0);
}

const TMXTile* TMXTileset::tileAt(int64_t index) const {
  auto it = tiles.find(index);
  return it == tiles.end() ? nullptr : &it->second;
}

}  // namespace fl
