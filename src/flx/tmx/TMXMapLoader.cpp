/*
 * Turns TMX text into a TMXMap by walking a parsed XML tree. loadString clears the state of the
 * load before, parses the text and hands the root to parseNode; parseNodeMap then fills
 * `reading_`, sending child elements in document order to the reader registered for their tag.
 * Cells of all three tile-data forms go through addTile and decoded bytes through spendDecoded,
 * whose counters run across all layers of one load. The result moves to `map` only after the whole
 * walk succeeded, so a failed load leaves `map` empty.
 */
#include "flx/tmx/TMXMapLoader.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <new>

#include "eng/core/Log.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/manager/ResourceManager.hpp"
#include "flx/io/Base64.hpp"
#include "flx/io/Inflate.hpp"

namespace fl {
namespace {

// A decimal whole number from 0 to 2^32 − 1.
std::optional<uint32_t> parseGidField(std::string_view s) {
  // 4294967295 has ten digits, so longer fields are refused unread, even ones padded with zeros.
  // Ten digits also cannot overflow the 64-bit sum.
  if (s.empty() || s.size() > 10) return std::nullopt;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  // Ten digits can still be too large: 4294967296 passes the length check and stops here.
  if (v > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  return static_cast<uint32_t>(v);
}

}  // namespace

void TMXMapLoader::addTile(TMXLayer& layer, uint32_t gid) {
  // Both limits are tested before anything changes, so a refused cell is neither counted nor
  // stored.
  if (layer.tiles.size() >= MAX_LAYER_TILES) throw TMXError("Tile layer has too many tiles!");
  if (mapTiles_ >= MAX_MAP_TILES) throw TMXError("Tile map has too many tiles!");
  ++mapTiles_;
  layer.tiles.push_back(gid);
}

void TMXMapLoader::spendDecoded(size_t bytes) {
  // Written as a subtraction because `decodedBytes_` never passes the limit, so the difference
  // cannot wrap, while a sum with a huge `bytes` could.
  if (bytes > MAX_MAP_DECODED_BYTES - decodedBytes_)
    throw TMXError("Tile map data decodes to too many bytes!");
  decodedBytes_ += bytes;
}

TMXMapLoader::TMXMapLoader() {
  nodeParserNames = {{"tileset", &TMXMapLoader::parseNodeTileset},
                     {"layer", &TMXMapLoader::parseNodeLayer},
                     {"objectgroup", &TMXMapLoader::parseNodeObjectGroup}};
}

std::shared_ptr<TMXMap> TMXMapLoader::loadFile(const std::string& filename) {
  std::string path = resourceManager().getFilePath(filename);
  std::error_code ec;
  // Looked up before reading so that an oversized file is not pulled into memory. A failed size
  // query is no error here; readFile deals with the file then.
  auto size = std::filesystem::file_size(diskPath(path), ec);
  if (!ec && size > MAX_TEXT_BYTES) throw TMXError("Tile map file is too large: " + path);
  return loadString(resourceManager().readFile(filename));
}

std::shared_ptr<TMXMap> TMXMapLoader::loadString(const std::string& text) {
  // Each text stands alone: one without a map never answers with an earlier text's map.
  map.reset();
  reading_.reset();
  // The limits are per map, so both counters restart with each text.
  mapTiles_ = 0;
  decodedBytes_ = 0;
  try {
    // The text limit is given again because loadString can be called directly, without the file
    // size check.
    XmlElement root = parseXml(text, {MAX_TEXT_BYTES, 1u << 20});
    parseNode(root);
  } catch (const XmlError& e) {
    reading_.reset();
    throw TMXError(e.what());
  } catch (const std::bad_alloc&) {
    // Within the limits this should not happen; a device short of memory still gets the
    // reader's error, never an exception no caller of a map load expects.
    reading_.reset();
    throw TMXError("Tile map does not fit in memory!");
  } catch (...) {
    reading_.reset();
    throw;
  }
  // parseNode ignores a root with another tag, which leaves `reading_` empty.
  if (!reading_) throw TMXError("No map in the text!");
  map = std::move(reading_);
  return map;
}

void TMXMapLoader::parseNode(const XmlElement& node) {
  if (node.tag == "map") parseNodeMap(node);
}

void TMXMapLoader::parseNodeMap(const XmlElement& node) {
  eng::logLine("parseNodeMap");
  auto tmxMap = std::make_shared<TMXMap>();
  // Must be set before the children are read: their readers pass `reading_` to the constructors of
  // tilesets, layers and groups.
  reading_ = tmxMap;  // the back link of the map's tilesets, layers and groups
  parseNodeAttributes(tmxMap->attributes, node);
  parseNodeProperties(tmxMap->properties, node);
  for (const auto& child : node.children) {
    // Tags without an entry are skipped. "properties" is one of them, having been read just above.
    auto it = nodeParserNames.find(child.tag);
    if (it != nodeParserNames.end()) (this->*(it->second))(*tmxMap, child);
  }
}

void TMXMapLoader::parseNodeTileset(TMXMap& tmxMap, const XmlElement& node) {
  auto tileset = std::make_shared<TMXTileset>(reading_);
  tmxMap.addTileset(tileset);
  parseNodeAttributes(tileset->attributes, node);
  for (const XmlElement* image : node.childrenNamed("image"))
    parseNodeImage(*tileset, *image);
  for (const XmlElement* tile : node.childrenNamed("tile"))
    parseNodeTile(*tileset, *tile);
  parseNodeProperties(tileset->properties, node);
}

void TMXMapLoader::parseNodeImage(TMXTileset& tileset, const XmlElement& node) {
  // Image values stay plain text, without the toTMXValue conversion other attributes get.
  for (const auto& [name, value] : node.attributes)
    tileset.image.set(name, value);
}

void TMXMapLoader::parseNodeTile(TMXTileset& tileset, const XmlElement& node) {
  const std::string* idText = node.attribute("id");
  auto id = idText ? parseTMXNumber(*idText) : std::nullopt;
  // The bound keeps the id exact as a double and within int64_t for the cast below. Infinity fails
  // the bound, and NaN fails the comparison with its floor.
  if (!id || *id != std::floor(*id) || std::abs(*id) > 1e15) throw TMXError("Tile without an id!");
  // Tiles are keyed one above the id in the file: id 0 is stored under 1.
  TMXTile& tile = tileset.tiles[static_cast<int64_t>(*id) + 1];
  parseNodeProperties(tile.properties, node);
}

void TMXMapLoader::parseNodeLayer(TMXMap& tmxMap, const XmlElement& node) {
  auto layer = std::make_shared<TMXLayer>(reading_);
  tmxMap.addLayer(layer);
  // Comes before the size check, which needs the width and height read here.
  parseNodeAttributes(layer->attributes, node);
  // A declared size beyond the limit would make every reader of the grid loop over it.
  if (!withinTileLimit(layer->width(), layer->height(), MAX_LAYER_TILES))
    throw TMXError("Tile layer is too large!");
  if (const XmlElement* data = node.child("data")) parseNodeData(*layer, *data);
  parseNodeProperties(layer->properties, node);
}

void TMXMapLoader::parseNodeData(TMXLayer& layer, const XmlElement& node) {
  const std::string* encoding = node.attribute("encoding");
  if (!encoding) {
    parseNodeDataForPlane(layer, node);
  } else if (*encoding == ENCODING_CSV) {
    parseNodeDataForCsv(layer, node);
  } else if (*encoding == ENCODING_BASE64) {
    parseNodeDataForBase64(layer, node);
  } else {
    throw TMXError("Not supported encoding!");
  }
}

void TMXMapLoader::parseNodeDataForPlane(TMXLayer& layer, const XmlElement& node) {
  for (const XmlElement* tile : node.childrenNamed("tile")) {
    const std::string* text = tile->attribute("gid");
    auto gid = text ? parseTMXNumber(*text) : std::nullopt;
    if (!gid) {
      // A missing or unreadable gid still takes up a cell. Skipping it would shift all later cells
      // of the layer.
      addTile(layer, 0);
      continue;
    }
    // Tested before the cast, since converting a double outside the target's range is undefined.
    if (*gid < 0 || *gid > std::numeric_limits<uint32_t>::max() || *gid != std::floor(*gid))
      throw TMXError("Tile gid is not a whole number from 0 to 2^32-1!");
    addTile(layer, static_cast<uint32_t>(*gid));
  }
}

void TMXMapLoader::parseNodeDataForCsv(TMXLayer& layer, const XmlElement& node) {
  std::string_view text = node.text;
  // Blank text means no cells; without this return it would fail as a bad empty field.
  if (trimTMXSpace(text).empty()) return;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string_view field = trimTMXSpace(text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    bool last = comma == std::string_view::npos;
    // "1,2," gives two cells, while the empty field in "1,,2" reaches parseGidField and fails the
    // load.
    if (last && field.empty() && start > 0) return;  // after the final comma
    auto gid = parseGidField(field);
    if (!gid) throw TMXError("Bad csv tile data!");
    addTile(layer, *gid);
    if (last) return;
    start = comma + 1;
  }
}

void TMXMapLoader::parseNodeDataForBase64(TMXLayer& layer, const XmlElement& node) {
  // A base64 text decodes to at most three bytes for every four characters.
  spendDecoded(node.text.size() / 4 * 3 + 3);
  // The budget was charged before this call allocates, by the upper bound: 10 characters count as
  // 10 / 4 * 3 + 3 = 9 bytes.
  auto bytes = decodeBase64(node.text);
  if (!bytes) throw TMXError("Bad base64 tile data!");
  // Only the presence of the attribute counts; its value is not passed to inflateAuto.
  if (node.attribute("compression")) {
    // Inflated within what the layer and the map may still take, so a small file of highly
    // compressed layers cannot grow without bound.
    const size_t room = std::min(MAX_LAYER_TILES * 4, MAX_MAP_DECODED_BYTES - decodedBytes_);
    // Compressed data is charged twice, once as base64 and once inflated, so `room` is already
    // reduced by the first charge.
    bytes = inflateAuto(*bytes, room);
    if (!bytes) throw TMXError("Compressed tile data does not inflate within the limits!");
    spendDecoded(bytes->size());
  }
  // addTile checks the same limits, but testing the total first avoids reserving memory for a
  // layer that will be refused.
  if (bytes->size() / 4 > MAX_LAYER_TILES) throw TMXError("Tile layer has too many tiles!");
  if (bytes->size() / 4 > MAX_MAP_TILES - mapTiles_) throw TMXError("Tile map has too many tiles!");
  layer.tiles.reserve(layer.tiles.size() + bytes->size() / 4);
  // Each cell is four bytes, lowest first, whatever the machine's byte order: 1, 2, 0, 0 is 1 + 2
  // * 256 = 513. One to three bytes left at the end are ignored, so 10 bytes give two cells.
  for (size_t i = 0; i + 4 <= bytes->size(); i += 4) {
    const uint8_t* b = bytes->data() + i;
    addTile(layer, static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                       static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
  }
}

void TMXMapLoader::parseNodeObjectGroup(TMXMap& tmxMap, const XmlElement& node) {
  auto group = std::make_shared<TMXObjectGroup>(reading_);
  tmxMap.addObjectGroup(group);
  parseNodeAttributes(group->attributes, node);
  for (const XmlElement* object : node.childrenNamed("object"))
    parseNodeObject(*group, *object);
  parseNodeProperties(group->properties, node);
}

void TMXMapLoader::parseNodeObject(TMXObjectGroup& group, const XmlElement& node) {
  auto object = std::make_shared<TMXObject>();
  parseNodeAttributes(object->attributes, node);
  parseNodeProperties(object->properties, node);
  group.addObject(object);
}

void TMXMapLoader::parseNodeAttributes(TMXAttributes& target, const XmlElement& node) {
  for (const auto& [name, value] : node.attributes)
    target.set(name, toTMXValue(value));
}

void TMXMapLoader::parseNodeProperties(TMXProperties& target, const XmlElement& node) {
  for (const XmlElement* properties : node.childrenNamed("properties")) {
    for (const XmlElement* property : properties->childrenNamed("property")) {
      const std::string* name = property->attribute("name");
      if (!name) continue;
      if (const std::string* value = property->attribute("value")) {
        // A later property of the same name replaces the earlier one, also across several
        // "properties" elements.
        target[*name] = *value;
      } else {
        target.erase(*name);  // no value leaves none under the name
      }
    }
  }
}

}  // namespace fl
