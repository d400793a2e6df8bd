#pragma once
// The engine context: the fixed-step clock, the replaceable root of the action tree, the
// environment and the random streams. One instance per run; tests make a fresh one each.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/core/Action.hpp"
#include "eng/core/Random.hpp"

namespace eng {

// What the device says about itself; writable, as the device profile and the tests need.
struct Environment {
  std::string osBrand = "Linux";  // "iOS", "Android", "Linux", "Windows", "OSX", ...
  std::string osVersion;
  std::string manufacturer;
  int screenWidth = 0;  // 0 when unknown
  int screenHeight = 0;
  std::string documentsDir;  // empty: the working directory
  std::string resourceDir;   // where the game's asset folders lie; empty: the working directory
};

class Engine {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  // A stall longer than this drops the backlog instead of catching up.
  static constexpr double kLongDelay = 0.25;

  // The current engine (made on first use).
  static Engine& get();
  // Replaces the current engine with a fresh one (tests, and a restart of the app).
  static Engine& reset();

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const std::shared_ptr<ActionGroup>& root() const { return root_; }
  void setRoot(std::shared_ptr<ActionGroup> root);

  // Runs n fixed steps: each delivers queued input, then updates the root.
  void step(int n = 1);
  // The number of whole steps nearest to `seconds` of engine time (non-negative `seconds`).
  static constexpr int stepsFor(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }
  // Runs as many steps as `seconds` of real time owe (with the long-delay rule); returns how many.
  int advance(double seconds);
  uint64_t steps() const { return steps_; }
  // Engine time in seconds: whole steps times the step.
  double time() const { return static_cast<double>(steps_) * kStep; }

  bool isUpdating() const { return updating_; }
  uint64_t updateSerial() const { return updateSerial_; }

  Environment& env() { return env_; }
  Random& rulesRandom() { return rules_; }
  Random& cosmeticRandom() { return cosmetic_; }

  // Monotonic device time in seconds (default: engine time; the SDL host sets its real clock).
  double deviceTime() const { return deviceClock_ ? deviceClock_() : time(); }
  void setDeviceClock(std::function<double()> clock) { deviceClock_ = std::move(clock); }
  // Wall clock in whole seconds since the epoch (injectable for tests).
  int64_t wallTime() const;
  void setWallClock(std::function<int64_t()> clock) { wallClock_ = std::move(clock); }

  // Called at the start of every step, before the root update (input delivery).
  using StepHook = std::function<void()>;
  int addStepHook(StepHook hook);
  void removeStepHook(int id);

  // Called once per step after the root update, outside the action tree: no whole-game pause
  // freezes a frame hook and no root swap drops it. The framework's own per-frame work (layout
  // validation, draw-list rebuild, the current scene's frame) runs here. Lower order first, ties
  // in the order added; a hook that returns false is removed. A hook added or removed while hooks
  // run takes effect from the next one. Ids are unique across engines, so an owner can tell
  // whether its hook is on the current engine.
  using FrameHook = std::function<bool()>;
  int addFrameHook(int order, FrameHook hook);
  void removeFrameHook(int id);
  bool hasFrameHook(int id) const;

 private:
  std::shared_ptr<ActionGroup> root_;
  uint64_t steps_ = 0;
  uint64_t updateSerial_ = 0;
  bool updating_ = false;
  double owed_ = 0;
  Environment env_;
  Random rules_{1};
  Random cosmetic_{2};
  std::function<double()> deviceClock_;
  std::function<int64_t()> wallClock_;
  struct FrameHookEntry {
    int id;
    int order;
    FrameHook hook;
  };
  void runFrameHooks();

  std::vector<std::pair<int, StepHook>> hooks_;
  int nextHookId_ = 1;
  std::vector<FrameHookEntry> frameHooks_;  // sorted by order, then by id
};

}  // namespace eng
