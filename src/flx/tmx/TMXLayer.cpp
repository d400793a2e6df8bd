/*
 * Stores a tile layer's gids in one flat list and converts 1-based cells to entries of it. Reading
 * outside the layer or past the list gives nothing, while writing outside throws. Tile properties
 * are not kept here but looked up through the owning map by the cell's gid.
 */
#include "flx/tmx/TMXLayer.hpp"

#include "fl/lang/ProgrammingError.hpp"
#include "flx/tmx/TMXMap.hpp"

namespace fl {

TMXLayer::TMXLayer(std::weak_ptr<TMXMap> map) : tmxMap(std::move(map)) {
  attributes.set("type", std::string("tilelayer"));
  attributes.set("name", std::string());
  for (const char* n : {"x", "y", "width", "height", "opacity"})
    attributes.set(n, 0.0);
  attributes.set("visible", 1.0);
}

bool TMXLayer::checkBounds(int x, int y) const {
  return x >= 1 && x <= width() && y >= 1 && y <= height();
}

std::optional<uint32_t> TMXLayer::getGid(int x, int y) const {
  if (!checkBounds(x, y)) return std::nullopt;
  // With width 10, cell (3, 2) is entry 1 × 10 + 2 = 12. The factors are widened first so that the
  // product is not computed in int.
  size_t i = static_cast<size_t>(y - 1) * static_cast<size_t>(width()) + static_cast<size_t>(x - 1);
  if (i >= tiles.size()) return std::nullopt;
  return tiles[i];
}

void TMXLayer::setGid(int x, int y, uint32_t gid) {
  if (!checkBounds(x, y)) throw ProgrammingError("index out of bounds!");
  size_t i = static_cast<size_t>(y - 1) * static_cast<size_t>(width()) + static_cast<size_t>(x - 1);
  // A cell inside the layer but beyond a short tile list: the list grows with empty cells.
  if (i >= tiles.size()) tiles.resize(i + 1, 0);
  tiles[i] = gid;
}

const TMXProperties* TMXLayer::getTileProperties(int x, int y) const {
  auto gid = getGid(x, y);
  // The map is held only weakly, so a layer without a living map has no tile properties. The
  // returned pointer does not keep the map alive.
  auto map = tmxMap.lock();
  if (!gid || !map) return nullptr;
  return map->getTileProperties(*gid);
}

std::optional<std::string> TMXLayer::getTileProperty(int x, int y, const std::string& key) const {
  const TMXProperties* p = getTileProperties(x, y);
  return p ? findProperty(*p, key) : std::nullopt;
}

}  // namespace fl
