/*
 * Builds the display side of a TMXMap and keeps it in step with later cell changes. loadMap walks
 * the map's `allLayers` and makes a display layer for each shown tile layer and each object group,
 * then gives them one camera; setScene adds the layers that exist when it is called, so it belongs
 * after loadMap. A tile layer gets one grid renderer per tileset, in which cells of other tilesets
 * are 0, and all these grids draw on one cell budget per map. Textures are loaded on first use and
 * kept in the tileset, so layers share them.
 */
#include "flx/tmx/TMXMapView.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "fl/core/FlContext.hpp"
#include "fl/core/Make.hpp"
#include "fl/manager/TextureManager.hpp"
#include "flx/tmx/SheetAnimsText.hpp"
#include "flx/tmx/TMXMapLoader.hpp"

namespace fl {
namespace {

// An image path from a map file names a file below the resource directory: no absolute path and
// no ".." step.
void checkImagePath(const std::string& source) {
  // Absolute means a leading slash or backslash, or a colon as second character, as in "C:/a.png".
  bool absolute = !source.empty() && (source[0] == '/' || source[0] == '\\' ||
                                      (source.size() > 1 && source[1] == ':'));
  bool up = false;
  size_t start = 0;
  while (start <= source.size()) {
    size_t end = source.find_first_of("/\\", start);
    if (end == std::string::npos) end = source.size();
    // Whole steps are compared, split at both kinds of slash: "a/../b.png" is refused, "a..b.png"
    // is not.
    if (source.compare(start, end - start, "..") == 0) up = true;
    start = end + 1;
  }
  if (absolute || up) throw TMXError("Tileset image path leaves the map folder: " + source);
}

bool shown(const TMXLayer& layer) {
  if (layer.visible() == 0) return false;
  // The layer's own property can hide it as well as the attribute. Only the exact text "false"
  // does so; a missing property leaves the layer shown.
  return layer.getProperty("visible") != "false";
}

// The cell value a renderer of `tileset` shows for the gid: 0 for other tilesets' gids and for
// numbers beyond the tileset.
int cellValue(const TMXMap& map, const TMXTileset& tileset, uint32_t gid, int count) {
  // Tilesets are compared by address, so a tileset of equal content is still another one.
  if (gid == 0 || map.findTilesetByGid(gid).get() != &tileset) return 0;
  double n = tileset.getTileIndexByGid(gid);
  // Tile numbers start at 1: in a tileset of 20 tiles 20 is kept and 21 becomes 0. The range test
  // also comes before the cast to int.
  return n >= 1 && n <= count ? static_cast<int>(n) : 0;
}

}  // namespace

TilesetGrid tilesetGrid(const TMXTileset& tileset) {
  if (!tileset.texture) return {};
  double tw = tileset.tilewidth(), th = tileset.tileheight(), spacing = tileset.spacing();
  // Written as negations so that NaN is refused along with zero and negative sizes, before the
  // divisions below.
  if (!(tw > 0) || !(th > 0)) return {};
  // Only whole tiles count: without spacing, a texture 100 pixels wide with tiles of 32 has 3
  // columns.
  double cols = std::floor((tileset.texture->width() + spacing) / tw);
  double rows = std::floor((tileset.texture->height() + spacing) / th);
  if (!(cols >= 0) || !(rows >= 0)) return {};
  // Compared as doubles, before count() multiplies the two numbers as int.
  if (cols * rows > TileGrid::MAX_CELLS) throw TMXError("Tileset has too many tiles!");
  return {static_cast<int>(cols), static_cast<int>(rows)};
}

TMXMapView::TMXMapView(std::string resourceDirectory)
    : resourceDirectory(std::move(resourceDirectory)) {}

void TMXMapView::loadMap(const std::shared_ptr<TMXMap>& map) {
  // Every renderer is a grid of the map's size.
  if (!withinTileLimit(map->width(), map->height(), TileGrid::MAX_CELLS))
    throw TMXError("Map is too large!");
  // Nothing was changed before the size check, so a map refused there leaves the view as it was.
  tmxMap = map;
  rendererCells_ = 0;
  createCamera();
  createDisplayMapLayers();
  for (auto& layer : mapLayers)
    layer->setCamera(camera);
}

void TMXMapView::setScene(const std::shared_ptr<Scene>& s) {
  scene = s;
  if (!s) return;
  // Layers made by a later loadMap are not added by themselves; setScene has to be called again
  // for them.
  for (auto& layer : mapLayers)
    s->addChild(layer);
}

eng::Vec2 TMXMapView::getViewSize() const {
  if (!tmxMap) return {0, 0};
  return {tmxMap->width() * tmxMap->tilewidth(), tmxMap->height() * tmxMap->tileheight()};
}

std::optional<eng::Vec2> TMXMapView::layerViewSize() const {
  // The first shown tile layer's (any display layer's when none is shown: all show the
  // application's view).
  const auto& sized = !layers.empty() ? layers : mapLayers;
  // No value, rather than a zero size, tells scrollCamera that there is nothing to clamp with.
  if (sized.empty()) return std::nullopt;
  return eng::Vec2{sized.front()->getViewWidth(), sized.front()->getViewHeight()};
}

void TMXMapView::scrollCamera(double x, double y) {
  // Without any display layer the point is taken unclamped.
  eng::Vec2 view = layerViewSize().value_or(eng::Vec2{});
  if (layerViewSize()) {
    eng::Vec2 size = getViewSize();
    // With a map 1000 wide and a view of 400, x = 700 becomes 600. The upper bound is applied
    // last, so it wins when the map is smaller than the view: a width of 300 gives -100.
    x = std::min(std::max(x, 0.0), size.x - view.x);
    y = std::min(std::max(y, 0.0), size.y - view.y);
  }
  // Stores the clamped corner, while the camera gets the centre: corner 600 with a view of 400
  // puts it at 800.
  cameraPoint_ = {x, y};
  // A layer shows its camera's location at the centre of the screen.
  if (camera) camera->setLoc(x + view.x / 2, y + view.y / 2, 0);
}

void TMXMapView::scrollCameraToCenter(double x, double y) {
  eng::Vec2 view = layerViewSize().value_or(eng::Vec2{});
  // The corner is still clamped, so a point near the edge does not end up centred: x = 100 with a
  // view of 400 asks for -100 and gets 0.
  scrollCamera(x - view.x / 2, y - view.y / 2);
}

std::shared_ptr<TMXDisplayLayer> TMXMapView::findLayerByName(const TMXValue& name) const {
  // Searches the shown tile layers only; a hidden layer has no display layer to find. The first
  // match in map order wins.
  for (const auto& layer : layers)
    if (layer->mapLayer->name() == name) return layer;
  return nullptr;
}

std::shared_ptr<TMXObjectSprite> TMXMapView::findObjectByName(const TMXValue& name) const {
  // Finds only objects that got a sprite, so one without a usable gid is not found even if its
  // name matches.
  for (const auto& layer : objectLayers)
    for (const auto& object : layer->objects)
      if (object->mapObject->name() == name) return object;
  return nullptr;
}

std::vector<std::shared_ptr<TMXObjectSprite>> TMXMapView::findObjectsByName(
    const TMXValue& name) const {
  std::vector<std::shared_ptr<TMXObjectSprite>> found;
  for (const auto& layer : objectLayers)
    for (const auto& object : layer->objects)
      if (object->mapObject->name() == name) found.push_back(object);
  return found;
}

std::shared_ptr<MapSprite> TMXMapView::findLayerRendererByTileset(
    const std::shared_ptr<TMXDisplayLayer>& layer,
    const std::shared_ptr<TMXTileset>& tileset) const {
  if (!layer) return nullptr;
  for (const auto& r : layer->tilesetRenderers)
    if (r.tileset == tileset) return r.sprite;
  return nullptr;
}

void TMXMapView::updateGid(const TMXValue& layerName, int x, int y, uint32_t gid) {
  if (auto layer = findLayerByName(layerName)) updateGid(layer, x, y, gid);
}

void TMXMapView::updateGid(const std::shared_ptr<TMXDisplayLayer>& layer, int x, int y,
                           uint32_t gid) {
  if (!layer || !layer->mapLayer || !tmxMap) return;
  // Comes first so that a cell outside the layer raises before any renderer is touched.
  layer->mapLayer->setGid(x, y, gid);
  auto tileset = tmxMap->findTilesetByGid(gid);
  // All renderers of the layer get the cell, not just the one of the new tileset: the others are
  // set to 0, which removes the tile shown there before.
  for (auto& r : layer->tilesetRenderers) {
    // Not checked against the tile count: a number beyond the tileset draws nothing.
    double n = gid == 0 || r.tileset != tileset ? 0 : tileset->getTileIndexByGid(gid);
    r.sprite->setTile(x, y, n >= 1 && n <= INT32_MAX ? static_cast<int>(n) : 0);
  }
  // A renderer made here reads the whole layer from the map data, where the new gid already
  // stands, so it needs no setTile of its own.
  if (tileset && !findLayerRendererByTileset(layer, tileset)) {
    loadTexture(tileset);
    if (tileset->texture) createDisplayLayerRenderer(*layer, tileset);
  }
}

void TMXMapView::loadTexture(const std::shared_ptr<TMXTileset>& tileset) {
  // The stored texture marks the tileset as loaded, which makes repeated calls from several layers
  // and objects cheap.
  if (!tileset || tileset->texture) return;
  std::string source = tileset->imageSource();
  // Must precede the request, so that a refused path never reaches the texture manager.
  checkImagePath(source);
  tileset->texture = textureManager().request(resourceDirectory + source);
}

void TMXMapView::createCamera() {
  camera = eng::Camera::make();
}

void TMXMapView::createDisplayMapLayers() {
  mapLayers.clear();
  layers.clear();
  objectLayers.clear();
  for (const auto& entry : tmxMap->allLayers) {
    if (auto* tile = std::get_if<std::shared_ptr<TMXLayer>>(&entry)) {
      // A hidden tile layer gets no display layer at all. Object groups do not go through this
      // test.
      if (!shown(**tile)) continue;
      auto layer = createDisplayLayer(*tile);
      mapLayers.push_back(layer);
      // The same layer object stands in both lists: `mapLayers` keeps the order of the whole map,
      // `layers` and `objectLayers` split it by kind.
      layers.push_back(layer);
    } else {
      auto layer = createDisplayObjectLayer(std::get<std::shared_ptr<TMXObjectGroup>>(entry));
      mapLayers.push_back(layer);
      objectLayers.push_back(layer);
    }
  }
}

std::shared_ptr<TMXDisplayLayer> TMXMapView::createDisplayLayer(
    const std::shared_ptr<TMXLayer>& mapLayer) {
  auto layer = make<TMXDisplayLayer>();
  layer->mapLayer = mapLayer;
  for (const auto& tileset : createDisplayTilesets(*mapLayer))
    if (tileset->texture) createDisplayLayerRenderer(*layer, tileset);
  return layer;
}

std::vector<std::shared_ptr<TMXTileset>> TMXMapView::createDisplayTilesets(const TMXLayer& layer) {
  std::vector<std::shared_ptr<TMXTileset>> found;
  std::set<const TMXTileset*> seen;
  std::vector<TMXValue> names;
  for (uint32_t gid : layer.tiles) {
    auto tileset = tmxMap->findTilesetByGid(gid);
    // The insert succeeds once per tileset, so the name comparison and loading below do not run
    // again for each cell.
    if (!tileset || !seen.insert(tileset.get()).second) continue;
    TMXValue name = tileset->name();
    // Of several tilesets with one name, the one met first in the cells is kept.
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    names.push_back(name);
    loadTexture(tileset);
    found.push_back(tileset);
  }
  return found;
}

std::shared_ptr<MapSprite> TMXMapView::createDisplayLayerRenderer(
    TMXDisplayLayer& displayLayer, const std::shared_ptr<TMXTileset>& tileset) {
  // Within MAX_CELLS: loadMap checked the map's size.
  const auto cells =
      static_cast<size_t>(std::max(tmxMap->width(), 0.0) * std::max(tmxMap->height(), 0.0));
  // Each renderer costs the whole map's cells, however few it fills: at 10,000 cells, 838 fit into
  // 2^23 and the next is refused. The budget is charged only at the end, once the renderer exists.
  if (cells > MAX_RENDERER_CELLS - rendererCells_) throw TMXError("Map needs too many tile grids!");
  TilesetGrid grid = tilesetGrid(*tileset);
  auto sprite = make<MapSprite>(Params{{"texture", tileset->texture}});
  sprite->setLayer(std::static_pointer_cast<Layer>(displayLayer.self()));
  sprite->setMapSize(static_cast<int>(tmxMap->width()), static_cast<int>(tmxMap->height()),
                     tileset->tilewidth(), tileset->tileheight());
  sprite->setMapSheets(tileset->tilewidth(), tileset->tileheight(), grid.columns, grid.rows,
                       tileset->spacing(), tileset->margin());
  const TMXLayer& layer = *displayLayer.mapLayer;
  int w = static_cast<int>(layer.width()), h = static_cast<int>(layer.height());
  // One buffer serves all rows. The max keeps a negative width from turning into a huge unsigned
  // size.
  std::vector<int> row(static_cast<size_t>(std::max(w, 0)));
  for (int y = 1; y <= h; ++y) {
    for (int x = 1; x <= w; ++x) {
      // Cells are stored row by row while x and y start at 1: with w = 10, x = 3 and y = 2 read
      // index 12.
      size_t i = static_cast<size_t>(y - 1) * w + (x - 1);
      // The data may be shorter than the declared size; the cells it lacks count as empty.
      uint32_t gid = i < layer.tiles.size() ? layer.tiles[i] : 0;
      row[x - 1] = cellValue(*tmxMap, *tileset, gid, grid.count());
    }
    sprite->setRow(y, row);
  }
  // From here on updateGid and findLayerRendererByTileset can see the renderer.
  displayLayer.tilesetRenderers.push_back({tileset, sprite});
  rendererCells_ += cells;
  return sprite;
}

std::shared_ptr<TMXDisplayLayer> TMXMapView::createDisplayObjectLayer(
    const std::shared_ptr<TMXObjectGroup>& group) {
  auto layer = make<TMXDisplayLayer>();
  for (const auto& object : group->objects) {
    auto gid = object->gid();
    // Objects without a tile get no sprite. createDisplayObject relies on this test, as it uses
    // the tileset it finds without checking for null.
    if (!gid || *gid <= 0 || !tmxMap->findTilesetByGid(*gid)) continue;
    auto sprite = createDisplayObject(object);
    sprite->setLayer(layer);
    layer->objects.push_back(sprite);
  }
  return layer;
}

std::shared_ptr<TMXObjectSprite> TMXMapView::createDisplayObject(
    const std::shared_ptr<TMXObject>& object) {
  auto tileset = tmxMap->findTilesetByGid(object->gid().value_or(0));
  loadTexture(tileset);
  auto sprite = make<TMXObjectSprite>(Params{{"texture", tileset->texture}});
  sprite->mapObject = object;
  placeObjectSprite(*sprite, *object, *tileset);
  if (auto anims = object->getProperty("sheetAnims"))
    sprite->setSheetAnims(parseSheetAnims(*anims));
  // Runs after the sheet animations are set, so that "playAnim" can name one of them.
  applyObjectProperties(*sprite, *object);
  return sprite;
}

void TMXMapView::placeObjectSprite(TMXObjectSprite& sprite, const TMXObject& object,
                                   const TMXTileset& tileset) const {
  TilesetGrid grid = tilesetGrid(tileset);
  sprite.setTiledSheets(tileset.tilewidth(), tileset.tileheight(), grid.columns, grid.rows);
  sprite.setLeft(object.x());
  // The object's y is its bottom edge: y = 96 and a height of 32 give a top of 64. The height is
  // read after setTiledSheets has set up the frames.
  sprite.setTop(object.y() - sprite.getHeight());
  double frame = tileset.getTileIndexByGid(object.gid().value_or(0));
  // Checked only against the range of int, not against the tile count as cellValue does.
  sprite.setIndex(frame >= 1 && frame <= INT32_MAX ? static_cast<int>(frame) : 0);
}

void TMXMapView::applyObjectProperties(TMXObjectSprite& sprite, const TMXObject& object) {
  if (auto anim = object.getProperty("playAnim")) sprite.playAnim(*anim);
  // Without the property the sprite's visibility is left as it is; any text other than "false"
  // shows it.
  if (auto visible = object.getProperty("visible")) sprite.setVisible(*visible != "false");
}

}  // namespace fl
