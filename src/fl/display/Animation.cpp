/*
 * Builds a list of commands and plays it on an engine coroutine. Builder calls append command
 * objects whose play handler does its work at once or starts an engine action and returns a poll
 * that holds the run until the action ends. Starting a run creates a scope with a lane for actions
 * and child runs, copies the command list and hands it to the coroutine, which steps through it
 * and completes the run. Stop and pause act through flags in the run's context, which the
 * coroutine checks, and through the handlers of the commands. Nested animations are ordinary
 * commands that play their children in the parent's lane and copy the parent's throttle to them at
 * each poll.
 */
#include "fl/display/Animation.hpp"

#include <algorithm>
#include <exception>

#include "eng/core/Coroutine.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/AnimCurve.hpp"
#include "eng/gfx/AttrTween.hpp"
#include "eng/gfx/CurveAnimator.hpp"
#include "fl/util/Logger.hpp"

namespace fl {
namespace {

// One run: the lane holds the commands' actions and child runs and updates before the coroutine,
// so the coroutine sees an action's end in the step it happens. The scope ends once the
// coroutine has ended and nothing it started is still going (a looping frame animation keeps it).
class RunScope : public eng::ActionGroup {
 public:
  std::shared_ptr<eng::ActionGroup> lane = eng::ActionGroup::make();
  bool finished = false;

