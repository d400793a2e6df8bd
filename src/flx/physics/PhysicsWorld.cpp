/*
 * Owns the Box2D world and its body wrappers, steps them and holds back changes Box2D cannot take
 * mid-step. step() holds a LockScope around Box2D's solver; whatever whenUnlocked() queued
 * meanwhile runs when the last scope closes, and only then do the bodies sync their transforms.
 * Adding a body is refused while locked instead of queued, since the caller needs the result at
 * once. The world must be owned by a shared_ptr, because stepping, starting and adding bodies all
 * take pointers to itself.
 */
#include "flx/physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <exception>

#include "eng/core/Log.hpp"
#include "fl/display/DisplayObject.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/util/ParamValues.hpp"
#include "flx/physics/PhysicsBody.hpp"
#include "flx/physics/PhysicsContactListener.hpp"
#include "flx/physics/PhysicsFixture.hpp"
#include "flx/physics/PhysicsRecords.hpp"
#include "flx/physics/PhysicsStepAction.hpp"
#include "flx/physics/PhysicsUnits.hpp"

namespace fl {
namespace {

// Dynamic leaves the switch for the final return, so a value outside the enum also yields a
// dynamic body.
b2BodyType b2TypeOf(BodyType type) {
  switch (type) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

// Only make() without arguments applies these; a world constructed directly starts with zero
// gravity and a factor of 1.
const Params& PhysicsWorld::DEFUALT_PARAMS() {
  static const Params params{{"gravity", List{0.0, 10.0}}, {"unitsToMeters", 0.06}};
  return params;
}

const std::map<std::string, BodyType, std::less<>>& PhysicsWorld::BODY_TYPES() {
  static const std::map<std::string, BodyType, std::less<>> types{
      {"dynamic", BodyType::Dynamic},
      {"static", BodyType::Static},
      {"kinematic", BodyType::Kinematic}};
  return types;
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::make() {
  return make(DEFUALT_PARAMS());
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::make(const Params& params) {
  auto world = std::make_shared<PhysicsWorld>();
  world->copyParams(params);
  return world;
}

// The listener is built before the b2World that points to it and, by member order, destroyed after
// it.
PhysicsWorld::PhysicsWorld()
    : listener_(std::make_unique<PhysicsContactListener>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  world_->SetContactListener(listener_.get());
  setGravity(gravity_.x, gravity_.y);
}

PhysicsWorld::~PhysicsWorld() {
  if (stepper_) stepper_->stop();
  world_->SetContactListener(nullptr);
  // Other owners may keep body wrappers longer than the world, so they are cut loose while the
  // b2World still exists.
  for (auto& body : bodies_)
    body->detach();
}

// Scopes nest: going from 2 to 1 runs nothing, from 1 to 0 runs the queue. The count drops first,
// so queued changes find the world unlocked.
PhysicsWorld::LockScope::~LockScope() {
  if (--world_.locks_ == 0) world_.runDeferred();
}

void PhysicsWorld::copyParams(const Params& params) {
  if (const std::any* g = physics::present(params, "gravity")) {
    auto xy = numbersFrom(*g, "gravity", 2);
    setGravity(xy[0], xy[1]);
  }
  if (const std::any* u = physics::present(params, "unitsToMeters"))
    setUnitsToMeters(valueAs<double>(*u, "unitsToMeters"));
}

// Both numbers are checked before anything is stored. Gravity (0, 10) at 0.06 metres per unit
// reaches Box2D as (0, 0.6).
void PhysicsWorld::setGravity(double x, double y) {
  physics::requireFinite(x, "gravity");
  physics::requireFinite(y, "gravity");
  gravity_ = {x, y};
  world_->SetGravity(physics::toMeters(x, y, unitsToMeters_));
}

void PhysicsWorld::setUnitsToMeters(double unitsToMeters) {
  physics::requireFinite(unitsToMeters, "unitsToMeters");
  if (unitsToMeters <= 0) throw ProgrammingError("unitsToMeters must be positive");
  unitsToMeters_ = unitsToMeters;
  // Gravity is kept in world units, so it means the same whichever of the two is set first.
  world_->SetGravity(physics::toMeters(gravity_.x, gravity_.y, unitsToMeters_));
}

void PhysicsWorld::setIterations(int velocity, int position) {
  if (velocity < 1 || position < 1) throw ProgrammingError("iterations must be at least 1");
  velocityIterations_ = velocity;
  positionIterations_ = position;
}

// Repeated starts reuse one action. It gets a weak pointer because the world owns the action, and
// a strong one would keep both alive forever.
void PhysicsWorld::start() {
  if (!stepper_) stepper_ = std::make_shared<PhysicsStepAction>(weak_from_this());
  stepper_->start();
}

void PhysicsWorld::stop() {
  if (stepper_) stepper_->stop();
}

bool PhysicsWorld::isBusy() const {
  return stepper_ && stepper_->isActive();
}

void PhysicsWorld::step(double dt) {
  requireUnlocked("step the world");
  physics::requireNonNegative(dt, "step");
  auto keep = shared_from_this();  // a listener may drop the last other owner
  {
    // The inner block ends the lock before the sync below, so changes queued by contact handlers
    // are already applied by then.
    LockScope lock(*this);
    world_->Step(static_cast<float>(dt), velocityIterations_, positionIterations_);
  }
  // Loops over a copy, so the list may change during a sync without upsetting the iteration.
  for (auto& body : std::vector(bodies_))
    body->syncTransform();
}

void PhysicsWorld::requireUnlocked(std::string_view what) const {
  if (isLocked())
    throw ProgrammingError("cannot " + std::string(what) + " while the physics world steps");
}

// An exception from f reaches the caller when it runs at once, but is only logged when it was
// queued.
void PhysicsWorld::whenUnlocked(std::function<void()> f) {
  if (isLocked()) {
    deferred_.push_back(std::move(f));
  } else {
    f();
  }
}

void PhysicsWorld::runDeferred() {
  while (!deferred_.empty() && !isLocked()) {
    // Moved out and erased before it runs: f may lock and unlock the world, which enters this
    // function again, and that inner call must go on with the next entry rather than repeat this
    // one.
    auto f = std::move(deferred_.front());
    deferred_.erase(deferred_.begin());
    // This runs from LockScope's destructor, where an escaping exception would terminate the
    // program. One failed change also must not stop the rest of the queue.
    try {
      f();
    } catch (const std::exception& e) {
      eng::log("PhysicsWorld: a deferred change failed: ", e.what());
    }
  }
}

void PhysicsWorld::forgetBody(const PhysicsBody* body) {
  std::erase_if(bodies_, [body](const auto& b) { return b.get() == body; });
}

std::shared_ptr<PhysicsBody> PhysicsWorld::addBody(std::optional<std::string_view> bodyType) {
  if (!bodyType) return addBody(BodyType::Dynamic);
  // The map's transparent comparison finds a string_view without building a string. Case counts,
  // so "Dynamic" is refused.
  auto it = BODY_TYPES().find(*bodyType);
  if (it == BODY_TYPES().end())
    throw ProgrammingError("unknown body type \"" + std::string(*bodyType) + "\"");
  return addBody(it->second);
}

std::shared_ptr<PhysicsBody> PhysicsWorld::addBody(BodyType type) {
  // Checked before CreateBody, which Box2D does not allow while it is stepping.
  requireUnlocked("add a body");
  b2BodyDef def;
  def.type = b2TypeOf(type);
  auto body = std::make_shared<PhysicsBody>(shared_from_this(), world_->CreateBody(&def));
  bodies_.push_back(body);
  return body;
}

std::shared_ptr<PhysicsBody> PhysicsWorld::createRect(double left, double top, double width,
                                                      double height, const Params& params) {
  std::shared_ptr<PhysicsBody> body;
  const std::any* type = physics::present(params, "type");
  // The type may be given as a BodyType or as its name. The string behind the view lasts until
  // addBody returns, so the view must not be stored in a variable first.
  if (type && std::any_cast<BodyType>(type)) {
    body = addBody(*std::any_cast<BodyType>(type));
  } else {
    body = addBody(type ? std::optional<std::string_view>(valueAs<std::string>(*type, "type"))
                        : std::nullopt);
  }
  body->addRect(0, 0, width, height)->copyParams(params);
  body->setPos(left, top);
  // Comes after copyParams, since a density given in params affects the mass only once it is
  // recomputed.
  body->resetMassData();
  return body;
}

std::shared_ptr<PhysicsBody> PhysicsWorld::createBodyFromProp(
    const std::shared_ptr<DisplayObject>& prop, std::optional<std::string_view> bodyType,
    const std::vector<Params>& data) {
  if (!prop) throw ProgrammingError("createBodyFromProp needs a prop");
  // No records means one empty record, which the loop below turns into a rectangle of the prop's
  // size.
  std::vector<Params> records = data.empty() ? std::vector<Params>{Params{}} : data;
  auto body = addBody(bodyType);
  const double w = prop->getWidth(), h = prop->getHeight();
  for (Params& record : records) {
    // A shape given as coordinates has no name, so it matches neither branch below and passes
    // through unchanged.
    if (!physics::present(record, "shape")) record.set("shape", std::string("rectangle"));
    auto shape = physics::shapeName(record);
    if (shape == "rectangle") {
      // The origin is the prop's centre: a 40 by 20 prop gives (-20, -10) to (20, 10). Each corner
      // value is filled in separately, so a record with only xMin 0 spans 0 to 20 across.
      const std::pair<const char*, double> corners[] = {
          {"xMin", -w / 2}, {"yMin", -h / 2}, {"xMax", w / 2}, {"yMax", h / 2}};
      for (const auto& [key, value] : corners) {
        if (!physics::present(record, key)) record.set(key, value);
      }
    } else if (shape == "circle") {
      if (!physics::present(record, "radius")) record.set("radius", w / 2);
      if (!physics::present(record, "center")) record.set("center", Params{{"x", 0.0}, {"y", 0.0}});
    }
  }
  body->addPhysicsData(records);
  body->attachProp(prop);
  // Left to the end so that the mass covers the fixtures made from all the records.
  body->resetMassData();
  return body;
}
}  // namespace fl
