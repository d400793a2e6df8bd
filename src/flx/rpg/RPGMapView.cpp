/*
 * Connects a tile map to its character sprites. Loading caches the player and the two special
 * layers, and each frame moves the sprites before centring the camera on the player. Sprites ask
 * the view whether a target area is free before they step, and read the cached event layer when a
 * step ends. Object queries go through one list gathered afresh from the object layers, so they
 * see the layers' current content.
 */
#include "flx/rpg/RPGMapView.hpp"

#include "fl/core/Make.hpp"

namespace fl {

void RPGMapView::loadMap(const std::shared_ptr<TMXMap>& map) {
  // The base loading comes first because the finders below read the loaded map and its object
  // layers.
  TMXMapView::loadMap(map);
  focusObject = findPlayerObject();
  collisionLayer = findCollisionLayer();
  eventLayer = findEventLayer();
  scrollCameraToFocusObject();
}

void RPGMapView::onEnterFrame() {
  // The loop runs over a collected copy that shares ownership, so the sprites in it stay alive
  // until the loop ends.
  for (const auto& sprite : sprites())
    sprite->onEnterFrame();
  scrollCameraToFocusObject();
}

std::shared_ptr<RPGSprite> RPGMapView::findPlayerObject() const {
  // Gives null when there is no such object or it is not an RPGSprite; the camera then stays where
  // it is.
  return std::dynamic_pointer_cast<RPGSprite>(findObjectByName(TMXValue("Player")));
}

std::shared_ptr<TMXLayer> RPGMapView::findCollisionLayer() const {
  return tmxMap ? tmxMap->findLayerByName(TMXValue("Collision")) : nullptr;
}

std::shared_ptr<TMXLayer> RPGMapView::findEventLayer() const {
  return tmxMap ? tmxMap->findLayerByName(TMXValue("Event")) : nullptr;
}

void RPGMapView::scrollCameraToFocusObject() {
  if (cameraToFocusObjectEnabled && focusObject)
    scrollCameraToCenter(focusObject->loc().x, focusObject->loc().y);
}

bool RPGMapView::collisionWith(const RPGSprite* object, int x, int y, int w, int h) const {
  return collisionWithMap(x, y, w, h) || collisionWithObjects(object, x, y, w, h);
}

bool RPGMapView::collisionWithMap(int x, int y, int w, int h) const {
  if (!collisionLayer) return false;
  // The area is half-open: x = 3, w = 2 reads columns 3 and 4. Cells without a gid count as 0, so
  // they do not block.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (collisionLayer->getGid(i, j).value_or(0) > 0) return true;
  return false;
}

bool RPGMapView::collisionWithObjects(const RPGSprite* target, int x, int y, int w, int h) const {
  // The target is skipped by identity, since a sprite wider or taller than one cell would
  // otherwise block its own step.
  for (const auto& sprite : sprites())
    if (sprite.get() != target && sprite->isCollisionByMapPosition(x, y, w, h)) return true;
  return false;
}

std::shared_ptr<RPGSprite> RPGMapView::findObjectByMapPosition(int x, int y) const {
  auto found = findObjectsByMapPosition(x, y);
  return found.empty() ? nullptr : found.front();
}

std::vector<std::shared_ptr<RPGSprite>> RPGMapView::findObjectsByMapPosition(int x, int y) const {
  std::vector<std::shared_ptr<RPGSprite>> found;
  for (const auto& sprite : sprites())
    if (sprite->isCollisionByMapPosition(x, y)) found.push_back(sprite);
  return found;
}

std::vector<std::shared_ptr<RPGSprite>> RPGMapView::sprites() const {
  std::vector<std::shared_ptr<RPGSprite>> out;
  for (const auto& layer : objectLayers)
    for (const auto& object : layer->objects)
      if (auto sprite = std::dynamic_pointer_cast<RPGSprite>(object)) out.push_back(sprite);
  return out;
}

std::shared_ptr<TMXObjectSprite> RPGMapView::createDisplayObject(
    const std::shared_ptr<TMXObject>& object) {
  auto tileset = tmxMap->findTilesetByGid(object->gid().value_or(0));
  loadTexture(tileset);
  // The sprite's init looks for exactly a shared_ptr<RPGMapView> under "mapView", so the pointer
  // is cast before it goes into the params.
  auto me = std::static_pointer_cast<RPGMapView>(shared_from_this());
  auto sprite = make<RPGSprite>(Params{{"texture", tileset->texture}, {"mapView", me}});
  sprite->mapObject = object;
  sprite->mapType = object->type();
  placeObjectSprite(*sprite, *object, *tileset);
  if (auto type = object->getProperty("moveType")) sprite->setMoveType(*type);
  applyObjectProperties(*sprite, *object);
  return sprite;
}

}  // namespace fl
