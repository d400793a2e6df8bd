#pragma once
// A Box2D fixture wrapped for the framework: a name, params, a collision handler and a destroy
// that waits for the end of a running world step.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/gfx/Geometry.hpp"
#include "fl/util/Params.hpp"
#include "flx/physics/ContactPhase.hpp"

class b2Fixture;

namespace fl {

class PhysicsArbiter;
class PhysicsBody;

struct PhysicsFilter {
  uint16_t categoryBits = 0x0001;
  uint16_t maskBits = 0xFFFF;
  int16_t groupIndex = 0;
};

class PhysicsFixture : public std::enable_shared_from_this<PhysicsFixture> {
 public:
  // Called by the world for a contact of this fixture: (phase, this fixture, the other, contact).
  using CollisionHandler = void (*)(ContactPhase, PhysicsFixture&, PhysicsFixture&,
                                    PhysicsArbiter&);
  enum class ShapeType { Circle, Polygon, Chain };

  // Wraps a fixture of `body`; applies params as FixtureParams when given.
  PhysicsFixture(b2Fixture* fixture, std::weak_ptr<PhysicsBody> body,
                 const std::optional<Params>& params = std::nullopt);
  PhysicsFixture(const PhysicsFixture&) = delete;
  PhysicsFixture& operator=(const PhysicsFixture&) = delete;

  // FixtureParams in this order: pe_fixture_id, name (names it, winning), density, friction,
  // restitution, filter. Absent keys leave their setting unchanged.
  void copyParams(const Params& params);

  void setName(std::optional<std::string> name) { name_ = std::move(name); }
  const std::optional<std::string>& getName() const { return name_; }

  // Density takes effect on the body's next resetMassData.
  void setDensity(double density);
  double getDensity() const;
  void setFriction(double friction);
  double getFriction() const;
  void setRestitution(double restitution);
  double getRestitution() const;
  void setFilter(const PhysicsFilter& filter);
  PhysicsFilter getFilter() const;
  void setSensor(bool sensor);
  bool isSensor() const;

  void setCollisionHandler(CollisionHandler handler) { handler_ = handler; }
  CollisionHandler getCollisionHandler() const { return handler_; }

  ShapeType getShapeType() const;
  // In the body's frame, world units: polygon corners or chain points; a circle's centre alone.
  std::vector<eng::Vec2> getVertices() const;
  // A circle's radius; 0 for other shapes.
  double getRadius() const;

  std::shared_ptr<PhysicsBody> getBody() const { return body_.lock(); }

  // Leaves the body's fixture list at once; Box2D lets it go when no world step runs (at the end of
  // the running one otherwise). It raises no events from then on. A second call does nothing.
  void destroy();
  bool isDestroyed() const;

 private:
  friend class PhysicsBody;
  b2Fixture& live() const;
  double units() const;
  // Box2D has let it go (its body went); the wrapper stays, destroyed.
  void detach() {
    fixture_ = nullptr;
    removed_ = true;
  }
  void release();

  b2Fixture* fixture_;
  std::weak_ptr<PhysicsBody> body_;
  std::optional<std::string> name_;
  CollisionHandler handler_ = nullptr;
  bool removed_ = false;
};

}  // namespace fl
