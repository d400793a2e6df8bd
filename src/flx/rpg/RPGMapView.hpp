#pragma once
// A tile-map view whose tile objects are RPGSprites: the "Collision" layer and the other
// characters block steps, the "Event" layer reports tiles stepped on, and the camera follows the
// "Player" object. The owner calls onEnterFrame once per frame.
#include <memory>
#include <vector>

#include "flx/rpg/RPGSprite.hpp"
#include "flx/tmx/TMXMapView.hpp"

namespace fl {

class RPGMapView : public TMXMapView {
 public:
  using TMXMapView::TMXMapView;

  // The view's loading, then the focus object, the collision and event layers, and the camera.
  void loadMap(const std::shared_ptr<TMXMap>& map) override;
  // Every object sprite's frame, in layer and object order, then the camera.
  void onEnterFrame();

  std::shared_ptr<RPGSprite> findPlayerObject() const;
  std::shared_ptr<TMXLayer> findCollisionLayer() const;
  std::shared_ptr<TMXLayer> findEventLayer() const;
  void scrollCameraToFocusObject();

  bool collisionWith(const RPGSprite* object, int x, int y, int w, int h) const;
  // Whether the collision layer holds a tile in the area; cells outside it are free.
  bool collisionWithMap(int x, int y, int w = 1, int h = 1) const;
  // Whether the map area of any object sprite other than target overlaps the area.
  bool collisionWithObjects(const RPGSprite* target, int x, int y, int w = 1, int h = 1) const;
  std::shared_ptr<RPGSprite> findObjectByMapPosition(int x, int y) const;
  std::vector<std::shared_ptr<RPGSprite>> findObjectsByMapPosition(int x, int y) const;

  bool cameraToFocusObjectEnabled = true;
  std::shared_ptr<RPGSprite> focusObject;
  std::shared_ptr<TMXLayer> collisionLayer;
  std::shared_ptr<TMXLayer> eventLayer;

 protected:
  std::shared_ptr<TMXObjectSprite> createDisplayObject(
      const std::shared_ptr<TMXObject>& object) override;

 private:
  std::vector<std::shared_ptr<RPGSprite>> sprites() const;
};

}  // namespace fl
