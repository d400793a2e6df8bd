#pragma once
// Reads TMX tile-map text into a TMXMap. The text is outside data: it is read only as data, with
// limits on size, nesting and tile counts, and anything malformed fails the load with a TMXError
// (a missing file with "File not found error!"); no map is returned then.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "flx/io/XmlElement.hpp"
#include "flx/tmx/TMXMap.hpp"

namespace fl {

class TMXError : public std::runtime_error {
 public:
  explicit TMXError(const std::string& what) : std::runtime_error(what) {}
};

class TMXMapLoader {
 public:
  static constexpr const char* ENCODING_CSV = "csv";
  static constexpr const char* ENCODING_BASE64 = "base64";
  // Most cells one tile layer may have (declared size and read data alike).
  static constexpr size_t MAX_LAYER_TILES = 1u << 22;
  // Most cells all tile layers of one map may hold together: many layers of the largest size
  // must not add up to more memory than a map can sensibly take.
  static constexpr size_t MAX_MAP_TILES = 1u << 23;
  static constexpr size_t MAX_TEXT_BYTES = 16u << 20;
  // Most bytes base64 and inflation may produce for one map, all layers together: the map's cells,
  // one more inflated layer (which the cell limit then refuses) and the base64 of a whole text.
  static constexpr size_t MAX_MAP_DECODED_BYTES =
      (MAX_MAP_TILES + MAX_LAYER_TILES) * 4 + MAX_TEXT_BYTES;

  TMXMapLoader();

  // The file's text through the resource manager's search paths.
  std::shared_ptr<TMXMap> loadFile(const std::string& filename);
  // The map of the text, which also becomes `map`.
  std::shared_ptr<TMXMap> loadString(const std::string& text);

  // The element readers: one per element kind and tile-data encoding.
  void parseNode(const XmlElement& node);
  void parseNodeMap(const XmlElement& node);
  void parseNodeTileset(TMXMap& map, const XmlElement& node);
  void parseNodeImage(TMXTileset& tileset, const XmlElement& node);
  void parseNodeTile(TMXTileset& tileset, const XmlElement& node);
  void parseNodeLayer(TMXMap& map, const XmlElement& node);
  void parseNodeData(TMXLayer& layer, const XmlElement& node);
  void parseNodeDataForPlane(TMXLayer& layer, const XmlElement& node);
  void parseNodeDataForCsv(TMXLayer& layer, const XmlElement& node);
  void parseNodeDataForBase64(TMXLayer& layer, const XmlElement& node);
  void parseNodeObjectGroup(TMXMap& map, const XmlElement& node);
  void parseNodeObject(TMXObjectGroup& group, const XmlElement& node);
  void parseNodeAttributes(TMXAttributes& target, const XmlElement& node);
  void parseNodeProperties(TMXProperties& target, const XmlElement& node);

  // The map read last (none before a successful load).
  std::shared_ptr<TMXMap> map;

 private:
  using ChildReader = void (TMXMapLoader::*)(TMXMap&, const XmlElement&);
  // The readers of a map's children, by tag.
  std::map<std::string, ChildReader> nodeParserNames;
  // One cell into the layer, within the layer's and the map's limits.
  void addTile(TMXLayer& layer, uint32_t gid);
  // Counts decoded bytes against the map's budget.
  void spendDecoded(size_t bytes);

  std::shared_ptr<TMXMap> reading_;
  size_t mapTiles_ = 0;      // cells read into the map so far
  size_t decodedBytes_ = 0;  // bytes base64 and inflation made for the map so far
};

}  // namespace fl
