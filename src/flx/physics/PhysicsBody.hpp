#pragma once
// A Box2D body wrapped for the framework: fixtures added from shapes or shape records and found by
// name, a transform in world units and degrees, an optional prop that follows it, and "collision"
// events for contacts of its fixtures.
#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eng/gfx/Geometry.hpp"
#include "fl/event/EventDispatcher.hpp"
#include "fl/util/Params.hpp"
#include "flx/physics/BodyType.hpp"
#include "flx/physics/ContactPhase.hpp"

class b2Body;
class b2Shape;

namespace eng {
class Prop;
}

namespace fl {

class DisplayObject;
class PhysicsArbiter;
class PhysicsFixture;
class PhysicsWorld;

class PhysicsBody : public EventDispatcher, public std::enable_shared_from_this<PhysicsBody> {
 public:
  // Given to every fixture the body adds: density 1, friction 0.3, restitution 0, category bits 1.
  static const Params& DEFAULT_FIXTURE_PARAMS();
  // The names of the contact phases, indexed by ContactPhase.
  static constexpr std::array<const char*, 4> PHASE{"begin", "end", "preSolve", "postSolve"};

  // Made by PhysicsWorld::addBody.
  PhysicsBody(const std::shared_ptr<PhysicsWorld>& world, b2Body* body);
  ~PhysicsBody() override;

  // Coordinates in the body's frame, world units. Each fixture takes DEFAULT_FIXTURE_PARAMS.
  std::shared_ptr<PhysicsFixture> addCircle(double x, double y, double radius);
  std::shared_ptr<PhysicsFixture> addRect(double xMin, double yMin, double xMax, double yMax);
  // Flat coordinates x1, y1, x2, y2, ... (3 to 8 points; their convex hull).
  std::shared_ptr<PhysicsFixture> addPolygon(const std::vector<double>& vertices);
  // An open chain of edges; in Box2D chains collide on one side only: the right of the direction
  // of travel in y-up terms, which on the framework's y-down layers is the left (a chain drawn
  // left to right holds things up from above).
  std::shared_ptr<PhysicsFixture> addEdges(const std::vector<double>& vertices);
  // Per PhysicsData record: a `radius` makes a circle (`center` {x, y}, default the origin),
  // `shape` "rectangle" a box from xMin, yMin, xMax, yMax, `shape` as a list of coordinates a
  // polygon; any other record adds nothing. Each fixture then takes its record as FixtureParams.
  void addPhysicsData(const std::vector<Params>& data);

  const std::vector<std::shared_ptr<PhysicsFixture>>& getFixtures() const { return fixtures_; }
  // The i-th fixture, counted from 1; none out of range.
  std::shared_ptr<PhysicsFixture> getFixtureAt(size_t i) const;
  std::shared_ptr<PhysicsFixture> findFixtureByName(std::string_view name) const;
  std::vector<std::shared_ptr<PhysicsFixture>> findFixturesByName(std::string_view name) const;

  // Position in world units, angle in degrees. Set during a world step (from a collision
  // listener), a transform is applied when the step ends; until then the getters answer it.
  void setTransform(double x, double y, double angle);
  eng::Vec2 getPos() const;
  void setPos(double x, double y) { setTransform(x, y, getAngle()); }
  double getX() const { return getPos().x; }
  void setX(double x) { setPos(x, getY()); }
  double getY() const { return getPos().y; }
  void setY(double y) { setPos(getX(), y); }
  void addPos(double dx, double dy);
  double getAngle() const;
  void setAngle(double angle);

  BodyType getType() const;
  // Mass in the facility's kilograms; inertia in kilograms times square world units.
  double getMass() const;
  double getInertia() const;
  // Refused (ProgrammingError) where Box2D's inertia would not stay positive.
  void resetMassData();
  // World units per second; degrees per second.
  eng::Vec2 getLinearVelocity() const;
  void setLinearVelocity(double vx, double vy);
  double getAngularVelocity() const;
  void setAngularVelocity(double omega);
  // At the centre of mass, in world-unit newtons and newton-seconds.
  void applyForce(double fx, double fy);
  void applyLinearImpulse(double ix, double iy);
  bool isAwake() const;
  void setAwake(bool awake);

  // The dispatcher's; a "collision" listener also gives every fixture the body has now the
  // collision handler (a fixture added later gets it when such a listener is added again).
  bool addEventListener(std::string_view type, const Delegate& callback,
                        const ListenerSource& source = {}, int priority = Event::PRIORITY_DEFAULT);
  bool addEventListener(std::string_view type, const Delegate& callback, int priority) {
    return addEventListener(type, callback, ListenerSource{}, priority);
  }
  template <typename T, typename U>
  requires std::derived_from<U, T>
  bool addEventListener(std::string_view type, void (T::*method)(Event&),
                        const std::shared_ptr<U>& source, int priority = Event::PRIORITY_DEFAULT) {
    bool added = EventDispatcher::addEventListener(type, method, source, priority);
    armCollisions(type);
    return added;
  }
  template <typename T, typename U>
  requires std::derived_from<U, T>
  bool addEventListener(std::string_view type, void (T::*method)(Event&), U* source,
                        int priority = Event::PRIORITY_DEFAULT) {
    bool added = EventDispatcher::addEventListener(type, method, source, priority);
    armCollisions(type);
    return added;
  }

  // One "collision" event (a PhysicsCollisionEvent) for the contact, dispatched to the body of A
  // when it listens, then to the body of B when it listens.
  static void fixtureCollisionHandler(ContactPhase phase, PhysicsFixture& fixtureA,
                                      PhysicsFixture& fixtureB, PhysicsArbiter& arbiter);

  // The display object made to follow the body (createBodyFromProp), if any.
  const std::shared_ptr<DisplayObject>& getProp() const { return prop_; }
  // The body a prop follows, if any.
  static std::shared_ptr<PhysicsBody> bodyOf(const eng::Prop& prop);
  // The transform that follows the body; props linked to it move and turn with it.
  const std::shared_ptr<eng::Prop>& getTransformProp() const { return transform_; }

  std::shared_ptr<PhysicsWorld> getWorld() const { return world_.lock(); }
  // Leaves the world at once; Box2D lets it go with its fixtures when no world step runs (at the
  // end of the running one otherwise). A following prop is unlinked where it stands. Nothing
  // further may be asked of the body; a second call does nothing.
  void destroy();
  bool isDestroyed() const { return removed_ || !body_; }

 private:
  friend class PhysicsFixture;
  friend class PhysicsWorld;
  struct Transform {
    double x, y, angle;
  };
  b2Body& live() const;
  double units() const;
  std::shared_ptr<PhysicsFixture> addShape(const b2Shape& shape);
  void armCollisions(std::string_view type);
  void forgetFixture(const PhysicsFixture* fixture);
  void applyPendingTransform();
  // Moves the following transform to the body's place.
  void syncTransform();
  // Makes `prop` follow the body, centred on its origin.
  void attachProp(const std::shared_ptr<DisplayObject>& prop);
  void unlinkProp();
  // Box2D let the body go (or its world went).
  void detach();
  void release();

  std::weak_ptr<PhysicsWorld> world_;
  b2Body* body_;
  std::vector<std::shared_ptr<PhysicsFixture>> fixtures_;
  std::shared_ptr<DisplayObject> prop_;
  std::shared_ptr<eng::Prop> transform_;
  std::optional<Transform> pending_;
  bool removed_ = false;
};

}  // namespace fl
