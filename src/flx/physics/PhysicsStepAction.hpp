#pragma once
// The engine action that steps a physics world once per engine step; it ends when the world goes.
#include <memory>

#include "eng/core/Action.hpp"

namespace fl {

class PhysicsWorld;

class PhysicsStepAction : public eng::Action {
 public:
  explicit PhysicsStepAction(std::weak_ptr<PhysicsWorld> world) : world_(std::move(world)) {}

 protected:
  bool onUpdate(double dt) override;

 private:
  std::weak_ptr<PhysicsWorld> world_;
};

}  // namespace fl
