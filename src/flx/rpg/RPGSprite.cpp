/*
 * Moves a character over the map in whole-cell steps spread over several frames. moveMapLoc turns
 * the sprite, asks the view about the next cell and, if it is free, sets a frame count and a
 * per-frame offset; moveStep then applies that offset until the count reaches 0. A positive count
 * is what marks the sprite as moving, and it blocks new steps and turns meanwhile. Positions live
 * in world units, and cell numbers are derived from them on demand.
 */
#include "flx/rpg/RPGSprite.hpp"

#include <algorithm>
#include <cmath>

#include "fl/lang/ProgrammingError.hpp"
#include "flx/rpg/RPGMapView.hpp"
#include "flx/rpg/move/RPGMoveFactory.hpp"

namespace fl {
namespace {

// A cell number from a position in cells, kept within int range however far the sprite stands.
int cellOf(double cells) {
  // The clamp precedes the cast because converting an out-of-range double to int is undefined.
  // With 32-unit tiles, a left edge at 64 gives 2 and so cell 3.
  return static_cast<int>(std::clamp(std::floor(cells), -1e9, 1e9)) + 1;
}

int cellCount(double cells) {
  // A partly covered cell counts as a whole one: 33 units over 32-unit tiles take 2 cells.
  return static_cast<int>(std::clamp(std::ceil(cells), 0.0, 1e9));
}

}  // namespace

const std::vector<SheetAnimSpec>& RPGSprite::SHEET_ANIMS() {
  using Mode = eng::Timer::Mode;
  // The names must match those in RPGDirection's table, which setDirection passes to playAnim.
  // Each walk starts and ends on its middle frame, such as 2 for "walkDown".
  static const std::vector<SheetAnimSpec> anims = {
      {"walkDown", {2, 1, 2, 3, 2}, 0.25, Mode::Loop},
      {"walkLeft", {5, 4, 5, 6, 5}, 0.25, Mode::Loop},
      {"walkRight", {8, 7, 8, 9, 8}, 0.25, Mode::Loop},
      {"walkUp", {11, 10, 11, 12, 11}, 0.25, Mode::Loop}};
  return anims;
}

void RPGSprite::init(const Params& params) {
  const std::any* given = params.find("mapView");
  auto* view = given ? std::any_cast<std::shared_ptr<RPGMapView>>(given) : nullptr;
  if (!view || !*view || !(*view)->tmxMap) throw ProgrammingError("RPGSprite: mapView required");
  mapView = *view;
  mapTileWidth = (*view)->tmxMap->tilewidth();
  mapTileHeight = (*view)->tmxMap->tileheight();
  // The cell getters divide by these sizes. The negated comparison also rejects NaN.
  if (!(mapTileWidth > 0) || !(mapTileHeight > 0))
    throw ProgrammingError("RPGSprite: map tile size must be positive");
  TMXObjectSprite::init(params);
  setSheetAnims(SHEET_ANIMS());
}

bool RPGSprite::moveMapLoc(const std::string& direction) {
  if (isMoving()) return false;
  auto dir = RPGDirection::find(direction);
  if (!dir) return false;
  // Turning comes before the collision check, so a blocked character still faces the way it tried
  // to go, and getNextMapLoc below reads the direction set here.
  setDirection(direction);
  if (dir->dx == 0 && dir->dy == 0) return false;
  MapCell target = getNextMapLoc();
  auto view = getMapView();
  if (view && view->collisionWith(this, target.x, target.y, getMapWidth(), getMapHeight())) {
    RPGMoveEvent e(Event::MOVE_COLLISION);
    e.collisionMapX = target.x;
    e.collisionMapY = target.y;
    dispatchEvent(e);
    onMoveCollision();
    return false;
  }
  // A whole number of frames that lands exactly on the next cell (tile / speed when it divides).
  double tile = dir->dx != 0 ? mapTileWidth : mapTileHeight;
  if (!(moveSpeed > 0)) return false;
  // At 32 units and speed 2 this gives 16 frames of 2 units. At speed 5, 6.4 rounds to 6 frames of
  // about 5.33, so the step still ends on the cell. The minimum of 1 covers speeds far above the
  // tile size.
  int frames = std::max(1, static_cast<int>(std::lround(tile / moveSpeed)));
  currentMoveCount = frames;
  currentMoveX = dir->dx * tile / frames;
  currentMoveY = dir->dy * tile / frames;
  // The count is already set, so listeners and the hook see the sprite as moving.
  dispatchIfListened(Event::MOVE_STARTED);
  onMoveStarted();
  return true;
}

void RPGSprite::setDirection(const std::string& direction) {
  if (isMoving() || direction == currentDirection) return;
  currentDirection = direction;
  auto dir = RPGDirection::find(direction);
  if (dir && dir->anim) playAnim(dir->anim);
}

void RPGSprite::setMoveType(const std::string& type) {
  moveType = type;
  auto me = std::static_pointer_cast<RPGSprite>(self());
  // A name without a logic gives null here, which also drops the previous logic.
  moveLogic = RPGMoveFactory::createMove(type, Params{{"target", me}});
}

void RPGSprite::onEnterFrame() {
  if (moveType) runMoveTypeOperation(*moveType);
  moveStep();
}

void RPGSprite::moveStep() {
  // The logic runs before the moving check, so a step it starts gets its first frame of movement
  // in this same call.
  if (moveLogic) moveLogic->onStep();
  if (!isMoving()) return;
  setLoc(loc().x + currentMoveX, loc().y + currentMoveY);
  // On the last frame the count is 0 before the event goes out, so a listener can start the next
  // step at once.
  if (--currentMoveCount > 0) return;
  dispatchIfListened(Event::MOVE_FINISHED);
  onMoveFinished();
}

void RPGSprite::onMoveFinished() {
  auto view = getMapView();
  if (!view || !view->eventLayer || !view->tmxMap) return;
  auto gid = view->eventLayer->getGid(getMapX(), getMapY());
  if (!gid || *gid == 0) return;
  auto tileset = view->tmxMap->findTilesetByGid(*gid);
  // The event is built only when someone listens for it, and the tile number needs a tileset that
  // covers the gid.
  if (!tileset || !hasEventListener(MOVE_ON_TILE)) return;
  RPGMoveEvent e(MOVE_ON_TILE);
  e.gid = *gid;
  e.tileNo = tileset->getTileIndexByGid(*gid);
  dispatchEvent(e);
}

int RPGSprite::getMapX() const {
  return cellOf(getLeft() / mapTileWidth);
}

int RPGSprite::getMapY() const {
  return cellOf(getTop() / mapTileHeight);
}

int RPGSprite::getMapWidth() const {
  return cellCount(getWidth() / mapTileWidth);
}

int RPGSprite::getMapHeight() const {
  return cellCount(getHeight() / mapTileHeight);
}

void RPGSprite::setMapX(int x) {
  // The inverse of getMapX: cell 3 with 32-unit tiles puts the left edge at 64.
  setLeft((x - 1) * mapTileWidth);
}

void RPGSprite::setMapY(int y) {
  setTop((y - 1) * mapTileHeight);
}

MapCell RPGSprite::getNextMapLoc() const {
  // currentDirection can hold a name that is not in the table, because setDirection stores any
  // text; such a name counts as "none" and gives the sprite's own cell.
  auto dir = RPGDirection::find(currentDirection).value_or(*RPGDirection::find("none"));
  return {getMapX() + dir.dx, getMapY() + dir.dy};
}

bool RPGSprite::isCollisionByMapPosition(int x, int y, int w, int h) const {
  int mx = getMapX(), my = getMapY();
  // Both ranges are half-open, so areas that only touch do not collide: a sprite at column 3 with
  // width 1 does not meet an area starting at column 4.
  return x < mx + getMapWidth() && mx < x + w && y < my + getMapHeight() && my < y + h;
}

bool RPGSprite::isCollisionByMapObject(const RPGSprite& other) const {
  return isCollisionByMapPosition(other.getMapX(), other.getMapY(), other.getMapWidth(),
                                  other.getMapHeight());
}

void RPGSprite::dispatchIfListened(const char* type) {
  if (!hasEventListener(type)) return;
  RPGMoveEvent e(type);
  dispatchEvent(e);
}

}  // namespace fl
