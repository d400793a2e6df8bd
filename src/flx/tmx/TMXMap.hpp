#pragma once
// A tile map read from a TMX file: its attributes, tilesets, tile layers and object groups (each
// in file order, layers and groups also together in `allLayers`) and its properties. Holds data
// only: it draws nothing and loads no textures.
#include <array>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "flx/tmx/TMXLayer.hpp"
#include "flx/tmx/TMXObjectGroup.hpp"
#include "flx/tmx/TMXTileset.hpp"
#include "flx/tmx/TMXValue.hpp"

namespace fl {

// A tile layer or an object group, in the order of the map file.
using TMXMapLayer = std::variant<std::shared_ptr<TMXLayer>, std::shared_ptr<TMXObjectGroup>>;

class TMXMap {
 public:
  static constexpr std::array<const char*, 6> ATTRIBUTE_NAMES = {
      "version", "orientation", "width", "height", "tilewidth", "tileheight"};
  TMXMap();

  TMXValue orientation() const { return attributes.value("orientation"); }
  double width() const { return attributes.number("width"); }
  double height() const { return attributes.number("height"); }
  double tilewidth() const { return attributes.number("tilewidth"); }
  double tileheight() const { return attributes.number("tileheight"); }

  void addLayer(const std::shared_ptr<TMXLayer>& layer);
  void addObjectGroup(const std::shared_ptr<TMXObjectGroup>& group);
  void addTileset(const std::shared_ptr<TMXTileset>& tileset);
  // The 1-based index the element had in its list, or 0.
  int removeLayer(const std::shared_ptr<TMXLayer>& layer);
  int removeObjectGroup(const std::shared_ptr<TMXObjectGroup>& group);
  int removeTileset(const std::shared_ptr<TMXTileset>& tileset);
  // The removed element; none for an index outside 1..length.
  std::shared_ptr<TMXLayer> removeLayerAt(int index);
  std::shared_ptr<TMXObjectGroup> removeObjectGroupAt(int index);
  std::shared_ptr<TMXTileset> removeTilesetAt(int index);

  // The first tile layer whose name equals (by kind and value); object groups are not searched.
  std::shared_ptr<TMXLayer> findLayerByName(const TMXValue& name) const;
  // The last tileset in list order whose firstgid is at most gid.
  std::shared_ptr<TMXTileset> findTilesetByGid(double gid) const;

  std::optional<std::string> getProperty(const std::string& key) const {
    return findProperty(properties, key);
  }
  // The properties of the first tileset with a tile entry for the gid, or null.
  const TMXProperties* getTileProperties(double gid) const;
  std::optional<std::string> getTileProperty(double gid, const std::string& key) const;

  // "<TMXMap>", one "name = value" line per attribute name, "</TMXMap>".
  void printDebug() const;

  TMXAttributes attributes;
  std::vector<TMXMapLayer> allLayers;
  std::vector<std::shared_ptr<TMXLayer>> layers;
  std::vector<std::shared_ptr<TMXTileset>> tilesets;
  std::vector<std::shared_ptr<TMXObjectGroup>> objectGroups;
  TMXProperties properties;
};

}  // namespace fl
