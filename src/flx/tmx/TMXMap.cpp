/*
 * Holds a map's tilesets, tile layers and object groups, and resolves global tile ids against the
 * tilesets. Layers and groups are kept twice: in a list of their own kind and in allLayers, which
 * records the order in which both kinds were added. The add and remove methods update both lists
 * together, so changing one list directly would leave them out of step. Positions taken and
 * returned by the remove methods count from 1.
 */
#include "flx/tmx/TMXMap.hpp"

#include <algorithm>
#include <cmath>

#include "eng/core/Log.hpp"

namespace fl {
namespace {

template <typename T>
int removeFrom(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
  // Items match by pointer identity, not by content. The index is taken before the erase: the
  // first item gives 1, and 0 means not found.
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return 0;
  int index = static_cast<int>(it - list.begin()) + 1;
  list.erase(it);
  return index;
}

template <typename T>
std::shared_ptr<T> removeAt(std::vector<std::shared_ptr<T>>& list, int index) {
  if (index < 1 || index > static_cast<int>(list.size())) return nullptr;
  // The item is copied out before the erase, so it survives for the caller even if the list held
  // the last reference.
  auto item = list[index - 1];
  list.erase(list.begin() + (index - 1));
  return item;
}

template <typename T>
void removeFromAll(std::vector<TMXMapLayer>& all, const std::shared_ptr<T>& item) {
  std::erase_if(all, [&](const TMXMapLayer& entry) {
    // An entry holding the other kind of layer gives a null pointer here and is kept.
    auto* p = std::get_if<std::shared_ptr<T>>(&entry);
    return p && *p == item;
  });
}

}  // namespace

TMXMap::TMXMap() {
  attributes.set("version", 0.0);
  attributes.set("orientation", std::string());
  for (const char* n : {"width", "height", "tilewidth", "tileheight"})
    attributes.set(n, 0.0);
}

void TMXMap::addLayer(const std::shared_ptr<TMXLayer>& layer) {
  allLayers.emplace_back(layer);
  layers.push_back(layer);
}

void TMXMap::addObjectGroup(const std::shared_ptr<TMXObjectGroup>& group) {
  allLayers.emplace_back(group);
  objectGroups.push_back(group);
}

void TMXMap::addTileset(const std::shared_ptr<TMXTileset>& tileset) {
  tilesets.push_back(tileset);
}

int TMXMap::removeLayer(const std::shared_ptr<TMXLayer>& layer) {
  removeFromAll(allLayers, layer);
  return removeFrom(layers, layer);
}

int TMXMap::removeObjectGroup(const std::shared_ptr<TMXObjectGroup>& group) {
  removeFromAll(allLayers, group);
  return removeFrom(objectGroups, group);
}

int TMXMap::removeTileset(const std::shared_ptr<TMXTileset>& tileset) {
  return removeFrom(tilesets, tileset);
}

std::shared_ptr<TMXLayer> TMXMap::removeLayerAt(int index) {
  auto layer = removeAt(layers, index);
  // An index out of range removed nothing, so allLayers must stay unchanged too.
  if (layer) removeFromAll(allLayers, layer);
  return layer;
}

std::shared_ptr<TMXObjectGroup> TMXMap::removeObjectGroupAt(int index) {
  auto group = removeAt(objectGroups, index);
  if (group) removeFromAll(allLayers, group);
  return group;
}

std::shared_ptr<TMXTileset> TMXMap::removeTilesetAt(int index) {
  return removeAt(tilesets, index);
}

std::shared_ptr<TMXLayer> TMXMap::findLayerByName(const TMXValue& name) const {
  for (const auto& layer : layers)
    if (layer->name() == name) return layer;
  return nullptr;
}

std::shared_ptr<TMXTileset> TMXMap::findTilesetByGid(double gid) const {
  std::shared_ptr<TMXTileset> found;
  // The last match wins, which relies on tilesets being in ascending firstgid order. With first
  // gids 1 and 101, gid 150 passes both tests and gets the second; a gid below every firstgid gets
  // null.
  for (const auto& tileset : tilesets)
    if (tileset->firstgid() <= gid) found = tileset;
  return found;
}

const TMXProperties* TMXMap::getTileProperties(double gid) const {
  for (const auto& tileset : tilesets) {
    // The tile's number within the tileset, from 1: gid 105 with firstgid 101 gives 5.
    double index = gid - tileset->firstgid() + 1;
    // Fractions, NaN and infinities are skipped before the cast to int64_t. The limit lies just
    // under 2^53, up to which a double holds every whole number exactly.
    if (index != std::floor(index) || std::abs(index) > 9e15) continue;
    // A tileset without an entry for this number passes the search on to the next one. The result
    // points into the tile itself, so it is valid only while that tile exists.
    if (const TMXTile* tile = tileset->tileAt(static_cast<int64_t>(index)))
      return &tile->properties;
  }
  return nullptr;
}

std::optional<std::string> TMXMap::getTileProperty(double gid, const std::string& key) const {
  const TMXProperties* p = getTileProperties(gid);
  return p ? findProperty(*p, key) : std::nullopt;
}

void TMXMap::printDebug() const {
  eng::logLine("<TMXMap>");
  for (const char* name : ATTRIBUTE_NAMES) {
    // An attribute that is not set is still printed, with nothing after the equals sign.
    const TMXValue* v = attributes.find(name);
    eng::logLine(std::string(name) + " = " + (v ? tmxValueText(*v) : std::string()));
  }
  eng::logLine("</TMXMap>");
}

}  // namespace fl
