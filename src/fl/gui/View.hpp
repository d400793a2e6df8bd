#pragma once
// The root component of a list window: it owns its layer, takes the layer's view size, and after
// each layout renumbers the draw priorities of everything in it so that later children draw above
// earlier ones and every group's children above the group.
#include <memory>

#include "fl/gui/Component.hpp"

namespace fl {

class Scene;

class View : public Component {
 public:
  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  const std::shared_ptr<Layer>& layer() const { return ownLayer_; }
  // Its layer joins the scene; the view disposes itself when the scene is destroyed.
  void setScene(const std::shared_ptr<Scene>& scene);
  std::shared_ptr<Scene> getScene() const { return scene_.lock(); }
  void updateLayout() override;
  void setPriorityUpdateEnabled(bool on) { priorityUpdate_ = on; }
  bool isPriorityUpdateEnabled() const { return priorityUpdate_; }

 protected:
  void initComponent(const Params& params) override;

 private:
  void onSceneDestroy(Event&);
  void renumberPriorities();

  std::shared_ptr<Layer> ownLayer_;
  std::weak_ptr<Scene> scene_;
  bool priorityUpdate_ = true;
};

}  // namespace fl
