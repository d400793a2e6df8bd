#pragma once
// The prop that stands for a body's transform: props that follow the body are linked to it.
#include <memory>

#include "eng/gfx/Prop.hpp"

namespace fl {

class PhysicsBody;

class PhysicsBodyTransform : public eng::Prop {
 public:
  explicit PhysicsBodyTransform(std::weak_ptr<PhysicsBody> body) : body(std::move(body)) {}
  std::weak_ptr<PhysicsBody> body;
};

}  // namespace fl
