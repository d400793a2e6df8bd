#include "eng/core/Engine.hpp"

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
    auto hooks = hooks_;
    for (auto& [id, hook] : hooks)
      hook();
    ++steps_;
    ++updateSerial_;
    updating_ = true;
    auto root = root_;  // the root may be replaced during the update
    root->runAsRoot(kStep);
    updating_ = false;
  }
}

int Engine::advance(double seconds) {
  owed_ += seconds;
  if (owed_ > kLongDelay) owed_ = kStep;
  int n = 0;
  while (owed_ + kTimeEpsilon >= kStep) {
    owed_ -= kStep;
    step();
    ++n;
  }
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

}  // namespace eng
