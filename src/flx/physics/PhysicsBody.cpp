/*
 * Wraps a Box2D body so that callers work in world units and degrees while the simulation keeps
 * metres and radians. A requested move waits in one pending slot until the world is unlocked, and
 * the position and angle getters answer from that slot meanwhile. Destruction has two stages: the
 * wrapper is marked and leaves the world's list at once, then the Box2D body is freed when the
 * world is unlocked and the fixture wrappers are detached. After the first stage, live() throws
 * for callers that still ask for the body.
 */
#include "flx/physics/PhysicsBody.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "fl/display/DisplayObject.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/physics/PhysicsArbiter.hpp"
#include "flx/physics/PhysicsBodyTransform.hpp"
#include "flx/physics/PhysicsCollisionEvent.hpp"
#include "flx/physics/PhysicsFixture.hpp"
#include "flx/physics/PhysicsRecords.hpp"
#include "flx/physics/PhysicsShapes.hpp"
#include "flx/physics/PhysicsUnits.hpp"
#include "flx/physics/PhysicsWorld.hpp"

namespace fl {
namespace {

// Box2D's own mass sums, run ahead of it: its rotational inertia about the centre of mass is the
// inertia about the origin less mass times the squared centre offset, and it aborts when that
// difference does not stay positive (a tiny shape far from the body's origin).
void requireSoundMass(const b2Body& body, const b2Shape* added, float addedDensity) {
  // Box2D derives no rotational inertia for these bodies, so its check cannot fail on them.
  if (body.GetType() != b2_dynamicBody || body.IsFixedRotation()) return;
  float mass = 0, inertia = 0;
  b2Vec2 center(0, 0);
  auto add = [&](const b2Shape& shape, float density) {
    if (density == 0) return;
    b2MassData data;
    shape.ComputeMass(&data, density);
    mass += data.mass;
    center += data.mass * data.center;
    inertia += data.I;
  };
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
    add(*f->GetShape(), f->GetDensity());
  if (added) add(*added, addedDensity);
  if (mass > 0) center *= 1.0f / mass;
  // With no inertia, as when a body has only chains, Box2D skips the subtraction.
  if (inertia <= 0) return;
  // A circle of radius 0.01 m placed 10 m out has, per kilogram, 100.00005 about the origin and
  // 0.00005 about its centre, under the limit of 0.001, so it is refused; radius 0.1 m gives 0.005
  // and passes. The negated comparison also refuses NaN.
  const float about = inertia - mass * b2Dot(center, center);
  if (!(about > inertia * 1e-5f))
    throw ProgrammingError("the body's shapes are too small for their distance from its origin");
}

}  // namespace

const Params& PhysicsBody::DEFAULT_FIXTURE_PARAMS() {
  static const Params params{{"density", 1.0},
                             {"friction", 0.3},
                             {"restitution", 0.0},
                             {"filter", Params{{"categoryBits", 1}}}};
  return params;
}

PhysicsBody::PhysicsBody(const std::shared_ptr<PhysicsWorld>& world, b2Body* body)
    : world_(world), body_(body) {}

PhysicsBody::~PhysicsBody() = default;

b2Body& PhysicsBody::live() const {
  if (isDestroyed()) throw ProgrammingError("the physics body has been destroyed");
  return *body_;
}

double PhysicsBody::units() const {
  auto world = getWorld();
  return world ? world->getUnitsToMeters() : PhysicsWorld::kFacilityUnitsToMeters;
}

std::shared_ptr<PhysicsFixture> PhysicsBody::addShape(const b2Shape& shape) {
  b2Body& body = live();
  // The lock and the mass are checked before CreateFixture, so a refusal leaves the body as it
  // was. Box2D clones the shape, which may therefore be a temporary.
  getWorld()->requireUnlocked("add a fixture");
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 1;  // the default params' density: Box2D sizes the mass at once
  requireSoundMass(body, &shape, def.density);
  auto fixture = std::make_shared<PhysicsFixture>(body.CreateFixture(&def), weak_from_this(),
                                                  DEFAULT_FIXTURE_PARAMS());
  fixtures_.push_back(fixture);
  return fixture;
}

std::shared_ptr<PhysicsFixture> PhysicsBody::addCircle(double x, double y, double radius) {
  return addShape(physics::makeCircle(x, y, radius, units()));
}

std::shared_ptr<PhysicsFixture> PhysicsBody::addRect(double xMin, double yMin, double xMax,
                                                     double yMax) {
  return addShape(physics::makeRect(xMin, yMin, xMax, yMax, units()));
}

std::shared_ptr<PhysicsFixture> PhysicsBody::addPolygon(const std::vector<double>& vertices) {
  return addShape(physics::makePolygon(vertices, units()));
}

std::shared_ptr<PhysicsFixture> PhysicsBody::addEdges(const std::vector<double>& vertices) {
  // The chain owns its vertex array, and a plain copy would share it, so it is filled in place.
  b2ChainShape chain;
  physics::makeChain(chain, vertices, units());
  return addShape(chain);
}

void PhysicsBody::addPhysicsData(const std::vector<Params>& data) {
  // Records are handled in order with no rollback: when one is refused by an exception, the
  // fixtures of earlier ones stay.
  for (const Params& record : data) {
    std::shared_ptr<PhysicsFixture> fixture;
    if (physics::present(record, "radius")) {
      const std::any* center = physics::present(record, "center");
      eng::Vec2 c = center ? physics::pointFrom(*center, "center") : eng::Vec2{0, 0};
      fixture = addCircle(c.x, c.y, physics::requiredNumber(record, "radius"));
    } else if (physics::shapeName(record) == "rectangle") {
      fixture =
          addRect(physics::requiredNumber(record, "xMin"), physics::requiredNumber(record, "yMin"),
                  physics::requiredNumber(record, "xMax"), physics::requiredNumber(record, "yMax"));
    } else if (auto coords = physics::shapeCoordinates(record)) {
      fixture = addPolygon(*coords);
    } else {
      continue;
    }
    fixture->copyParams(record);
  }
}

std::shared_ptr<PhysicsFixture> PhysicsBody::getFixtureAt(size_t i) const {
  // The test for 1 comes first, as i - 1 would wrap around for 0.
  return i >= 1 && i <= fixtures_.size() ? fixtures_[i - 1] : nullptr;
}

std::shared_ptr<PhysicsFixture> PhysicsBody::findFixtureByName(std::string_view name) const {
  for (const auto& f : fixtures_) {
    if (f->getName() == name) return f;
  }
  return nullptr;
}

std::vector<std::shared_ptr<PhysicsFixture>> PhysicsBody::findFixturesByName(
    std::string_view name) const {
  std::vector<std::shared_ptr<PhysicsFixture>> found;
  std::copy_if(fixtures_.begin(), fixtures_.end(), std::back_inserter(found),
               [&](const auto& f) { return f->getName() == name; });
  return found;
}

void PhysicsBody::forgetFixture(const PhysicsFixture* fixture) {
  std::erase_if(fixtures_, [fixture](const auto& f) { return f.get() == fixture; });
}

void PhysicsBody::setTransform(double x, double y, double angle) {
  live();
  physics::requireFinite(x, "position");
  physics::requireFinite(y, "position");
  physics::requireFinite(angle, "angle");
  auto world = getWorld();
  // Only the first request since the last application queues a job; later ones overwrite the
  // target. During a step, from (5, 5), setX(1) stores (1, 5), then setY(2) reads that back and
  // stores (1, 2), and one job applies both. The slot is filled before queuing, so a job that runs
  // at once finds it. The weak pointer keeps a waiting job from prolonging the body's life.
  const bool waiting = pending_.has_value();
  pending_ = Transform{x, y, angle};
  if (!waiting)
    world->whenUnlocked([weak = weak_from_this()] {
      if (auto self = weak.lock()) self->applyPendingTransform();
    });
}

void PhysicsBody::applyPendingTransform() {
  // The slot is emptied first, so the getters turn back to Box2D and the next setTransform queues
  // a job again. The body may have been destroyed since this one was queued.
  auto target = std::exchange(pending_, std::nullopt);
  if (!target || isDestroyed()) return;
  body_->SetTransform(physics::toMeters(target->x, target->y, units()),
                      physics::toRadians(target->angle));
  // A sleeping body moved would hang where it was put, its contacts never updated.
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  syncTransform();
}

eng::Vec2 PhysicsBody::getPos() const {
  const b2Body& body = live();
  if (pending_) return {pending_->x, pending_->y};
  return physics::toUnits(body.GetPosition(), units());
}

void PhysicsBody::addPos(double dx, double dy) {
  auto p = getPos();
  setPos(p.x + dx, p.y + dy);
}

double PhysicsBody::getAngle() const {
  const b2Body& body = live();
  return pending_ ? pending_->angle : physics::toDegrees(body.GetAngle());
}

void PhysicsBody::setAngle(double angle) {
  // Read through getPos() so that a move still pending is carried over, not undone.
  auto p = getPos();
  setTransform(p.x, p.y, angle);
}

BodyType PhysicsBody::getType() const {
  switch (live().GetType()) {
    case b2_staticBody:
      return BodyType::Static;
    case b2_kinematicBody:
      return BodyType::Kinematic;
    default:
      return BodyType::Dynamic;
  }
}

double PhysicsBody::getMass() const {
  return live().GetMass();
}

double PhysicsBody::getInertia() const {
  const double u = units();
  // Square metres become square units: at 0.01 metres a unit, 1 kilogram square metre reads as
  // 10000.
  return live().GetInertia() / (u * u);
}

void PhysicsBody::resetMassData() {
  b2Body& body = live();
  requireSoundMass(body, nullptr, 0);
  body.ResetMassData();
}

eng::Vec2 PhysicsBody::getLinearVelocity() const {
  return physics::toUnits(live().GetLinearVelocity(), units());
}

void PhysicsBody::setLinearVelocity(double vx, double vy) {
  physics::requireFinite(vx, "velocity");
  physics::requireFinite(vy, "velocity");
  live().SetLinearVelocity(physics::toMeters(vx, vy, units()));
}

double PhysicsBody::getAngularVelocity() const {
  return physics::toDegrees(live().GetAngularVelocity());
}

void PhysicsBody::setAngularVelocity(double omega) {
  physics::requireFinite(omega, "angular velocity");
  live().SetAngularVelocity(physics::toRadians(omega));
}

void PhysicsBody::applyForce(double fx, double fy) {
  physics::requireFinite(fx, "force");
  physics::requireFinite(fy, "force");
  b2Body& body = live();
  // The force adds up until the next step. Passing true wakes the body; Box2D drops a force on a
  // sleeping one.
  body.ApplyForceToCenter(physics::toMeters(fx, fy, units()), true);
}

void PhysicsBody::applyLinearImpulse(double ix, double iy) {
  physics::requireFinite(ix, "impulse");
  physics::requireFinite(iy, "impulse");
  b2Body& body = live();
  // An impulse changes the velocity at once, without waiting for a step; true wakes the body as
  // for forces.
  body.ApplyLinearImpulseToCenter(physics::toMeters(ix, iy, units()), true);
}

bool PhysicsBody::isAwake() const {
  return live().IsAwake();
}

void PhysicsBody::setAwake(bool awake) {
  live().SetAwake(awake);
}

bool PhysicsBody::addEventListener(std::string_view type, const Delegate& callback,
                                   const ListenerSource& source, int priority) {
  bool added = EventDispatcher::addEventListener(type, callback, source, priority);
  armCollisions(type);
  return added;
}

void PhysicsBody::armCollisions(std::string_view type) {
  if (type != Event::COLLISION) return;
  for (auto& fixture : fixtures_)
    fixture->setCollisionHandler(&PhysicsBody::fixtureCollisionHandler);
}

void PhysicsBody::fixtureCollisionHandler(ContactPhase phase, PhysicsFixture& fixtureA,
                                          PhysicsFixture& fixtureB, PhysicsArbiter& arbiter) {
  auto bodyA = fixtureA.getBody();
  auto bodyB = fixtureB.getBody();
  const bool aListens = bodyA && bodyA->hasEventListener(Event::COLLISION);
  const bool bListens = bodyB && bodyB->hasEventListener(Event::COLLISION);
  if (!aListens && !bListens) return;
  PhysicsCollisionEvent event;
  // The names are picked by the enumerator's value, so PHASE and ContactPhase must keep the same
  // order: PreSolve is 2, "preSolve".
  event.phase = PHASE[static_cast<size_t>(phase)];
  event.fixtureA = fixtureA.shared_from_this();
  event.fixtureB = fixtureB.shared_from_this();
  event.arbiter = &arbiter;
  if (aListens) bodyA->dispatchEvent(event);
  if (bListens) bodyB->dispatchEvent(event);
}

std::shared_ptr<PhysicsBody> PhysicsBody::bodyOf(const eng::Prop& prop) {
  // Only the direct parent is looked at: a prop nested deeper in a following group yields none.
  auto transform = std::dynamic_pointer_cast<PhysicsBodyTransform>(prop.parent());
  return transform ? transform->body.lock() : nullptr;
}

void PhysicsBody::syncTransform() {
  if (!transform_ || isDestroyed()) return;
  const b2Body& body = *body_;
  auto p = physics::toUnits(body.GetPosition(), units());
  transform_->setLoc(p.x, p.y);
  transform_->setRot(physics::toDegrees(body.GetAngle()));
}

void PhysicsBody::attachProp(const std::shared_ptr<DisplayObject>& prop) {
  // The transform is made on first use and refers back weakly; a shared pointer would form a cycle
  // with transform_.
  if (!transform_) transform_ = std::make_shared<PhysicsBodyTransform>(weak_from_this());
  syncTransform();
  prop->setParent(nullptr);  // out of any group: the body carries it now
  prop->setLoc(0, 0);
  prop->eng::Prop::setParent(transform_);
  prop_ = prop;
}

void PhysicsBody::unlinkProp() {
  if (!prop_ || !transform_ || prop_->parent() != transform_) return;
  // World place and angle are read while the link still holds; once unlinked, local values are
  // world values. A prop at 15 degrees on a body at 30 keeps 45.
  auto place = prop_->getWorldLoc();
  double angle = prop_->rot().z + transform_->rot().z;
  prop_->eng::Prop::setParent(nullptr);
  prop_->setLoc(place.x, place.y);
  prop_->setRot(angle);
}

void PhysicsBody::destroy() {
  if (removed_) return;
  auto self = shared_from_this();  // the world's list may hold the last other reference
  unlinkProp();
  removed_ = true;
  auto world = getWorld();
  if (!world) return;
  world->forgetBody(this);
  // The job holds a strong reference, unlike that of setTransform, because the wrapper must live
  // until Box2D's body is freed. Until it runs, isDestroyed() is already true while body_ is still
  // set.
  world->whenUnlocked([self] { self->release(); });
}

void PhysicsBody::release() {
  auto world = getWorld();
  if (body_ && world) {
    // DestroyBody reports the end of touching contacts, so listeners can run inside it; the lock
    // makes changes they ask for wait.
    PhysicsWorld::LockScope lock(*world);
    world->b2().DestroyBody(body_);
  }
  // Comes after the destruction: the fixture wrappers must let go of Box2D fixtures that are now
  // gone.
  detach();
}

void PhysicsBody::detach() {
  body_ = nullptr;
  removed_ = true;
  for (auto& fixture : fixtures_)
    fixture->detach();
}

}  // namespace fl
