/*
 * Runs one screen: it passes lifecycle, frame and input calls to the bound module and to event
 * listeners, and keeps the scene link of its child layers in step with the group. Lifecycle and
 * frame calls reach the module before the listeners, while input goes to the listeners first so
 * that they can stop it. Changes of children or visibility ask the scene manager for a render
 * update, and getRenderTable supplies the layers to draw.
 */
#include "fl/display/Scene.hpp"

#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/display/Layer.hpp"
#include "fl/manager/SceneManager.hpp"

namespace fl {

Scene::Scene() {
  actions_->start();
}

Scene::~Scene() {
  actions_->stop();
}

void Scene::init(const Params& params) {
  Group::init({});
  const Application& app = application();
  setSize(app.screenWidth, app.screenHeight);
  setPivot(getWidth() / 2, getHeight() / 2);
  setLeft(0);
  setTop(0);
  // The caller's params come last, so they can override the size, pivot and edges set above.
  copyParams(params);
}

void Scene::resetLook() {
  setColor(1, 1, 1, 1);
  setLeft(0);
  setTop(0);
  setScl(1, 1, 1);
  setRot(0, 0, 0);
}

void Scene::onCreate(SceneOpenParams& params) {
  // The x and y scale is 0 while the hook and the listeners build the screen. It becomes 1
  // afterwards, so a scale they set on the scene itself is overwritten.
  setScl(0, 0, 1);
  if (handler_) handler_->onCreate(params);
  dispatchEvent(EVENT_CREATE, &params);
  setScl(1, 1, 1);
}

void Scene::onStart() {
  if (handler_) handler_->onStart();
  dispatchEvent(EVENT_START);
}

void Scene::onResume() {
  if (handler_) handler_->onResume();
  dispatchEvent(EVENT_RESUME);
}

void Scene::onPause() {
  if (handler_) handler_->onPause();
  dispatchEvent(EVENT_PAUSE);
}

void Scene::onStop() {
  if (handler_) handler_->onStop();
  dispatchEvent(EVENT_STOP);
}

void Scene::onDestroy() {
  // Holds a reference for the whole call, since the hook or a listener may drop the last other one
  // and actions_ is still needed at the end.
  auto keep = self();
  if (handler_) handler_->onDestroy();
  dispatchEvent(EVENT_DESTROY);
  dispose();
  actions_->stop();
}

void Scene::onEnterFrame() {
  if (handler_) handler_->onEnterFrame();
  dispatchEvent(EVENT_ENTER_FRAME);
}

void Scene::routeInput(Event& e, void (SceneModule::*hook)(Event&), bool touch) {
  auto keep = self();
  EventDispatcher* target = e.target;
  dispatchEvent(e);
  // The module sees the target the event arrived with, whatever the dispatch left in it.
  e.target = target;
  // With sensitive touch on, a touch reaches the module even after a listener stopped it. Keys
  // pass touch as false, so a stopped key does not.
  if (handler_ && ((touch && sensitiveTouch_) || !e.stoped)) ((*handler_).*hook)(e);
}

void Scene::onTouchDown(Event& e) {
  routeInput(e, &SceneModule::onTouchDown, true);
}
void Scene::onTouchUp(Event& e) {
  routeInput(e, &SceneModule::onTouchUp, true);
}
void Scene::onTouchMove(Event& e) {
  routeInput(e, &SceneModule::onTouchMove, true);
}
void Scene::onTouchCancel(Event& e) {
  routeInput(e, &SceneModule::onTouchCancel, true);
}
void Scene::onKeyDown(Event& e) {
  routeInput(e, &SceneModule::onKeyDown, false);
}
void Scene::onKeyUp(Event& e) {
  routeInput(e, &SceneModule::onKeyUp, false);
}

bool Scene::addChild(const std::shared_ptr<DisplayObject>& child) {
  if (!Group::addChild(child)) return false;
  auto me = sceneSelf();
  // The group link is made first, and a layer that already names this scene is not joined again.
  if (auto layer = std::dynamic_pointer_cast<Layer>(child); layer && layer->getScene() != me)
    layer->setScene(me);
  SceneManager::get().updateRender();
  return true;
}

bool Scene::removeChild(const std::shared_ptr<DisplayObject>& child) {
  if (!Group::removeChild(child)) return false;
  // Only a layer that still names this scene is cleared; one that has moved to another scene keeps
  // its new link.
  if (auto layer = std::dynamic_pointer_cast<Layer>(child);
      layer && layer->getScene() == sceneSelf())
    layer->setScene(nullptr);
  SceneManager::get().updateRender();
  return true;
}

std::vector<std::shared_ptr<eng::Layer>> Scene::getRenderTable() {
  std::vector<std::shared_ptr<eng::Layer>> table;
  for (const auto& child : getChildren()) {
    // A nested scene's layers take its place in the order: layer A, a scene holding B and C, then
    // layer D give A, B, C, D.
    if (auto nested = std::dynamic_pointer_cast<Scene>(child)) {
      auto inner = nested->getRenderTable();
      table.insert(table.end(), inner.begin(), inner.end());
    } else if (auto layer = std::dynamic_pointer_cast<eng::Layer>(child)) {
      table.push_back(layer);
    }
  }
  // The table is already filled here, so children changed by the hook do not alter the result.
  if (handler_) handler_->onRender();
  return table;
}

void Scene::setVisible(bool visible) {
  visible_ = visible;
  SceneManager::get().updateRender();
  if (handler_) handler_->onVisible(visible);
}

void Scene::orderToFront() {
  SceneManager::get().orderToFront(sceneSelf());
}

void Scene::orderToBack() {
  SceneManager::get().orderToBack(sceneSelf());
}

}  // namespace fl
