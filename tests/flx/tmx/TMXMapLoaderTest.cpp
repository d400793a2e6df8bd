/*
 * Feeds map texts to the loader and checks both what it builds and what it refuses. The helpers
 * make the input: base64 and deflateWith encode tile bytes, mapWithLayer wraps one data element in
 * a small map, and zeroLayer with mapOf makes maps whose cell counts sit on or past the loader's
 * limits. Tests of failing loads look for a TMXError and in most cases for a null map in the
 * loader afterwards, so that no partial or earlier map stays reachable. The last tests read one
 * varied map element by element and try the number parser on its own.
 */
#include "flx/tmx/TMXMapLoader.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using fl::TMXMapLoader;
using fl::TMXValue;

// Packs three bytes into 24 bits and cuts them into four 6-bit letters, padding the last group
// with =. The bytes 1, 0, 0, 0 become AQAAAA==: the first group is 1 << 16, whose second six bits
// are 16, the letter Q.
std::string base64(const std::vector<uint8_t>& bytes) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    for (int k = 3; k >= 0; --k)
      out += abc[(v >> (6 * k)) & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest) {
    // One or two bytes are left. bytes[i + 1] exists in the second case only; a missing byte
    // counts as zero bits.
    uint32_t v = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out += abc[(v >> 18) & 63];
    out += abc[(v >> 12) & 63];
    out += rest == 2 ? abc[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// windowBits 15: zlib header; 31: gzip header.
std::vector<uint8_t> deflateWith(const std::vector<uint8_t>& in, int windowBits) {
  z_stream zs{};
  deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives the worst-case size, so a single call with Z_FINISH can write the whole
  // stream and return Z_STREAM_END; the vector is then cut to the bytes produced.
  std::vector<uint8_t> out(deflateBound(&zs, in.size()) + 32);
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// The layer is declared as 4 x 2 whatever data holds. The loader neither pads nor cuts to that
// size, so a case with three gids reads back three.
std::string mapWithLayer(const std::string& data, const std::string& layerAttrs = "") {
  return R"(<?xml version="1.0"?><map version="1.0" orientation="orthogonal" width="4" height="2"
    tilewidth="32" tileheight="32"><layer name="L" width="4" height="2")" +
         layerAttrs + ">" + data + "</layer></map>";
}

std::vector<uint32_t> tilesOf(const std::string& text) {
  TMXMapLoader loader;
  return loader.loadString(text)->layers.at(0)->tiles;
}

// Four bytes to a gid, lowest first: 0, 1, 0, 0 is 256 and 0, 0, 1, 0 is 65536. The last gid has
// all 32 bits set, which a signed or narrower read would spoil.
const std::vector<uint8_t> kBytes = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0xff, 0xff, 0xff, 0xff};
const std::vector<uint32_t> kGids = {1, 256, 65536, 0xffffffffu};

TEST(TMXMapLoader, TileDataInEveryEncodingReadsTheSameGids) {
  // A payload of 6 bytes gives 6 / 4 = 1 gid. 2147483649 is 0x80000001, whose flip bit stays in
  // the gid. A tile element without a gid, or with one that is no number, still takes a cell, as
  // 0.
  struct Case {
    const char* what;
    std::string data;
    std::vector<uint32_t> gids;
  } cases[] = {
      {"base64 plain", R"(<data encoding="base64">  )" + base64(kBytes) + "\n </data>", kGids},
      {"base64 zlib",
       R"(<data encoding="base64" compression="zlib">)" + base64(deflateWith(kBytes, 15)) +
           "</data>",
       kGids},
      {"base64 gzip named zlib (header detected)",
       R"(<data encoding="base64" compression="zlib">)" + base64(deflateWith(kBytes, 31)) +
           "</data>",
       kGids},
      {"base64 gzip",
       R"(<data encoding="base64" compression="gzip">)" + base64(deflateWith(kBytes, 31)) +
           "</data>",
       kGids},
      {"6-byte payload: last 2 bytes ignored",
       R"(<data encoding="base64">)" + base64({7, 0, 0, 0, 9, 9}) + "</data>",
       {7}},
      {"csv over lines, trailing comma",
       "<data encoding=\"csv\">\n1,\n 2,\n\t3,\n</data>",
       {1, 2, 3}},
      {"csv without trailing comma", R"(<data encoding="csv">4,5</data>)", {4, 5}},
      {"csv flip bits kept",
       R"(<data encoding="csv">2147483649,3221225473</data>)",
       {0x80000001u, 0xC0000001u}},
      {"csv empty", R"(<data encoding="csv">  </data>)", {}},
      {"tile elements",
       R"(<data><tile gid="3"/><tile/><tile gid="x"/><tile gid="0x10"/></data>)",
       {3, 0, 0, 16}},
      {"no tile elements", "<data/>", {}},
      {"no data element", "", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tilesOf(mapWithLayer(c.data)), c.gids) << c.what;
}

TEST(TMXMapLoader, MalformedTextFailsTheLoad) {
  // The declared size is judged by itself: 100000 x 100000 is refused although the data has one
  // number, and 1e300 x 0 although its product is 0, so a check on the product alone is not
  // enough. 4294967296 is 2 to the power 32, one past the largest gid. The bytes 0x78, 0x9c, 0x63
  // start a zlib stream that then breaks off.
  struct Case {
    const char* what;
    std::string text;
    const char* message;  // null: any wording
  } cases[] = {
      {"unknown encoding", mapWithLayer(R"(<data encoding="xml">1</data>)"),
       "Not supported encoding!"},
      {"two commas", mapWithLayer(R"(<data encoding="csv">1,,2</data>)"), nullptr},
      {"csv word", mapWithLayer(R"(<data encoding="csv">1,two</data>)"), nullptr},
      {"csv fraction", mapWithLayer(R"(<data encoding="csv">1.5</data>)"), nullptr},
      {"csv beyond 32 bits", mapWithLayer(R"(<data encoding="csv">4294967296</data>)"), nullptr},
      {"bad base64", mapWithLayer(R"(<data encoding="base64">AQ*A</data>)"), nullptr},
      {"not deflated",
       mapWithLayer(R"(<data encoding="base64" compression="zlib">)" + base64(kBytes) + "</data>"),
       nullptr},
      {"truncated zlib",
       mapWithLayer(R"(<data encoding="base64" compression="zlib">)" + base64({0x78, 0x9c, 0x63}) +
                    "</data>"),
       nullptr},
      {"not XML", "map width=3", nullptr},
      {"unclosed", "<map><layer></map>", nullptr},
      {"root tileset", R"(<tileset firstgid="1"/>)", nullptr},
      {"declared size too large",
       R"(<map><layer width="100000" height="100000"><data encoding="csv">1</data></layer></map>)",
       "Tile layer is too large!"},
      {"a huge side beside an empty one", R"(<map><layer width="1e300" height="0"/></map>)",
       "Tile layer is too large!"},
      {"nesting deeper than the parser allows",
       std::string("<map>") +
           [] {
             // Equal numbers of opening and closing tags keep the text well formed, which leaves
             // depth as the reason to fail.
             std::string s;
             for (int i = 0; i < 200; ++i)
               s += "<g>";
             for (int i = 0; i < 200; ++i)
               s += "</g>";
             return s;
           }() +
           "</map>",
       nullptr},
  };
  for (const auto& c : cases) {
    TMXMapLoader loader;
    try {
      loader.loadString(c.text);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const fl::TMXError& e) {
      if (c.message) {
        EXPECT_STREQ(e.what(), c.message) << c.what;
      }
    }
    EXPECT_EQ(loader.map, nullptr) << c.what;
  }
}

// The message of the TMXError a load raises; "" when it loads.
std::string loadError(const std::string& text) {
  // Exceptions other than TMXError pass through, so a failed allocation is not taken for a refusal
  // by the loader.
  TMXMapLoader loader;
  try {
    loader.loadString(text);
  } catch (const fl::TMXError& e) {
    EXPECT_EQ(loader.map, nullptr);
    return e.what();
  }
  return "";
}

// A zlib layer of n zero cells: a few kilobytes of text however many cells it holds.
std::string zeroLayer(size_t cells, int side = 2048) {
  // Four bytes per cell. side sets the declared width and height alone, so the payload can hold
  // more or fewer cells than declared.
  std::vector<uint8_t> zeros(cells * 4);
  return "<layer width=\"" + std::to_string(side) + "\" height=\"" + std::to_string(side) +
         "\"><data encoding=\"base64\" compression=\"zlib\">" + base64(deflateWith(zeros, 15)) +
         "</data></layer>";
}

std::string mapOf(const std::string& layers) {
  return "<map width=\"2048\" height=\"2048\">" + layers + "</map>";
}

TEST(TMXMapLoader, InflatedDataStopsAtTheLayerLimit) {
  // The declared size passes, so the extra cell is noticed during inflation, as the message shows.
  // The limit is inclusive: a layer of exactly MAX_LAYER_TILES cells loads.
  EXPECT_EQ(loadError(mapOf(zeroLayer(TMXMapLoader::MAX_LAYER_TILES + 1))),
            "Compressed tile data does not inflate within the limits!");
  EXPECT_EQ(loadError(mapOf(zeroLayer(TMXMapLoader::MAX_LAYER_TILES))), "");
}

// Many small, highly compressed layers must not add up past what one map may take: the load
// fails with the reader's own error wherever the data lies.
TEST(TMXMapLoader, TheCellsOfAllLayersTogetherStopAtTheMapLimit) {
  const std::string full = zeroLayer(TMXMapLoader::MAX_LAYER_TILES);
  // Two full layers must fill the map exactly; otherwise a single further cell would not be the
  // first past the limit.
  static_assert(TMXMapLoader::MAX_MAP_TILES == 2 * TMXMapLoader::MAX_LAYER_TILES);
  TMXMapLoader loader;
  auto map = loader.loadString(mapOf(full + full));
  EXPECT_EQ(map->layers.at(1)->tiles.size(), TMXMapLoader::MAX_LAYER_TILES) << "at the limit";
  // The base64 and csv layers add one cell and declare no size, so the limit has to count the
  // cells read. AQAAAA== is the bytes 1, 0, 0, 0, which is gid 1.
  const std::pair<const char*, std::string> onePastTheLimit[] = {
      {"zlib", full},
      {"base64", R"(<layer><data encoding="base64">AQAAAA==</data></layer>)"},
      {"csv", R"(<layer><data encoding="csv">1</data></layer>)"},
  };
  for (const auto& [what, layer] : onePastTheLimit)
    EXPECT_EQ(loadError(mapOf(full + full + layer)), "Tile map has too many tiles!") << what;
}

TEST(TMXMapLoader, ATextWithoutAMapNeverAnswersWithTheMapReadBefore) {
  TMXMapLoader loader;
  // The same loader is used twice, since a fresh one has no earlier map to return by mistake.
  auto first = loader.loadString(mapWithLayer(""));
  ASSERT_TRUE(first);
  EXPECT_THROW(loader.loadString("<tileset/>"), fl::TMXError);
  EXPECT_EQ(loader.map, nullptr);
}

TEST(TMXMapLoader, ReadsMapTilesetsLayersGroupsAndPropertiesInFileOrder) {
  const char* text = R"(<map version="1.2" orientation="orthogonal" width="3" height="2"
      tilewidth="32" tileheight="16" renderorder="right-down">
    <properties><property name="music" value="cave"/><property name="music" value="sea"/>
      <property name="novalue"/><property value="noname"/></properties>
    <properties/>
    <tileset firstgid="1" name="ground" tilewidth="32" tileheight="16" spacing="2" margin="1">
      <image source="ground.png" width="256" height="96"/>
      <tile id="4"><properties><property name="solid" value="1"/></properties><animation/></tile>
      <tile id="7"/>
      <properties><property name="kind" value="terrain"/></properties>
    </tileset>
    <tileset firstgid="101" source="external.tsx"/>
    <layer name="A" width="3" height="2" opacity="0.5"><data encoding="csv">1,2,3,4,5,6</data>
      <properties><property name="visible" value="false"/></properties></layer>
    <imagelayer name="skipped"><image source="sky.png"/></imagelayer>
    <objectgroup name="O" color="#ff0000">
      <object name="Player" type="hero" x="32" y="48" width="32" height="32" gid="5">
        <properties><property name="playAnim" value="walkDown"/></properties></object>
      <object name="Zone" x="1" y="2" width="3" height="4" rotation="45"/>
      <properties><property name="z" value="9"/></properties>
    </objectgroup>
    <layer name="12" width="3" height="2" visible="0"><data encoding="csv">0,0,0,0,0,0</data></layer>
  </map>)";
  TMXMapLoader loader;
  auto map = loader.loadString(text);
  ASSERT_EQ(map, loader.map);
  EXPECT_EQ(map->attributes.value("version"), TMXValue(1.2));
  EXPECT_EQ(map->orientation(), TMXValue("orthogonal"));
  EXPECT_EQ(map->attributes.value("renderorder"), TMXValue("right-down"));
  EXPECT_EQ(map->tilewidth(), 32);
  EXPECT_EQ(map->tileheight(), 16);
  // A repeated name takes the last value, a property without a value or a name is dropped, and the
  // empty second properties element clears nothing, which leaves the one entry counted below.
  EXPECT_EQ(map->getProperty("music"), "sea");
  EXPECT_FALSE(map->getProperty("novalue"));
  EXPECT_EQ(map->properties.size(), 1u);

  ASSERT_EQ(map->tilesets.size(), 2u);
  auto ground = map->tilesets[0];
  EXPECT_EQ(ground->name(), TMXValue("ground"));
  EXPECT_EQ(ground->spacing(), 2);
  EXPECT_EQ(ground->margin(), 1);
  EXPECT_EQ(ground->imageSource(), "ground.png");
  EXPECT_EQ(ground->image.value("width"), TMXValue("256"));  // image attributes stay text
  EXPECT_EQ(ground->getProperty("kind"), "terrain");
  EXPECT_EQ(ground->tiles.size(), 2u);
  // Id 7 is gid 1 + 7 = 8. A tile element without properties still gets an entry, an empty one.
  EXPECT_TRUE(ground->tileAt(8) && ground->tileAt(8)->properties.empty());
  EXPECT_EQ(map->getTileProperty(5, "solid"), "1");
  // Cell (2, 2) is index (2 - 1) * 3 + 1 = 4 in the csv, the fifth number. Row 3 lies below a
  // layer two rows high, hence the null after it.
  EXPECT_EQ(map->layers[0]->getTileProperty(2, 2, "solid"), "1");  // gid 5
  EXPECT_EQ(map->layers[0]->getTileProperties(3, 3), nullptr);
  auto external = map->tilesets[1];
  // The source is not followed: its name is kept and the tileset stays without an image or a tile
  // size.
  EXPECT_EQ(external->attributes.value("source"), TMXValue("external.tsx"));
  EXPECT_EQ(external->imageSource(), "");
  EXPECT_EQ(external->tilewidth(), 0);

  // The imagelayer is skipped. The other three stay in file order in allLayers, and the typed
  // lists share the same objects.
  ASSERT_EQ(map->allLayers.size(), 3u);
  ASSERT_EQ(map->layers.size(), 2u);
  ASSERT_EQ(map->objectGroups.size(), 1u);
  EXPECT_EQ(std::get<std::shared_ptr<fl::TMXLayer>>(map->allLayers[0]), map->layers[0]);
  EXPECT_EQ(std::get<std::shared_ptr<fl::TMXObjectGroup>>(map->allLayers[1]), map->objectGroups[0]);
  EXPECT_EQ(std::get<std::shared_ptr<fl::TMXLayer>>(map->allLayers[2]), map->layers[1]);

  auto a = map->layers[0];
  EXPECT_EQ(a->opacity(), 0.5);
  // The attribute is absent here and reads as 1; the property of the same name is kept apart from
  // it.
  EXPECT_EQ(a->visible(), 1);
  EXPECT_EQ(a->getProperty("visible"), "false");
  EXPECT_EQ(a->tmxMap.lock(), map);
  EXPECT_EQ(map->layers[1]->visible(), 0);
  EXPECT_EQ(map->layers[1]->opacity(), 0);  // absent: 0
  // A name of digits is a number, found only as a number.
  EXPECT_EQ(map->layers[1]->name(), TMXValue(12.0));
  EXPECT_EQ(map->findLayerByName(TMXValue("12")), nullptr);
  EXPECT_EQ(map->findLayerByName(TMXValue(12.0)), map->layers[1]);
  EXPECT_EQ(map->findLayerByName(TMXValue("O")), nullptr);

  auto group = map->objectGroups[0];
  EXPECT_EQ(group->name(), TMXValue("O"));
  EXPECT_EQ(group->getProperty("z"), "9");
  ASSERT_EQ(group->objects.size(), 2u);
  auto player = group->objects[0];
  EXPECT_EQ(player->name(), TMXValue("Player"));
  EXPECT_EQ(player->type(), TMXValue("hero"));
  EXPECT_EQ(player->gid(), 5);
  EXPECT_EQ(player->getProperty("playAnim"), "walkDown");
  auto zone = group->objects[1];
  EXPECT_FALSE(zone->gid());
  EXPECT_EQ(zone->type(), TMXValue(""));
  EXPECT_EQ(zone->attributes.value("rotation"), TMXValue(45.0));
}

TEST(TMXValue, NumbersAreReadOnlyFromWholeNumericTexts) {
  struct Case {
    const char* text;
    // Empty means that the text is not a number. A sign, surrounding spaces and hexadecimal
    // integers are accepted; 1e and 0x lack digits, and inf, nan and the hexadecimal float 0x1p3
    // are refused although C's strtod would take them.
    std::optional<double> number;
  } cases[] = {{"12", 12},
               {" -3.5e2 ", -350},
               {"+.5", 0.5},
               {"0x1F", 31},
               {"-0x10", -16},
               {"5.", 5},
               {"", {}},
               {"1e", {}},
               {"0x", {}},
               {"abc", {}},
               {"1 2", {}},
               {"inf", {}},
               {"nan", {}},
               {"0x1p3", {}},
               {"#ff0000", {}},
               // Beyond the range of a double: infinite, not 0.
               {"1e400", std::numeric_limits<double>::infinity()},
               {"-1e400", -std::numeric_limits<double>::infinity()}};
  for (const auto& c : cases)
    EXPECT_EQ(fl::parseTMXNumber(c.text), c.number) << c.text;
}

}  // namespace