 protected:
  // The base update comes first because it runs the lane and the coroutine: a coroutine that ends
  // in this step has then already set finished when the test is made.
  bool onUpdate(double dt) override {
    ActionGroup::onUpdate(dt);
    return finished && lane->childCount() == 0;
  }
};

using Channels = std::vector<eng::AttrTween::Channel>;

// With seek true the channel values are the values to reach; with seek false they are amounts to
// add. The seek and move builders differ only in this flag.
std::shared_ptr<eng::Action> attrTween(const std::shared_ptr<eng::Prop>& p, Channels channels,
                                       bool seek, double sec, eng::Ease ease) {
  return std::make_shared<eng::AttrTween>(p, std::move(channels), seek, sec, ease);
}

Channels colorChannels(const eng::Color& c) {
  return {{eng::Attr::COL_R, c.r},
          {eng::Attr::COL_G, c.g},
          {eng::Attr::COL_B, c.b},
          {eng::Attr::COL_A, c.a}};
}

// Pause and resume handlers of a command that drives one action.
void pauseHandlers(AnimationCommand& cmd, const std::shared_ptr<eng::Action>& action) {
  // The stored action lets runCommands, resume and setThrottle set its speed. The handlers capture
  // the action themselves, so they still work after release() has reset this field.
  cmd.action = action;
  cmd.stop = [action](Animation&) { action->stop(); };
  cmd.pause = [action](Animation&) { action->pause(true); };
  cmd.resume = [action](Animation&) { action->pause(false); };
}

}  // namespace

Animation::Animation(std::vector<AnimationTarget> targets, double sec, EaseOpt ease)
    : targets_(std::move(targets)), second_(sec), easeType_(ease) {}

Animation::Ptr Animation::make(std::vector<AnimationTarget> targets, double sec, EaseOpt ease) {
  return Ptr(new Animation(std::move(targets), sec, ease));
}

// Targets are held weakly, so a prop that has gone is left out and the result may be empty. The
// returned pointers keep the live ones alive while the caller uses them.
std::vector<std::shared_ptr<eng::Prop>> Animation::targetProps() const {
  std::vector<std::shared_ptr<eng::Prop>> out;
  for (auto& t : targets_)
    if (auto p = t.prop.lock()) out.push_back(std::move(p));
  return out;
}

// lane_ is weak: the run's scope owns the lane, so once that scope is gone the lookup falls back
// to the engine root.
std::shared_ptr<eng::ActionGroup> Animation::actionLane() const {
  auto lane = lane_.lock();
  return lane ? lane : eng::Engine::get().root();
}

// Brings the request to within 180 degrees of current, so the turn takes the short way. From 350
// to 10 the difference is -340, so v becomes 370 and the turn is 20 degrees; with spin it becomes
// 730. The spin's direction follows the sign of the original request, not of the corrected value:
// from 10 to 350, v is first -10, then 350. A difference of exactly 180 is left as it is.
double Animation::correctSeekValue(double current, double requested, bool spin) {
  double v = requested;
  while (v - current < -180)
    v += 360;
  while (v - current > 180)
    v -= 360;
  if (spin) v += requested < 0 ? -360 : 360;
  return v;
}

// --- commands -----------------------------------------------------------------------------------

Animation& Animation::addCommand(std::shared_ptr<AnimationCommand> command) {
  if (command) commands_.push_back(std::move(command));
  return *this;
}

std::shared_ptr<AnimationCommand> Animation::newCommand(AnimationCommand::Play play,
                                                        AnimationCommand::Handler stop,
                                                        AnimationCommand::Handler resume,
                                                        AnimationCommand::Handler pause) {
  // The command is returned after it has been appended, so that callers can still attach an action
  // or further handlers to the shared object. Note the parameter order: resume comes before pause.
  auto cmd = std::make_shared<AnimationCommand>();
  cmd->play = std::move(play);
  cmd->stop = std::move(stop);
  cmd->resume = std::move(resume);
  cmd->pause = std::move(pause);
  addCommand(cmd);
  return cmd;
}

std::shared_ptr<AnimationCommand> Animation::newActionCommand(ActionFunc actionFunc, Num sec,
                                                              EaseOpt ease) {
  // The group is created at build time because the stop, pause and resume handlers need a fixed
  // object to act on, whichever run is under way.
  auto group = eng::ActionGroup::make();
  auto cmd = newCommand([group, actionFunc = std::move(actionFunc), sec, ease](
                            Animation& a, AnimationContext&) -> AnimationCommand::Wait {
    auto props = a.targetProps();
    // With no live target the command ends at once instead of waiting out its seconds.
    if (props.empty()) return {};
    // The command's own value wins, then the animation's; the ease has kDefaultEase as a third
    // choice.
    double s = sec.value_or(a.second_);
    eng::Ease e = ease.value_or(a.easeType_.value_or(kDefaultEase));
    group->start(a.actionLane());
    for (auto& p : props) {
      // actionFunc is called when the command starts, so it sees the prop as the earlier commands
      // left it. It may return null to skip a target.
      if (auto action = actionFunc(p, s, e)) action->start(group);
    }
    return [group] {
      if (group->isBusy()) return true;
      group->stop();  // done: leave the run's lane
      return false;
    };
  });
  pauseHandlers(*cmd, group);
  return cmd;
}

// f is called only for targets whose prop is still alive. The setters below rely on this when they
// use the result of lock() without a test.
Animation& Animation::instant(std::function<void(AnimationTarget&)> f) {
  newCommand([f = std::move(f)](Animation& a, AnimationContext&) -> AnimationCommand::Wait {
    auto targets = a.targets_;  // a command may release the animation
    for (auto& t : targets)
      if (!t.prop.expired()) f(t);
    return {};
  });
  return *this;
}

Animation& Animation::tween(std::vector<std::pair<eng::Attr, Num>> values, bool seek, Num sec,
                            EaseOpt ease) {
  // Absent values get no channel, so that attribute is left alone: moveLoc(5, 0) without dz makes
  // channels for x and y only. A value of 0 is present and does get one.
  Channels channels;
  for (auto& [attr, v] : values)
    if (v) channels.push_back({attr, *v});
  newActionCommand([channels, seek](const std::shared_ptr<eng::Prop>& p, double s,
                                    eng::Ease e) { return attrTween(p, channels, seek, s, e); },
                   sec, ease);
  return *this;
}

// x, y and z are consecutive attributes.
Animation& Animation::tweenXyz(eng::Attr x, double vx, double vy, Num vz, bool seek, Num sec,
                               EaseOpt ease) {
  // Steps through the enumerators by number, so the x, y and z entries of eng::Attr must stay
  // adjacent and in that order, or the tween would drive the wrong attribute.
  auto next = [x](int i) { return static_cast<eng::Attr>(static_cast<int>(x) + i); };
  return tween({{x, vx}, {next(1), vy}, {next(2), vz}}, seek, sec, ease);
}

Animation& Animation::fade(const eng::Color& from, const eng::Color& to, Num sec, EaseOpt ease) {
  newActionCommand(
      [from, to](const std::shared_ptr<eng::Prop>& p, double s, eng::Ease e) {
        // The start colour is set when the command begins, not when it is built, so the prop jumps
        // to it whatever colour it had before.
        p->setColor(from);
        return attrTween(p, colorChannels(to), true, s, e);
      },
      sec, ease);
  return *this;
}

Animation& Animation::setLeft(double v) {
  return instant([v](AnimationTarget& t) { t.setLeft(v); });
}
Animation& Animation::setTop(double v) {
  return instant([v](AnimationTarget& t) { t.setTop(v); });
}
Animation& Animation::setRight(double v) {
  return instant([v](AnimationTarget& t) { t.setRight(v); });
}
Animation& Animation::setBottom(double v) {
  return instant([v](AnimationTarget& t) { t.setBottom(v); });
}
Animation& Animation::setVisible(bool on) {
  return instant([on](AnimationTarget& t) { t.setVisible(on); });
}

Animation& Animation::setPos(double x, double y) {
  return setLoc(x, y);
}

Animation& Animation::setLoc(double x, double y, Num z) {
  return instant([x, y, z](AnimationTarget& t) {
    // An absent z is filled with the z the prop has when the command runs, not the one it had when
    // the chain was built. setScl does the same.
    auto p = t.prop.lock();
    p->setLoc(x, y, z.value_or(p->loc().z));
  });
}

Animation& Animation::setRot(double x, double y, double z) {
  return instant([x, y, z](AnimationTarget& t) { t.prop.lock()->setRot(x, y, z); });
}

Animation& Animation::setScl(double x, double y, Num z) {
  return instant([x, y, z](AnimationTarget& t) {
    auto p = t.prop.lock();
    p->setScl(x, y, z.value_or(p->scl().z));
  });
}

Animation& Animation::setAttr(eng::Attr attr, double v) {
  return instant([attr, v](AnimationTarget& t) { t.prop.lock()->setAttr(attr, v); });
}

Animation& Animation::setIndex(int index) {
  return instant([index](AnimationTarget& t) { t.prop.lock()->setIndex(index); });
}

Animation& Animation::setColor(double r, double g, double b, double a) {
  return instant([c = eng::Color{r, g, b, a}](AnimationTarget& t) { t.prop.lock()->setColor(c); });
}

Animation& Animation::callFunc(std::function<void(Animation&)> func) {
  // func may stop the animation or change its command list: the run works on its own copy of the
  // list and checks the stopped flag after each play handler.
  newCommand([func = std::move(func)](Animation& a, AnimationContext&) -> AnimationCommand::Wait {
    if (func) func(a);
    return {};
  });
  return *this;
}

Animation& Animation::moveLoc(double dx, double dy, Num dz, Num sec, EaseOpt ease) {
  return tweenXyz(eng::Attr::LOC_X, dx, dy, dz, false, sec, ease);
}

Animation& Animation::seekLoc(double x, double y, Num z, Num sec, EaseOpt ease) {
  return tweenXyz(eng::Attr::LOC_X, x, y, z, true, sec, ease);
}

Animation& Animation::moveRot(double dx, double dy, double dz, Num sec, EaseOpt ease) {
  return tweenXyz(eng::Attr::ROT_X, dx, dy, dz, false, sec, ease);
}

Animation& Animation::seekRot(double x, double y, double z, Num sec, EaseOpt ease) {
  newActionCommand(
      [x, y, z](const std::shared_ptr<eng::Prop>& p, double s, eng::Ease e) {
        // The rotation is read per target as the command starts, so each prop gets its own short
        // way round. x and y use the plain rule and z the spin: from z = 0, a request of 90 ends
        // at 450.
        const auto& r = p->rot();
        return attrTween(p,
                         {{eng::Attr::ROT_X, correctSeekValue(r.x, x, false)},
                          {eng::Attr::ROT_Y, correctSeekValue(r.y, y, false)},
                          {eng::Attr::ROT_Z, correctSeekValue(r.z, z, true)}},
                         true, s, e);
      },
      sec, ease);
  return *this;
}

Animation& Animation::moveScl(double dx, double dy, Num dz, Num sec, EaseOpt ease) {
  return tweenXyz(eng::Attr::SCL_X, dx, dy, dz, false, sec, ease);
}

Animation& Animation::seekScl(double x, double y, Num z, Num sec, EaseOpt ease) {
  return tweenXyz(eng::Attr::SCL_X, x, y, z, true, sec, ease);
}

Animation& Animation::moveAttr(eng::Attr attr, double dv, Num sec, EaseOpt ease) {
  return tween({{attr, dv}}, false, sec, ease);
}

Animation& Animation::seekAttr(eng::Attr attr, double v, Num sec, EaseOpt ease) {
  return tween({{attr, v}}, true, sec, ease);
}

Animation& Animation::moveColor(double dr, double dg, double db, double da, Num sec, EaseOpt ease) {
  using eng::Attr;
  return tween({{Attr::COL_R, dr}, {Attr::COL_G, dg}, {Attr::COL_B, db}, {Attr::COL_A, da}}, false,
               sec, ease);
}

Animation& Animation::seekColor(double r, double g, double b, double a, Num sec, EaseOpt ease) {
  using eng::Attr;
  return tween({{Attr::COL_R, r}, {Attr::COL_G, g}, {Attr::COL_B, b}, {Attr::COL_A, a}}, true, sec,
               ease);
}

Animation& Animation::fadeIn(Num sec, EaseOpt ease) {
  return fade({0, 0, 0, 0}, {1, 1, 1, 1}, sec, ease);
}

Animation& Animation::fadeOut(Num sec, EaseOpt ease) {
  return fade({1, 1, 1, 1}, {0, 0, 0, 0}, sec, ease);
}

Animation& Animation::fadeOutAlpha(double r, double g, double b, double a, Num sec, EaseOpt ease) {
  // Red, green and blue are the same at both ends, so only alpha changes during the tween;
  // fadeInAlpha works alike.
  return fade({r, g, b, a}, {r, g, b, 0}, sec, ease);
}

Animation& Animation::fadeInAlpha(double r, double g, double b, double a, Num sec, EaseOpt ease) {
  return fade({r, g, b, a}, {r, g, b, 1}, sec, ease);
}

Animation& Animation::moveIndex(std::vector<int> indexes, Num sec,
                                std::optional<eng::Timer::Mode> mode) {
  if (indexes.empty()) return *this;  // no frames: nothing to show
  using Mode = eng::CurveAnimator::Mode;
  // An absent mode means Loop; a mode other than Loop plays the frames once.
  bool loops = mode.value_or(eng::Timer::Mode::Loop) == eng::Timer::Mode::Loop;
  auto curve = eng::AnimCurve::make();
  // Step mode holds each key's value until the next key, so the index jumps from frame to frame
  // instead of passing through values between them.
  curve->setStepMode(true);
  auto animator =
      eng::CurveAnimator::make(curve, eng::Attr::INDEX, loops ? Mode::Loop : Mode::PlayOnce);
  // The targets are bound here, at build time, whereas the other timed commands look them up when
  // they start.
  for (auto& p : targetProps())
    animator->addTarget(p);
  auto cmd = newCommand([animator, curve, indexes = std::move(indexes), sec, loops](
                            Animation& a, AnimationContext&) -> AnimationCommand::Wait {
    // A looping animator outlasts its command and may still be going from an earlier run, so it is
    // stopped before its keys are rewritten.
    animator->stop();
    double s = sec.value_or(a.second_);
    curve->clear();
    // For indexes {4, 7} and 0.5 seconds the keys are 4 at 0 and 7 at 0.5; the closing key below
    // puts 7 at 1.0, so that both frames last half a second.
    for (size_t i = 0; i < indexes.size(); ++i)
      curve->addKey(s * static_cast<double>(i), indexes[i]);
    // A closing key holds the last frame for its full time, also between loops.
    curve->addKey(s * static_cast<double>(indexes.size()), indexes.back());
    animator->start(a.actionLane());
    // The empty Wait lets the next command start at once. The animator stays in the lane, which
    // keeps the run's scope alive after the coroutine has ended.
    if (loops) return {};
    return [animator] { return animator->isBusy(); };
  });
  pauseHandlers(*cmd, animator);
  return *this;
}

Animation& Animation::wait(Num sec) {
  // The span of 0 is only a placeholder: the real one is set at each start, when the default
  // seconds are read.
  auto timer = eng::Timer::make(0);
  auto cmd = newCommand([timer, sec](Animation& a, AnimationContext&) -> AnimationCommand::Wait {
    timer->setSpan(sec.value_or(a.second_));
    timer->start(a.actionLane());
    return [timer] { return timer->isBusy(); };
  });
  pauseHandlers(*cmd, timer);
  return *this;
}

// --- structure ----------------------------------------------------------------------------------

void Animation::syncThrottle(const Ptr& child) const {
  // The parent's throttle replaces whatever the child had. The test matters because the polls call
  // this each time, and setThrottle walks the child's commands.
  if (child->throttle_ != throttle_) child->setThrottle(throttle_);
}

// The throttle is copied before the child starts, so its first actions already run at the right
// speed. Each play gets a fresh context, and running in the parent's lane lets the child update
// before the parent's coroutine polls it.
void Animation::playChild(const Ptr& child, bool markRelease, bool now) {
  if (markRelease) child->autoRelease();
  syncThrottle(child);
  child->playIn(std::make_shared<AnimationContext>(), actionLane(), now);
}

std::shared_ptr<AnimationCommand> Animation::structure(std::vector<Ptr> children,
                                                       AnimationCommand::Play play) {
  std::erase(children, nullptr);
  auto cmd = newCommand(std::move(play));
  // The handlers hold the children strongly, so the children live as long as the command. Those
  // not running ignore the call.
  cmd->stop = [children](Animation&) {
    for (auto& c : children)
      c->stop();
  };
  cmd->pause = [children](Animation&) {
    for (auto& c : children)
      if (c->isRunning()) c->pause();
  };
  cmd->resume = [children](Animation& a) {
    for (auto& c : children) {
      if (!c->isRunning()) continue;
      // This must precede the child's resume, which applies the child's own throttle to its
      // actions.
      a.syncThrottle(c);
      c->resume();
    }
  };
  return cmd;
}

// A child counts as done once its run has ended, whether it completed or was stopped (by its own
// error, say): waiting for a completion that cannot come would hold the parent for ever.
Animation& Animation::parallel(std::vector<Ptr> anims) {
  std::erase(anims, nullptr);
  children_ = anims;
  bool noted = autoRelease_;
  structure(anims, [anims, noted](Animation& a, AnimationContext&) -> AnimationCommand::Wait {
    for (auto& c : anims)
      a.playChild(c, noted);
    std::weak_ptr<Animation> weak = a.weak_from_this();
    return [anims, weak] {
      auto self = weak.lock();
      if (!self) return false;
      bool going = false;
      // The loop has no early exit: each child needs the current throttle, even when an earlier
      // one has already shown that the command must go on.
      for (auto& c : anims) {
        self->syncThrottle(c);
        going = going || c->isRunning();
      }
      return going;
    };
  });
  return *this;
}

Animation& Animation::sequence(std::vector<Ptr> anims) {
  std::erase(anims, nullptr);
  children_ = anims;
  bool noted = autoRelease_;
  structure(anims, [anims, noted](Animation& a, AnimationContext&) -> AnimationCommand::Wait {
    if (anims.empty()) return {};
    // The position lives on the heap so that copies of the poll share it, and it is made anew at
    // each play, so a replay begins with the first child.
    auto next = std::make_shared<size_t>(0);
    a.playChild(anims[0], noted);
    std::weak_ptr<Animation> weak = a.weak_from_this();
    return [anims, noted, next, weak] {
      auto self = weak.lock();
      if (!self) return false;
      auto& current = anims[*next];
      self->syncThrottle(current);
      if (current->isRunning()) return true;
      // With two children, the end of the first moves the position to 1 and starts the second; the
      // end of the second moves it to 2 and ends the command.
      if (++*next >= anims.size()) return false;
      self->playChild(anims[*next], noted);
      return true;
    };
  });
  return *this;
}

Animation& Animation::loop(int maxCount, Ptr anim) {
  if (!anim) return *this;
  // Unlike parallel and sequence, loop adds to the children to be released instead of replacing
  // them.
  children_.push_back(anim);
  // The child is never marked for release: it has to stay playable.
  structure({anim}, [anim, maxCount](Animation& a, AnimationContext&) -> AnimationCommand::Wait {
    auto count = std::make_shared<int>(0);
    a.playChild(anim, false);
    std::weak_ptr<Animation> weak = a.weak_from_this();
    return [anim, maxCount, count, weak] {
      auto self = weak.lock();
      if (!self) return false;
      self->syncThrottle(anim);
      if (anim->isRunning()) return true;
      // Counts finished plays. With maxCount 2, the counts 1 and 2 each start another play and 3
      // ends the command, which makes three plays.
      ++*count;
      if (maxCount > 0 && *count > maxCount) return false;
      // The next play starts in this step, so no step is lost between plays.
      self->playChild(anim, false, true);
      // True is returned even if the new play has already ended, as a child of instant commands
      // does. That limits an endless loop to one play per step instead of spinning inside a single
      // one.
      return true;
    };
  });
  return *this;
}

// --- control ------------------------------------------------------------------------------------

Animation& Animation::play(ContextPtr context) {
  return playIn(std::move(context), nullptr);
}

Animation& Animation::playNow(ContextPtr context) {
  return playIn(std::move(context), nullptr, true);
}

Animation& Animation::playIn(ContextPtr context, const std::shared_ptr<eng::ActionGroup>& parent,
                             bool now) {
  // An animation has at most one run at a time. Playing it again only lifts a pause, and the
  // context passed in is not used.
  if (running_) {
    if (paused_) resume();
    return *this;
  }
  running_ = true;
  if (!context) context = std::make_shared<AnimationContext>();
  // A caller may pass a context from an earlier run; a stopped flag left over from it would end
  // this run before its first command.
  context->stopped = false;
  context->paused = false;
  contexts_.push_back(context);

  auto scope = std::make_shared<RunScope>();
  scope->start(parent);
  // The lane is started before the coroutine so that it updates first, and lane_ is set before any
  // command can ask for it.
  scope->lane->start(scope);
  lane_ = scope->lane;
  // The coroutine holds the animation strongly, so a run goes on even if the caller keeps no
  // pointer. It gets a copy of the command list, so commands added during the run wait for the
  // next one.
  auto co =
      std::make_shared<eng::Coroutine>([self = shared_from_this(), context, commands = commands_] {
        return runCommands(self, context, commands);
      });
  // The reference is weak because the scope holds the coroutine that owns this callback; a strong
  // one would tie them in a cycle.
  std::weak_ptr<RunScope> weakScope = scope;
  co->setOnStop([weakScope] {
    if (auto s = weakScope.lock()) s->finished = true;
  });
  co->start(scope);
  // This comes last because a chain of instant commands can run to completion inside this call,
  // and the end callback must be in place by then.
  if (now) co->resumeNow();
  return *this;
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once it has been suspended. Leaving by co_return skips complete(), so a stopped or failed
// run reports no completion.
eng::Task Animation::runCommands(Ptr self, ContextPtr ctx, Commands commands) {
  Animation& a = *self;
  // Covers a stop that comes after play but before the engine first runs the coroutine.
  if (ctx->stopped) co_return;
  for (auto& cmd : commands) {
    ctx->currentCommand = cmd;
    if (cmd->action) cmd->action->setThrottle(a.throttle_);
    // A pause holds the run here, before the next command starts. The stopped test lets a paused
    // run still be stopped.
    while (ctx->paused && !ctx->stopped)
      co_await eng::nextFrame();
    if (ctx->stopped) co_return;
    AnimationCommand::Wait wait;
    // When guard returns false it has already stopped the animation, so there is nothing left to
    // do here.
    if (cmd->play && !a.guard([&] { wait = cmd->play(a, *ctx); })) co_return;
    // An empty Wait skips the loop, so consecutive instant commands all run in one step. Otherwise
    // the first poll comes straight after play, before a frame is given up.
    while (wait && !ctx->stopped) {
      bool going = false;
      if (!a.guard([&] { going = wait(); })) co_return;
      if (!going) break;
      co_await eng::nextFrame();
    }
    // Needed after the last command as well: a stop made by its handler or during its wait must
    // not reach complete().
    if (ctx->stopped) co_return;
  }
  a.complete(ctx);
}

bool Animation::guard(const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Logger::error("Animation", "command failed:", e.what());
  } catch (...) {
    Logger::error("Animation", "command failed");
  }
  stop();
  return false;
}

void Animation::complete(const ContextPtr& ctx) {
  // The state is reset before the callback and the event, so a listener sees an animation that is
  // not running and can play it again.
  running_ = false;
  paused_ = false;
  std::erase(contexts_, ctx);
  if (ctx->onComplete) {
    // The copy keeps the function alive while it runs, even if it replaces the callback in its own
    // context.
    auto onComplete = ctx->onComplete;
    try {
      onComplete(*this, *ctx);
    } catch (const std::exception& e) {
      Logger::error("Animation", "onComplete failed:", e.what());
    }
  }
  AnimationEvent event(ctx);
  dispatchEvent(event);
  // Release comes after the callback and the event, so listeners still find the commands and
  // targets in place.
  if (autoRelease_) release();
}

Animation& Animation::stop() {
  if (!running_) return *this;
  // Clearing the flag first makes a nested stop() from a handler return at once.
  running_ = false;
  paused_ = false;
  for (auto& ctx : contexts_)
    ctx->stopped = true;
  // The copy keeps the iteration valid if a handler changes the list. Handlers of all commands are
  // called, not just the current one's, because a looping frame animation from an earlier command
  // may still be going.
  auto commands = commands_;
  for (auto& cmd : commands)
    if (cmd->stop) cmd->stop(*this);
  contexts_.clear();
  return *this;
}

Animation& Animation::pause() {
  if (!running_ || paused_) return *this;
  // The flags hold the coroutine before its next command, while the pause handlers freeze the
  // actions already under way.
  paused_ = true;
  for (auto& ctx : contexts_)
    ctx->paused = true;
  auto commands = commands_;
  for (auto& cmd : commands)
    if (cmd->pause) cmd->pause(*this);
  return *this;
}

Animation& Animation::resume() {
  if (!running_ || !paused_) return *this;
  paused_ = false;
  for (auto& ctx : contexts_)
    ctx->paused = false;
  auto commands = commands_;
  for (auto& cmd : commands) {
    if (cmd->action) cmd->action->setThrottle(throttle_);
    if (cmd->resume) cmd->resume(*this);
  }
  return *this;
}

Animation& Animation::clear() {
  if (!running_) commands_.clear();
  return *this;
}

Animation& Animation::setThrottle(double throttle) {
  throttle_ = throttle;
  // Outside a run the value is only stored; runCommands applies it as it reaches each command.
  // Child animations pick it up through syncThrottle when their parent's command is next polled.
  if (running_) {
    for (auto& cmd : commands_)
      if (cmd->action) cmd->action->setThrottle(throttle);
  }
  return *this;
}

Animation& Animation::autoRelease() {
  autoRelease_ = true;
  return *this;
}

void Animation::release() {
  // The list is moved out before the children are released, so a nested call back into this
  // animation finds it empty and does not go round again.
  auto children = std::move(children_);
  children_.clear();
  for (auto& c : children)
    c->release();
  // A run or a caller may still share these command objects, so clearing the list alone might not
  // let go of their actions.
  for (auto& cmd : commands_)
    cmd->action.reset();
  commands_.clear();
  targets_.clear();
  contexts_.clear();
}

}  // namespace fl
