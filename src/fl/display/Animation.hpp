#pragma once
// A chainable list of tween commands over display objects (any engine prop), run in order on an
// engine coroutine. Builders append a command and return the animation; nothing runs until play.
//
// Timing: a run starts when the engine first runs its coroutine (the step after play). A timed
// command of s seconds then lasts exactly s: its actions update before the run's coroutine in each
// step, so the next command starts in the step in which the last action ended. Child animations
// (parallel, sequence, loop) run inside their parent's run, so they freeze, throttle and end with
// it.
//
// Errors: an exception from a command (or from polling one) is logged and the animation ends as
// stopped (no completion); the engine and any enclosing parallel, sequence or loop go on.
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "eng/core/Action.hpp"
#include "eng/core/Ease.hpp"
#include "eng/core/Timer.hpp"
#include "eng/gfx/Attr.hpp"
#include "eng/gfx/Color.hpp"
#include "fl/display/AnimationCommand.hpp"
#include "fl/display/AnimationContext.hpp"
#include "fl/display/AnimationTarget.hpp"
#include "fl/event/EventDispatcher.hpp"

namespace eng {
class Task;
}

namespace fl {

class Animation : public EventDispatcher, public std::enable_shared_from_this<Animation> {
 public:
  using Ptr = std::shared_ptr<Animation>;
  using Num = std::optional<double>;  // absent: the animation's default (seconds) or no change
  using EaseOpt = std::optional<eng::Ease>;
  using ContextPtr = std::shared_ptr<AnimationContext>;
  // Makes the action of a timed command for one target (started by the command).
  using ActionFunc = std::function<std::shared_ptr<eng::Action>(const std::shared_ptr<eng::Prop>&,
                                                                double, eng::Ease)>;

  // The ease of timed commands that name none and whose animation names none either.
  static constexpr eng::Ease kDefaultEase = eng::Ease::Smooth;

  static Ptr make(std::vector<AnimationTarget> targets = {}, double sec = 1, EaseOpt ease = {});
  template <typename T>
  static Ptr make(const std::shared_ptr<T>& target, double sec = 1, EaseOpt ease = {}) {
    return make(target ? std::vector{animationTarget(target)} : std::vector<AnimationTarget>{}, sec,
                ease);
  }
  template <typename T>
  static Ptr make(const std::vector<std::shared_ptr<T>>& targets, double sec = 1,
                  EaseOpt ease = {}) {
    return make(animationTargets(targets), sec, ease);
  }
  // An ease in the seconds place: its number becomes the default seconds and no default ease is
  // set (the chains built this way give every timed command its own seconds).
  template <typename T>
  static Ptr make(const std::shared_ptr<T>& target, eng::Ease easeInSecondsPlace) {
    return make(target, static_cast<double>(easeInSecondsPlace), std::nullopt);
  }

  // Instant commands.
  Animation& setLeft(double v);
  Animation& setTop(double v);
  Animation& setRight(double v);
  Animation& setBottom(double v);
  Animation& setPos(double x, double y);
  Animation& setLoc(double x, double y, Num z = {});
  Animation& setRot(double x, double y, double z);
  Animation& setScl(double x, double y, Num z = {});
  Animation& setAttr(eng::Attr attr, double v);
  Animation& setIndex(int index);
  Animation& setColor(double r, double g, double b, double a = 1);
  Animation& setVisible(bool on);
  Animation& callFunc(std::function<void(Animation&)> func);

  // Timed commands: every target at once; the command lasts as long as its slowest target.
  Animation& moveLoc(double dx, double dy, Num dz = {}, Num sec = {}, EaseOpt ease = {});
  Animation& seekLoc(double x, double y, Num z = {}, Num sec = {}, EaseOpt ease = {});
  Animation& moveRot(double dx, double dy, double dz, Num sec = {}, EaseOpt ease = {});
  // Turns to the angles after correctSeekValue (z takes one extra full turn).
  Animation& seekRot(double x, double y, double z, Num sec = {}, EaseOpt ease = {});
  Animation& moveScl(double dx, double dy, Num dz = {}, Num sec = {}, EaseOpt ease = {});
  Animation& seekScl(double x, double y, Num z = {}, Num sec = {}, EaseOpt ease = {});
  Animation& moveAttr(eng::Attr attr, double dv, Num sec = {}, EaseOpt ease = {});
  Animation& seekAttr(eng::Attr attr, double v, Num sec = {}, EaseOpt ease = {});
  Animation& moveColor(double dr, double dg, double db, double da, Num sec = {}, EaseOpt ease = {});
  Animation& seekColor(double r, double g, double b, double a, Num sec = {}, EaseOpt ease = {});
  // Colour (0, 0, 0, 0) at the start, eased to (1, 1, 1, 1); fadeOut the other way.
  Animation& fadeIn(Num sec = {}, EaseOpt ease = {});
  Animation& fadeOut(Num sec = {}, EaseOpt ease = {});
  // Colour (r, g, b, a) at the start, eased to alpha 0 (fadeOutAlpha) or 1 (fadeInAlpha).
  Animation& fadeOutAlpha(double r = 1, double g = 1, double b = 1, double a = 1, Num sec = {},
                          EaseOpt ease = {});
  Animation& fadeInAlpha(double r = 1, double g = 1, double b = 1, double a = 0, Num sec = {},
                         EaseOpt ease = {});
  // Frame animation of the deck index: frame i shows from sec x (i - 1) for sec seconds (the last
  // frame as long as the others). Loop (the default) ends the command at once, frames going on.
  Animation& moveIndex(std::vector<int> indexes, Num sec = {},
                       std::optional<eng::Timer::Mode> mode = {});
  Animation& wait(Num sec = {});

