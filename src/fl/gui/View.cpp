/*
 * Ties a component tree to a layer of its own and that layer to a scene. Set-up creates the layer,
 * `setScene` moves it between scenes along with the destroy listener, and each layout pass can end
 * in a renumbering of draw priorities.
 */
#include "fl/gui/View.hpp"

#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Scene.hpp"

namespace fl {

const PropertyRegistry& View::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&Component::registry());
    reg.addSetterFunction<View>("setScene", [](View& v, const std::any& value) {
      v.setScene(std::any_cast<std::shared_ptr<Scene>>(value));
    });
    reg.addSetter("setPriorityUpdateEnabled", &View::setPriorityUpdateEnabled);
    return reg;
  }();
  return r;
}

void View::initComponent(const Params& params) {
  // The layer has to exist before `setScene` can run, since that method dereferences `ownLayer_`.
  ownLayer_ = fl::make<Layer>();
  ownLayer_->setTouchEnabled(true);
  setLayer(ownLayer_);
  setSize(ownLayer_->getViewWidth(), ownLayer_->getViewHeight());
  Component::initComponent(params);
}

void View::setScene(const std::shared_ptr<Scene>& scene) {
  auto former = scene_.lock();
  // Setting the same scene again stops here, so the listener is not added twice.
  if (former == scene) return;
  if (former) former->removeEventListener("destroy", &View::onSceneDestroy, this);
  scene_ = scene;
  ownLayer_->setScene(scene);
  // Held weakly: a view that goes before its scene leaves no dangling listener.
  if (scene)
    scene->addEventListener("destroy", &View::onSceneDestroy,
                            std::static_pointer_cast<View>(selfComponent()));
}

void View::onSceneDestroy(Event&) {
  dispose();
}

void View::updateLayout() {
  Component::updateLayout();
  if (priorityUpdate_) renumberPriorities();
}

void View::renumberPriorities() {
  int next = 1;
  setPriority(next);
  // Depth-first walk with one shared counter: for children A (holding A1) and B, the view gets 1,
  // A 2, A1 3 and B 4.
  auto walk = [&next](auto& self, const Group& group) -> void {
    for (const auto& child : group.getChildren()) {
      child->setPriority(++next);
      if (auto g = std::dynamic_pointer_cast<Group>(child)) self(self, *g);
    }
  };
  walk(walk, *this);
}

}  // namespace fl
