#include "fl/display/Scene.hpp"

#include <algorithm>

#include "eng/gfx/Display.hpp"
#include "fl/manager/SceneManager.hpp"

namespace fl {

Scene::Scene() {
  const auto& display = eng::Display::get();
  width_ = display.width();
  height_ = display.height();
  prop_->setPivot(width_ / 2, height_ / 2);
  setLoc(0, 0);
  actions_->start();
}

Scene::~Scene() {
  actions_->stop();
}

void Scene::setLoc(double x, double y) {
  prop_->setLoc(x + width_ / 2, y + height_ / 2, prop_->loc().z);
}

eng::Vec2 Scene::getLoc() const {
  return {prop_->loc().x - width_ / 2, prop_->loc().y - height_ / 2};
}

void Scene::resetLook() {
  setColor(1, 1, 1, 1);
  setLoc(0, 0);
  setScl(1, 1, 1);
  setRot(0, 0, 0);
}

void Scene::onCreate(SceneOpenParams& params) {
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
  auto keep = shared_from_this();
  if (handler_) handler_->onDestroy();
  dispatchEvent(EVENT_DESTROY);
  auto layers = children_;
  for (const auto& layer : layers) {
    removeChild(layer);
    layer->clear();
  }
  actions_->stop();
}

void Scene::onEnterFrame() {
  if (handler_) handler_->onEnterFrame();
  dispatchEvent(EVENT_ENTER_FRAME);
}

void Scene::routeInput(Event& e, void (SceneModule::*hook)(Event&), bool touch) {
  auto keep = shared_from_this();
  EventDispatcher* target = e.target;
  dispatchEvent(e);
  e.target = target;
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

bool Scene::addChild(const std::shared_ptr<eng::Layer>& layer, std::string name) {
  if (!layer || std::find(children_.begin(), children_.end(), layer) != children_.end())
    return false;
  children_.push_back(layer);
  childNames_.push_back(std::move(name));
  layer->setParent(prop_);
  SceneManager::get().updateRender();
  return true;
}

bool Scene::removeChild(const std::shared_ptr<eng::Layer>& layer) {
  auto it = std::find(children_.begin(), children_.end(), layer);
  if (it == children_.end()) return false;
  childNames_.erase(childNames_.begin() + (it - children_.begin()));
  children_.erase(it);
  if (layer->parent() == prop_) layer->setParent(nullptr);
  SceneManager::get().updateRender();
  return true;
}

std::shared_ptr<eng::Layer> Scene::childNamed(const std::string& name) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (childNames_[i] == name) return children_[i];
  return nullptr;
}

std::vector<std::shared_ptr<eng::Layer>> Scene::getRenderTable() {
  auto table = children_;
  if (handler_) handler_->onRender();
  return table;
}

void Scene::setVisible(bool visible) {
  visible_ = visible;
  SceneManager::get().updateRender();
  if (handler_) handler_->onVisible(visible);
}

void Scene::orderToFront() {
  SceneManager::get().orderToFront(shared_from_this());
}

void Scene::orderToBack() {
  SceneManager::get().orderToBack(shared_from_this());
}

}  // namespace fl
