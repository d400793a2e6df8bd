#pragma once
// A top-down character on a tile map: steps one cell at a time with walk animations, blocked by
// the view's collision layer and by other characters, and reports its steps as events
// ("moveStarted", "moveFinished", "moveCollision", "moveOnTile"). Cells count from 1; its map cell
// is the cell of its top-left corner.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fl/event/Event.hpp"
#include "flx/rpg/RPGDirection.hpp"
#include "flx/rpg/move/RPGMove.hpp"
#include "flx/tmx/TMXObjectSprite.hpp"

namespace fl {

class RPGMapView;

// The record of the sprite's step events.
class RPGMoveEvent : public Event {
 public:
  using Event::Event;
  int collisionMapX = 0, collisionMapY = 0;  // "moveCollision": the blocked cell
  uint32_t gid = 0;                          // "moveOnTile"
  double tileNo = 0;                         // "moveOnTile": the tile's number in its tileset
};

struct MapCell {
  int x = 0, y = 0;
  bool operator==(const MapCell&) const = default;
};

class RPGSprite : public TMXObjectSprite {
 public:
  static const std::vector<SheetAnimSpec>& SHEET_ANIMS();
  static constexpr double MOVE_SPEED = 2;  // world units per frame
  static constexpr const char* MOVE_NONE = "noneMove";
  static constexpr const char* MOVE_RANDOM = "randomMove";
  static constexpr const char* MOVE_ON_TILE = "moveOnTile";

  // The params of a sprite sheet plus "mapView" (an RPGMapView holding its map), which is
  // required: raises ProgrammingError without it or with a map whose tile size is not positive.
  void init(const Params& params) override;

  // Starts a step; false while moving, for an unknown direction, for "none" and when blocked.
  bool moveMapLoc(const std::string& direction);
  bool moveMap(const std::string& direction) { return moveMapLoc(direction); }
  bool moveMapLeft() { return moveMapLoc(RPGDirection::DIR_LEFT); }
  bool moveMapUp() { return moveMapLoc(RPGDirection::DIR_UP); }
  bool moveMapRight() { return moveMapLoc(RPGDirection::DIR_RIGHT); }
  bool moveMapDown() { return moveMapLoc(RPGDirection::DIR_DOWN); }
  bool isMoving() const { return currentMoveCount > 0; }

  // Turns (with the walk animation) unless moving or already facing that way.
  void setDirection(const std::string& direction);
  // Keeps the name and makes its move logic (none for a name without one).
  void setMoveType(const std::string& moveType);

  // Once per frame: the move type's own operation, then moveStep().
  void onEnterFrame();
  // The move logic's step, then one frame of the running step.
  void moveStep();

  MapCell getMapLoc() const { return {getMapX(), getMapY()}; }
  int getMapX() const;
  int getMapY() const;
  MapCell getMapSize() const { return {getMapWidth(), getMapHeight()}; }
  int getMapWidth() const;
  int getMapHeight() const;
  void setMapX(int x);
  void setMapY(int y);
  void setMapLoc(int x, int y) { setMapX(x), setMapY(y); }
  // The map cell plus the current direction's offset.
  MapCell getNextMapLoc() const;

  // Whether any cell of the area from (x, y) over w × h lies in the sprite's map area.
  bool isCollisionByMapPosition(int x, int y, int w = 1, int h = 1) const;
  bool isCollisionByMapObject(const RPGSprite& other) const;

  std::shared_ptr<RPGMapView> getMapView() const { return mapView.lock(); }

  std::weak_ptr<RPGMapView> mapView;  // the view owns the sprite
  double mapTileWidth = 0, mapTileHeight = 0;
  double moveSpeed = MOVE_SPEED;
  std::string currentDirection = RPGDirection::DIR_NONE;
  double currentMoveX = 0, currentMoveY = 0;
  int currentMoveCount = 0;
  std::optional<std::string> moveType;
  std::shared_ptr<RPGMove> moveLogic;
  std::optional<TMXValue> mapType;

 protected:
  // The operation named by the move type, run first each frame; none here (a hook for derived
  // sprites).
  virtual void runMoveTypeOperation(const std::string&) {}
  virtual void onMoveStarted() {}
  virtual void onMoveCollision() {}
  // Reports an event-layer tile under the sprite ("moveOnTile").
  virtual void onMoveFinished();

 private:
  void dispatchIfListened(const char* type);
};

}  // namespace fl
