/*
 * Turns elapsed time into fixed steps and drives each in order: step hooks, counters, root update,
 * frame hooks. advance() banks seconds in owed_ and calls step() for each whole step they cover.
 * Hooks are called through copies, so one may change the lists while it runs. The current engine
 * sits in a function-local pointer that get() fills on first use.
 */
#include "eng/core/Engine.hpp"

#include <algorithm>
#include <ctime>

#include "eng/core/Timer.hpp"

namespace eng {
namespace {
std::unique_ptr<Engine>& current() {
  static std::unique_ptr<Engine> engine;
  return engine;
}
}  // namespace

Engine& Engine::get() {
  if (!current()) current() = std::make_unique<Engine>();
  return *current();
}

Engine& Engine::reset() {
  current().reset();
  current() = std::make_unique<Engine>();
  return *current();
}

Engine::Engine() : root_(ActionGroup::make()) {}

Engine::~Engine() {
  if (root_) root_->abandonChildren();
}

void Engine::setRoot(std::shared_ptr<ActionGroup> root) {
  root_ = root ? std::move(root) : ActionGroup::make();
}

void Engine::step(int n) {
  for (int i = 0; i < n; ++i) {
    // A step hook removed by an earlier one still runs this time, as the copy keeps it.
    auto hooks = hooks_;
    for (auto& [id, hook] : hooks)
      hook();
    // Counted before the root update, so actions already see time() at the end of this step.
    ++steps_;
    ++updateSerial_;
    updating_ = true;
    auto root = root_;  // the root may be replaced during the update
    root->runAsRoot(kStep);
    updating_ = false;
    runFrameHooks();
  }
}

int Engine::advance(double seconds) {
  owed_ += seconds;
  // With 0.3 s owed, past the 0.25 limit, the backlog shrinks to one step; 0.05 s owed runs three.
  if (owed_ > kLongDelay) owed_ = kStep;
  int n = 0;
  while (owed_ + kTimeEpsilon >= kStep) {
    owed_ -= kStep;
    step();
    ++n;
  }
  // The tolerance lets a step run when owed_ is a hair short of it, which leaves a tiny negative
  // remainder to clear.
  if (owed_ < 0) owed_ = 0;
  return n;
}

int64_t Engine::wallTime() const {
  return wallClock_ ? wallClock_() : static_cast<int64_t>(std::time(nullptr));
}

int Engine::addStepHook(StepHook hook) {
  hooks_.emplace_back(nextHookId_, std::move(hook));
  return nextHookId_++;
}

void Engine::removeStepHook(int id) {
  std::erase_if(hooks_, [id](const auto& h) { return h.first == id; });
}

int Engine::addFrameHook(int order, FrameHook hook) {
  static int nextId = 1;  // process-wide: an id never names a hook on another engine
  const int id = nextId++;
  auto at = std::upper_bound(frameHooks_.begin(), frameHooks_.end(), order,
                             [](int o, const FrameHookEntry& e) { return o < e.order; });
  frameHooks_.insert(at, {id, order, std::move(hook)});
  return id;
}

void Engine::removeFrameHook(int id) {
  std::erase_if(frameHooks_, [id](const FrameHookEntry& e) { return e.id == id; });
}

bool Engine::hasFrameHook(int id) const {
  return std::any_of(frameHooks_.begin(), frameHooks_.end(),
                     [id](const FrameHookEntry& e) { return e.id == id; });
}

void Engine::runFrameHooks() {
  // By id from a snapshot: a hook may add or remove hooks (its own included) while they run.
  std::vector<int> ids;
  ids.reserve(frameHooks_.size());
  for (const auto& e : frameHooks_)
    ids.push_back(e.id);
  // A hook removed earlier in this pass is skipped; one added now is not in ids and waits for the
  // next step.
  for (int id : ids) {
    auto it = std::find_if(frameHooks_.begin(), frameHooks_.end(),
                           [id](const FrameHookEntry& e) { return e.id == id; });
    if (it == frameHooks_.end()) continue;
    auto hook = it->hook;  // the entry may go while it runs
    if (!hook()) removeFrameHook(id);
  }
}

}  // namespace eng