  // Structure. parallel and sequence replace the children that release() releases; when this
  // animation was already marked autoRelease, the children are marked too when they run.
  Animation& parallel(std::vector<Ptr> anims);
  Animation& sequence(std::vector<Ptr> anims);
  // maxCount > 0 plays anim maxCount + 1 times; 0 or less plays it until the parent stops. Each
  // play after the first starts in the step the one before ended, so a loop keeps its rate.
  Animation& loop(int maxCount, Ptr anim);

  // Control.
  Animation& play(ContextPtr context = nullptr);
  // play, but the run's first commands run before it returns: a timed command played outside an
  // engine update then ends exactly its seconds later (the scene manager's close transitions).
  Animation& playNow(ContextPtr context = nullptr);
  Animation& stop();
  Animation& pause();
  Animation& resume();
  bool isRunning() const { return running_; }
  bool isPaused() const { return paused_; }
  // Drops every command; only while not running.
  Animation& clear();
  Animation& setThrottle(double throttle);
  double getThrottle() const { return throttle_; }
  Animation& autoRelease();
  // Releases the children, drops commands, targets and contexts. A released animation is done.
  void release();

  Animation& addCommand(std::shared_ptr<AnimationCommand> command);
  std::shared_ptr<AnimationCommand> newCommand(AnimationCommand::Play play,
                                               AnimationCommand::Handler stop = {},
                                               AnimationCommand::Handler resume = {},
                                               AnimationCommand::Handler pause = {});
  // A timed command: one action group, reused by every run, into which actionFunc's action for
  // each target is started; sec and ease are read when the command starts.
  std::shared_ptr<AnimationCommand> newActionCommand(ActionFunc actionFunc, Num sec = {},
                                                     EaseOpt ease = {});

  // The angle rule of seekRot: requested moved by whole turns to within half a turn of current;
  // with spin, one more full turn away from 0 (-360 for a negative request, +360 otherwise).
  static double correctSeekValue(double current, double requested, bool spin);

  // The live targets' props.
  std::vector<std::shared_ptr<eng::Prop>> targetProps() const;
  size_t commandCount() const { return commands_.size(); }
  double defaultSeconds() const { return second_; }
  // The group under which the current run's actions start (the engine root outside a run).
  std::shared_ptr<eng::ActionGroup> actionLane() const;

 private:
  Animation(std::vector<AnimationTarget> targets, double sec, EaseOpt ease);
  using Commands = std::vector<std::shared_ptr<AnimationCommand>>;
  static eng::Task runCommands(Ptr self, ContextPtr ctx, Commands commands);

  Animation& playIn(ContextPtr context, const std::shared_ptr<eng::ActionGroup>& parent,
                    bool now = false);
  void complete(const ContextPtr& ctx);
  // Runs f; an exception is logged and stops the animation. False when f failed.
  bool guard(const std::function<void()>& f);
  Animation& instant(std::function<void(AnimationTarget&)> f);
  Animation& tween(std::vector<std::pair<eng::Attr, Num>> values, bool seek, Num sec, EaseOpt ease);
  Animation& tweenXyz(eng::Attr x, double vx, double vy, Num vz, bool seek, Num sec, EaseOpt ease);
  Animation& fade(const eng::Color& from, const eng::Color& to, Num sec, EaseOpt ease);
  // Parent-side play of a child: throttle shared, run inside this run's lane; `now` runs its first
  // commands at once (see playNow).
  void playChild(const Ptr& child, bool markRelease, bool now = false);
  void syncThrottle(const Ptr& child) const;
  std::shared_ptr<AnimationCommand> structure(std::vector<Ptr> children, AnimationCommand::Play);

  std::vector<AnimationTarget> targets_;
  Commands commands_;
  double second_;
  EaseOpt easeType_;
  bool running_ = false;
  bool paused_ = false;
  std::vector<ContextPtr> contexts_;
  double throttle_ = 1;
  bool autoRelease_ = false;
  std::vector<Ptr> children_;
  std::weak_ptr<eng::ActionGroup> lane_;
};

}  // namespace fl
