/*
 * Checks values from callers, hands them to the wrapped Box2D fixture and turns Box2D's metres
 * back into world units when shapes are read. The property accessors reach Box2D through live(),
 * which raises ProgrammingError once the fixture counts as destroyed. Removal has two stages:
 * destroy() marks the wrapper and takes it off its body at once, then release() frees the Box2D
 * fixture when the world is unlocked. The body is held weakly, so a wrapper kept by a caller does
 * not keep its body alive.
 */
#include "flx/physics/PhysicsFixture.hpp"

#include <box2d/box2d.h>

#include <cmath>
#include <limits>

#include "fl/lang/ProgrammingError.hpp"
#include "fl/util/ValueCast.hpp"
#include "flx/physics/PhysicsBody.hpp"
#include "flx/physics/PhysicsRecords.hpp"
#include "flx/physics/PhysicsUnits.hpp"
#include "flx/physics/PhysicsWorld.hpp"

namespace fl {
namespace {

// The range check runs while the value is still a double, because casting an out-of-range double
// to an integer is undefined. For uint16_t, 65535 passes while 65536, -1 and 1.5 throw; for
// int16_t, -1 passes. NaN throws too, since it never equals its own floor.
template <typename T>
T bitsFrom(const Params& filter, std::string_view key, T fallback) {
  const std::any* value = physics::present(filter, key);
  if (!value) return fallback;
  double v = valueAs<double>(*value, key);
  if (v != std::floor(v) || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
    throw ProgrammingError("filter \"" + std::string(key) + "\" is out of range");
  return static_cast<T>(v);
}

}  // namespace

PhysicsFixture::PhysicsFixture(b2Fixture* fixture, std::weak_ptr<PhysicsBody> body,
                               const std::optional<Params>& params)
    : fixture_(fixture), body_(std::move(body)) {
  // Box2D knows only the raw fixture; this pointer leads back to the wrapper, which therefore must
  // keep its address.
  fixture_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  if (params) copyParams(*params);
}

// Settings are applied one by one, so a bad value throws with the earlier ones already in place:
// friction 0.5 followed by an infinite restitution leaves the new friction set.
void PhysicsFixture::copyParams(const Params& params) {
  auto text = [&](const char* key) -> std::optional<std::string> {
    const std::any* v = physics::present(params, key);
    return v ? std::optional(valueAs<std::string>(*v, key)) : std::nullopt;
  };
  auto number = [&](const char* key) -> std::optional<double> {
    const std::any* v = physics::present(params, key);
    return v ? std::optional(valueAs<double>(*v, key)) : std::nullopt;
  };
  if (auto id = text("pe_fixture_id")) setName(*id);
  if (auto name = text("name")) setName(*name);
  if (auto density = number("density")) setDensity(*density);
  if (auto friction = number("friction")) setFriction(*friction);
  if (auto restitution = number("restitution")) setRestitution(*restitution);
  if (const std::any* f = physics::present(params, "filter")) {
    const auto* record = std::any_cast<Params>(f);
    if (!record) throw ProgrammingError("wrong value type for \"filter\"");
    // Given together: a part left out takes Box2D's default.
    const PhysicsFilter defaults;
    // The three parts are read before setFilter runs, so a bad one leaves the old filter whole. A
    // record holding only maskBits 2 gives categoryBits 1, maskBits 2, groupIndex 0.
    setFilter({bitsFrom<uint16_t>(*record, "categoryBits", defaults.categoryBits),
               bitsFrom<uint16_t>(*record, "maskBits", defaults.maskBits),
               bitsFrom<int16_t>(*record, "groupIndex", defaults.groupIndex)});
  }
}

b2Fixture& PhysicsFixture::live() const {
  if (isDestroyed()) throw ProgrammingError("the physics fixture has been destroyed");
  return *fixture_;
}

// Without a body or world the factor is 1, so lengths then come back as plain metres.
double PhysicsFixture::units() const {
  auto body = getBody();
  auto world = body ? body->getWorld() : nullptr;
  return world ? world->getUnitsToMeters() : PhysicsWorld::kFacilityUnitsToMeters;
}

void PhysicsFixture::setDensity(double density) {
  physics::requireNonNegative(density, "density");
  live().SetDensity(static_cast<float>(density));
}

double PhysicsFixture::getDensity() const {
  return live().GetDensity();
}

void PhysicsFixture::setFriction(double friction) {
  physics::requireNonNegative(friction, "friction");
  live().SetFriction(static_cast<float>(friction));
}

double PhysicsFixture::getFriction() const {
  return live().GetFriction();
}

void PhysicsFixture::setRestitution(double restitution) {
  physics::requireFinite(restitution, "restitution");
  live().SetRestitution(static_cast<float>(restitution));
}

double PhysicsFixture::getRestitution() const {
  return live().GetRestitution();
}

void PhysicsFixture::setFilter(const PhysicsFilter& filter) {
  b2Filter data;
  data.categoryBits = filter.categoryBits;
  data.maskBits = filter.maskBits;
  data.groupIndex = filter.groupIndex;
  live().SetFilterData(data);
}

PhysicsFilter PhysicsFixture::getFilter() const {
  const b2Filter& data = live().GetFilterData();
  return {data.categoryBits, data.maskBits, data.groupIndex};
}

void PhysicsFixture::setSensor(bool sensor) {
  live().SetSensor(sensor);
}

bool PhysicsFixture::isSensor() const {
  return live().IsSensor();
}

PhysicsFixture::ShapeType PhysicsFixture::getShapeType() const {
  switch (live().GetType()) {
    case b2Shape::e_circle:
      return ShapeType::Circle;
    case b2Shape::e_chain:
      return ShapeType::Chain;
    default:
      return ShapeType::Polygon;
  }
}

std::vector<eng::Vec2> PhysicsFixture::getVertices() const {
  const double u = units();
  const b2Shape* shape = live().GetShape();
  std::vector<eng::Vec2> out;
  if (shape->GetType() == b2Shape::e_circle) {
    out.push_back(physics::toUnits(static_cast<const b2CircleShape*>(shape)->m_p, u));
  } else if (shape->GetType() == b2Shape::e_polygon) {
    // Corners come in the order of Box2D's own hull, which may differ from the order they were
    // given in.
    const auto* polygon = static_cast<const b2PolygonShape*>(shape);
    for (int i = 0; i < polygon->m_count; ++i)
      out.push_back(physics::toUnits(polygon->m_vertices[i], u));
  } else if (shape->GetType() == b2Shape::e_chain) {
    const auto* chain = static_cast<const b2ChainShape*>(shape);
    for (int i = 0; i < chain->m_count; ++i)
      out.push_back(physics::toUnits(chain->m_vertices[i], u));
  }
  return out;
}

// Box2D also keeps a small skin radius in m_radius for polygons and chains, hence the test for a
// circle. A radius of 0.6 m at 0.06 metres per unit gives about 10.
double PhysicsFixture::getRadius() const {
  const b2Shape* shape = live().GetShape();
  return shape->GetType() == b2Shape::e_circle ? shape->m_radius / units() : 0.0;
}

// Turns true as soon as destroy() is called, even while fixture_ still waits to be freed, and also
// when the body is gone or destroyed.
bool PhysicsFixture::isDestroyed() const {
  if (removed_ || !fixture_) return true;
  auto body = getBody();
  return !body || body->isDestroyed();
}

void PhysicsFixture::destroy() {
  if (removed_) return;
  removed_ = true;
  // Taken before forgetFixture, which may drop the last other owner; the lambda's copy keeps the
  // wrapper alive until release() has run.
  auto self = shared_from_this();
  auto body = getBody();
  if (!body) return;
  body->forgetFixture(this);
  if (auto world = body->getWorld()) world->whenUnlocked([self] { self->release(); });
}

void PhysicsFixture::release() {
  auto body = getBody();
  if (fixture_ && body && body->body_) {
    auto world = body->getWorld();
    if (world) {
      // DestroyFixture ends the fixture's touching contacts and so can call EndContact. The lock
      // makes destroys requested from there wait until Box2D has returned; they run as this scope
      // closes.
      PhysicsWorld::LockScope lock(*world);
      body->body_->DestroyFixture(fixture_);
    }
  }
  fixture_ = nullptr;
}

}  // namespace fl
