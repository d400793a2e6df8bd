#pragma once
// Shows a TMXMap through framework layers: one per shown tile layer (one MapSprite per tileset the
// layer uses) and one per object group (a sprite sheet per tile object), all sharing one camera
// that scrolls within the map. Map pixels are the layers' world coordinates.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/gfx/Camera.hpp"
#include "fl/display/Scene.hpp"
#include "fl/event/EventDispatcher.hpp"
#include "flx/tmx/TMXDisplayLayer.hpp"
#include "flx/tmx/TMXMap.hpp"

namespace fl {

class TMXMapView : public EventDispatcher, public std::enable_shared_from_this<TMXMapView> {
 public:
  // Every (layer, tileset) renderer is a grid of the map's size: the cells of all of them together
  // stay within this, however many layers and tilesets a map file names.
  static constexpr size_t MAX_RENDERER_CELLS = 1u << 23;

  // Put in front of every tileset image path as it stands (end it with "/" when not empty).
  explicit TMXMapView(std::string resourceDirectory = "");

  // Keeps the map, creates the camera and the display layers, and gives every layer the camera.
  // Raises "File not found error!" for a missing tileset image and TMXError for bad map data.
  virtual void loadMap(const std::shared_ptr<TMXMap>& map);
  // Adds every display layer to the scene in map order.
  void setScene(const std::shared_ptr<Scene>& scene);
  // The map's size in pixels; (0, 0) without a map.
  eng::Vec2 getViewSize() const;

  // Places the camera so the view's top-left corner is at the point, clamped into the map.
  void scrollCamera(double x, double y);
  // The same with the point at the centre of the view.
  void scrollCameraToCenter(double x, double y);
  // The top-left corner the camera was last placed at.
  eng::Vec2 cameraPoint() const { return cameraPoint_; }

  std::shared_ptr<TMXDisplayLayer> findLayerByName(const TMXValue& name) const;
  std::shared_ptr<TMXObjectSprite> findObjectByName(const TMXValue& name) const;
  std::vector<std::shared_ptr<TMXObjectSprite>> findObjectsByName(const TMXValue& name) const;
  std::shared_ptr<MapSprite> findLayerRendererByTileset(
      const std::shared_ptr<TMXDisplayLayer>& layer,
      const std::shared_ptr<TMXTileset>& tileset) const;

  // Sets the cell's gid in the map layer and every renderer (a new renderer when the gid's
  // tileset has none yet). Raises "index out of bounds!" outside the layer; an unknown name does
  // nothing.
  void updateGid(const std::shared_ptr<TMXDisplayLayer>& layer, int x, int y, uint32_t gid);
  void updateGid(const TMXValue& layerName, int x, int y, uint32_t gid);
  // Loads the tileset's image once (resourceDirectory + image source).
  void loadTexture(const std::shared_ptr<TMXTileset>& tileset);

  std::string resourceDirectory;
  std::shared_ptr<TMXMap> tmxMap;
  std::shared_ptr<eng::Camera> camera;
  std::vector<std::shared_ptr<TMXDisplayLayer>> mapLayers;
  std::vector<std::shared_ptr<TMXDisplayLayer>> layers;
  std::vector<std::shared_ptr<TMXDisplayLayer>> objectLayers;
  std::weak_ptr<Scene> scene;

 protected:
  virtual void createCamera();
  virtual void createDisplayMapLayers();
  virtual std::shared_ptr<TMXDisplayLayer> createDisplayLayer(
      const std::shared_ptr<TMXLayer>& layer);
  // The tilesets the layer's gids belong to, once per tileset name, textures loaded.
  virtual std::vector<std::shared_ptr<TMXTileset>> createDisplayTilesets(const TMXLayer& layer);
  virtual std::shared_ptr<MapSprite> createDisplayLayerRenderer(
      TMXDisplayLayer& displayLayer, const std::shared_ptr<TMXTileset>& tileset);
  virtual std::shared_ptr<TMXDisplayLayer> createDisplayObjectLayer(
      const std::shared_ptr<TMXObjectGroup>& group);
  // The sprite of a tile object; a subclass makes its own kind here.
  virtual std::shared_ptr<TMXObjectSprite> createDisplayObject(
      const std::shared_ptr<TMXObject>& object);

  // Places a new object sprite of the object's tileset (texture, frames, corner, frame index).
  void placeObjectSprite(TMXObjectSprite& sprite, const TMXObject& object,
                         const TMXTileset& tileset) const;
  // Applies the object's "playAnim" and "visible" properties.
  static void applyObjectProperties(TMXObjectSprite& sprite, const TMXObject& object);

 private:
  // The view size in world units that scrolling clamps with; none without display layers.
  std::optional<eng::Vec2> layerViewSize() const;

  eng::Vec2 cameraPoint_;
  size_t rendererCells_ = 0;  // cells of the renderers made for the current map
};

// Columns and rows of a tileset's texture: floor((size + spacing) / tile size) each way.
struct TilesetGrid {
  int columns = 0, rows = 0;
  int count() const { return columns * rows; }
};
TilesetGrid tilesetGrid(const TMXTileset& tileset);

}  // namespace fl
