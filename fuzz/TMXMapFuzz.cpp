// Any text either fails the load with TMXError or reads into a map whose layers hold no more
// tiles than the reader allows; animation lists in object properties read or fail likewise.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "eng/core/Log.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/ResourceManager.hpp"
#include "flx/tmx/SheetAnimsText.hpp"
#include "flx/tmx/TMXMapLoader.hpp"

// The reader's file access is not fuzzed: stand-ins keep the framework out of this build.
namespace fl {
ResourceManager& resourceManager() {
  static ResourceManager resources;
  return resources;
}
std::string ResourceManager::getFilePath(const std::string&,
                                         const std::optional<std::string>&) const {
  throw ProgrammingError("File not found error!");
}
std::string ResourceManager::readFile(const std::string& name) const {
  return getFilePath(name);
}
std::string diskPath(const std::string& resolved) {
  return resolved;
}
}  // namespace fl

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::LogCapture quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  fl::TMXMapLoader loader;
  try {
    auto map = loader.loadString(text);
    if (!map || map != loader.map) std::abort();
    for (const auto& layer : map->layers) {
      if (layer->tiles.size() > fl::TMXMapLoader::MAX_LAYER_TILES) std::abort();
      layer->getGid(1, 1);
      map->getTileProperties(layer->tiles.empty() ? 0 : layer->tiles.back());
    }
    // The view reads the objects' animation lists as data too.
    for (const auto& group : map->objectGroups) {
      for (const auto& object : group->objects) {
        if (auto anims = object->getProperty("sheetAnims")) {
          try {
            for (const auto& spec : fl::parseSheetAnims(*anims))
              if (spec.indexes.empty() && spec.sec < 0) std::abort();
          } catch (const fl::TMXError&) {
          }
        }
      }
    }
  } catch (const fl::TMXError&) {
    if (loader.map) std::abort();
  }
  return 0;
}
