/*
 * Checks the map model without the loader: maps, tilesets, layers and groups are built by hand and
 * then queried. Tile numbers, cells and the indexes that removals take and answer count from 1,
 * and a removal that finds nothing answers 0 or null. Lookups by gid depend on the firstgid of the
 * tilesets in the map, which the tileset helper sets before adding one.
 */
#include "flx/tmx/TMXMap.hpp"

#include <gtest/gtest.h>

#include "eng/core/Log.hpp"
#include "fl/lang/ProgrammingError.hpp"

namespace {

using fl::TMXLayer;
using fl::TMXMap;
using fl::TMXObject;
using fl::TMXObjectGroup;
using fl::TMXTileset;

std::shared_ptr<TMXTileset> tileset(const std::shared_ptr<TMXMap>& map, double firstgid) {
  auto t = std::make_shared<TMXTileset>(map);
  t->attributes.set("firstgid", firstgid);
  map->addTileset(t);
  return t;
}

TEST(TMXMap, FindTilesetByGidTakesTheLastWithFirstgidAtMostTheGid) {
  auto map = std::make_shared<TMXMap>();
  auto a = tileset(map, 1);
  auto b = tileset(map, 101);
  struct Case {
    // Gid 0 lies below the first tileset. 900 goes to the last one, since no later firstgid ends
    // its range.
    double gid;
    std::shared_ptr<TMXTileset> expected;
  } cases[] = {{0, nullptr}, {1, a}, {100, a}, {101, b}, {900, b}};
  for (const auto& c : cases)
    EXPECT_EQ(map->findTilesetByGid(c.gid), c.expected) << c.gid;
  EXPECT_EQ(b->getTileIndexByGid(103), 3);
}

TEST(TMXMap, TilePropertiesComeFromTheFirstTilesetWithAnEntry) {
  auto map = std::make_shared<TMXMap>();
  auto a = tileset(map, 1);
  auto b = tileset(map, 11);
  // Entries are keyed by tile number, gid - firstgid + 1: gid 12 is 12 - 11 + 1 = 2 in b. In a it
  // would be 12, which has no entry, so the search goes on.
  a->tiles[3].properties["k"] = "a";
  b->tiles[2].properties["k"] = "b";
  EXPECT_EQ(map->getTileProperty(3, "k"), "a");
  EXPECT_EQ(map->getTileProperty(12, "k"), "b");
  EXPECT_EQ(map->getTileProperty(12, "other"), std::nullopt);
  EXPECT_EQ(map->getTileProperties(4), nullptr);
}

TEST(TMXMap, RemovalsTakeElementsOutOfEveryListAndAnswerTheirIndex) {
  auto map = std::make_shared<TMXMap>();
  auto a = std::make_shared<TMXLayer>(map);
  auto o = std::make_shared<TMXObjectGroup>(map);
  auto b = std::make_shared<TMXLayer>(map);
  map->addLayer(a);
  map->addObjectGroup(o);
  map->addLayer(b);
  auto t = tileset(map, 1);

  // 2 is the place of b among the layers; in allLayers, with the group in between, it was third.
  EXPECT_EQ(map->removeLayer(b), 2);
  EXPECT_EQ(map->removeLayer(b), 0);
  EXPECT_EQ(map->allLayers.size(), 2u);
  EXPECT_EQ(map->removeObjectGroupAt(2), nullptr);
  EXPECT_EQ(map->removeObjectGroupAt(1), o);
  EXPECT_EQ(map->removeLayerAt(0), nullptr);
  EXPECT_EQ(map->removeLayerAt(1), a);
  EXPECT_TRUE(map->allLayers.empty());
  EXPECT_EQ(map->removeTilesetAt(2), nullptr);
  EXPECT_EQ(map->removeTileset(t), 1);
  EXPECT_TRUE(map->tilesets.empty());

  TMXObjectGroup group;
  auto obj = std::make_shared<TMXObject>();
  EXPECT_TRUE(group.addObject(obj));
  EXPECT_FALSE(group.addObject(obj));
  EXPECT_EQ(group.removeObject(obj), 1);
  EXPECT_EQ(group.removeObject(obj), 0);
}

TEST(TMXLayer, CellsAreAddressedFromOneInsideTheLayerOnly) {
  TMXLayer layer;
  layer.attributes.set("width", 3.0);
  layer.attributes.set("height", 2.0);
  layer.tiles = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(layer.getGid(1, 1), 1u);
  EXPECT_EQ(layer.getGid(3, 2), 6u);
  // One step past each side. (4, 1) would fall on index 3, a tile of the next row, so a check on
  // the index alone would let it through.
  for (auto [x, y] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 3}}) {
    EXPECT_EQ(layer.getGid(x, y), std::nullopt) << x << "," << y;
    try {
      layer.setGid(x, y, 9);
      ADD_FAILURE() << "set outside " << x << "," << y;
    } catch (const fl::ProgrammingError& e) {
      EXPECT_STREQ(e.what(), "index out of bounds!");
    }
  }
  EXPECT_EQ(layer.tiles, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
  // The top three bits are flags, stored and returned unchanged with the gid.
  layer.setGid(2, 2, 0xE0000001u);
  EXPECT_EQ(layer.getGid(2, 2), 0xE0000001u);
}

TEST(TMXMap, PrintDebugListsTheMapAttributes) {
  TMXMap map;
  map.attributes.set("width", 10.0);
  map.attributes.set("orientation", std::string("orthogonal"));
  // Capturing has to begin before the print. Attributes that were not set are printed as 0.
  eng::LogCapture log;
  map.printDebug();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "<TMXMap>", "version = 0", "orientation = orthogonal", "width = 10",
                             "height = 0", "tilewidth = 0", "tileheight = 0", "</TMXMap>"}));
}

}  // namespace
