#pragma once
// A tile layer of a tile map: its attributes, its properties and its global tile ids row by row
// from the top-left cell (cell (x, y) from 1 is entry (y − 1) × width + x). Gids are stored whole,
// flip bits included; 0 is an empty cell.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "flx/tmx/TMXValue.hpp"

namespace fl {

class TMXMap;

class TMXLayer {
 public:
  explicit TMXLayer(std::weak_ptr<TMXMap> map = {});

  TMXValue name() const { return attributes.value("name"); }
  double width() const { return attributes.number("width"); }
  double height() const { return attributes.number("height"); }
  double opacity() const { return attributes.number("opacity"); }
  // 1 unless the file says otherwise (a text value counts as shown).
  double visible() const { return attributes.number("visible", 1); }

  bool checkBounds(int x, int y) const;
  // None outside the layer or beyond the tile list.
  std::optional<uint32_t> getGid(int x, int y) const;
  // Raises "index out of bounds!" outside the layer and changes nothing.
  void setGid(int x, int y, uint32_t gid);
  std::optional<std::string> getProperty(const std::string& key) const {
    return findProperty(properties, key);
  }
  // The map's tile properties of the cell's gid; none outside the layer.
  const TMXProperties* getTileProperties(int x, int y) const;
  std::optional<std::string> getTileProperty(int x, int y, const std::string& key) const;

  std::weak_ptr<TMXMap> tmxMap;
  TMXAttributes attributes;
  TMXProperties properties;
  std::vector<uint32_t> tiles;
};

}  // namespace fl
