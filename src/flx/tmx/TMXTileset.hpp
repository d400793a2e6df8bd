#pragma once
// A tileset of a tile map: its attributes, its image's attributes (as text), the tiles the file
// lists (by tile id + 1) with their properties, and its own properties. The view hangs the image's
// texture on it once loaded.
#include <cstdint>
#include <map>
#include <memory>

#include "eng/gfx/Texture.hpp"
#include "flx/tmx/TMXValue.hpp"

namespace fl {

class TMXMap;

struct TMXTile {
  TMXProperties properties;
};

class TMXTileset {
 public:
  explicit TMXTileset(std::weak_ptr<TMXMap> map = {});

  TMXValue name() const { return attributes.value("name"); }
  double firstgid() const { return attributes.number("firstgid"); }
  double tilewidth() const { return attributes.number("tilewidth"); }
  double tileheight() const { return attributes.number("tileheight"); }
  double spacing() const { return attributes.number("spacing"); }
  double margin() const { return attributes.number("margin"); }
  std::string imageSource() const { return tmxValueText(image.value("source")); }

  // gid − firstgid + 1: the tile's number within the tileset, from 1.
  double getTileIndexByGid(double gid) const { return gid - firstgid() + 1; }
  // The tile entry at a 1-based index, or null.
  const TMXTile* tileAt(int64_t index) const;
  std::optional<std::string> getProperty(const std::string& key) const {
    return findProperty(properties, key);
  }

  std::weak_ptr<TMXMap> tmxMap;
  TMXAttributes attributes;
  TMXAttributes image;
  std::map<int64_t, TMXTile> tiles;
  TMXProperties properties;
  std::shared_ptr<eng::Texture> texture;
};

}  // namespace fl
