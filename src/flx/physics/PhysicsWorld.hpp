#pragma once
// A rigid-body 2D world over Box2D. Lengths and gravity are in world units (scaled to metres by
// unitsToMeters), angles in degrees. The world steps as an engine action, so it freezes with the
// whole-game pause. While it steps, bodies and fixtures cannot be added, and destroys and
// transforms wait for the end of the step (Box2D aborts the process otherwise).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eng/gfx/Geometry.hpp"
#include "fl/event/EventDispatcher.hpp"
#include "fl/util/Params.hpp"
#include "flx/physics/BodyType.hpp"

class b2World;

namespace eng {
class Action;
}

namespace fl {

class DisplayObject;
class PhysicsBody;
class PhysicsContactListener;

class PhysicsWorld : public EventDispatcher, public std::enable_shared_from_this<PhysicsWorld> {
 public:
  // gravity (0, 10) pulls towards growing y (down on the framework's layers); unitsToMeters 0.06.
  static const Params& DEFUALT_PARAMS();
  static const std::map<std::string, BodyType, std::less<>>& BODY_TYPES();
  // What a world has where params leave a setting out.
  static constexpr eng::Vec2 kFacilityGravity{0, 0};
  static constexpr double kFacilityUnitsToMeters = 1;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  // With DEFUALT_PARAMS.
  static std::shared_ptr<PhysicsWorld> make();
  static std::shared_ptr<PhysicsWorld> make(const Params& params);
  PhysicsWorld();
  ~PhysicsWorld() override;

  // `gravity` {x, y} and `unitsToMeters`; absent keys leave their setting unchanged.
  void copyParams(const Params& params);
  void setGravity(double x, double y);
  eng::Vec2 getGravity() const { return gravity_; }
  // Metres per world unit (positive); set it before adding bodies.
  void setUnitsToMeters(double unitsToMeters);
  double getUnitsToMeters() const { return unitsToMeters_; }
  void setIterations(int velocity, int position);

  // Steps once per engine step under the current root, until stop.
  void start();
  void stop();
  bool isBusy() const;
  // One step of dt seconds; refused during a step.
  void step(double dt);
  // True while Box2D steps (or lets things go): see the class comment.
  bool isLocked() const { return locks_ > 0; }

  // A name of BODY_TYPES ("dynamic" when absent); another name is refused.
  std::shared_ptr<PhysicsBody> addBody(std::optional<std::string_view> bodyType = std::nullopt);
  std::shared_ptr<PhysicsBody> addBody(BodyType type);
  // A body of params' `type` at (left, top) with one rectangle (0, 0)–(width, height) that takes
  // params as FixtureParams; its mass data recomputed.
  std::shared_ptr<PhysicsBody> createRect(double left, double top, double width, double height,
                                          const Params& params = {});
  // A body shaped by the records (a rectangle of the prop's size when none), carrying the prop
  // centred on its origin; records without a shape are rectangles, rectangles take the prop's
  // bounds for missing corners, circles radius width / 2 at the origin. The records are copied.
  std::shared_ptr<PhysicsBody> createBodyFromProp(const std::shared_ptr<DisplayObject>& prop,
                                                  std::optional<std::string_view> bodyType = {},
                                                  const std::vector<Params>& data = {});

  const std::vector<std::shared_ptr<PhysicsBody>>& getBodies() const { return bodies_; }

 private:
  friend class PhysicsBody;
  friend class PhysicsFixture;
  friend class PhysicsContactListener;
  // Holds the world locked for its lifetime; the last one to go runs what waited.
  class LockScope {
   public:
    explicit LockScope(PhysicsWorld& world) : world_(world) { ++world_.locks_; }
    ~LockScope();
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;

   private:
    PhysicsWorld& world_;
  };
  b2World& b2() const { return *world_; }
  // Raises ProgrammingError while locked.
  void requireUnlocked(std::string_view what) const;
  // Runs f now, or when the world unlocks.
  void whenUnlocked(std::function<void()> f);
  void runDeferred();
  void forgetBody(const PhysicsBody* body);

  std::unique_ptr<PhysicsContactListener> listener_;
  std::unique_ptr<b2World> world_;
  std::vector<std::shared_ptr<PhysicsBody>> bodies_;
  std::shared_ptr<eng::Action> stepper_;
  eng::Vec2 gravity_ = kFacilityGravity;
  double unitsToMeters_ = kFacilityUnitsToMeters;
  int velocityIterations_ = kVelocityIterations;
  int positionIterations_ = kPositionIterations;
  int locks_ = 0;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace fl
