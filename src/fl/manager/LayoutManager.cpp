/*
 * Queues invalidated components and validates them from an engine frame hook. Each invalidation
 * sets a pending flag, pushes the component and makes sure the hook is in place; validate() then
 * drains the display queue before the layout queue through one shared loop. The single instance
 * lives in a static slot that reset() refills.
 */
#include "fl/manager/LayoutManager.hpp"

#include "eng/core/Engine.hpp"
#include "eng/core/Log.hpp"

namespace fl {
namespace {

// Positive when a is the shallower: levels 1 and 3 give 1, levels 3 and 1 give -1.
int byNestLevel(const LayoutManager::Client& a, const LayoutManager::Client& b) {
  const int la = a->getNestLevel(), lb = b->getNestLevel();
  return la < lb ? 1 : la == lb ? 0 : -1;
}

std::unique_ptr<LayoutManager>& slot() {
  static std::unique_ptr<LayoutManager> manager;
  return manager;
}

}  // namespace

LayoutManager::LayoutManager() : displayQueue_(byNestLevel), layoutQueue_(byNestLevel) {}

LayoutManager& LayoutManager::get() {
  if (!slot()) slot().reset(new LayoutManager());
  return *slot();
}

void LayoutManager::reset() {
  slot().reset(new LayoutManager());
}

void LayoutManager::start() {
  auto& engine = eng::Engine::get();
  // An id from a replaced engine fails hasFrameHook, so the hook is added again there.
  if (frameHook_ != 0 && engine.hasFrameHook(frameHook_)) return;
  std::weak_ptr<bool> alive = alive_;
  frameHook_ = engine.addFrameHook(kFrameHookOrder, [this, alive] {
    if (alive.expired()) return false;  // the manager was replaced
    validate();
    return true;
  });
}

void LayoutManager::invalidateDisplay(const Client& component) {
  displayPending_ = true;
  displayQueue_.push(component);
  start();
}

void LayoutManager::invalidateLayout(const Client& component) {
  layoutPending_ = true;
  layoutQueue_.push(component);
  start();
}

bool LayoutManager::drain(PriorityQueue<Client>& queue, void (LayoutClient::*validate)(bool)) {
  for (int i = 0; i < kMaxValidationsPerDrain; ++i) {
    auto next = queue.poll();
    if (!next) return true;
    ((**next).*validate)(false);
  }
  // Reached after exactly kMaxValidationsPerDrain polls; if the last one emptied the queue, the
  // drain still counts as settled.
  if (queue.empty()) return true;
  eng::log("LayoutManager: validation did not settle this frame; ", queue.size(),
           " components wait for the next");
  return false;
}

void LayoutManager::validate() {
  // A display invalidated during the layout drain sets this flag again after its turn, so it waits
  // for the next frame.
  if (displayPending_) displayPending_ = !drain(displayQueue_, &LayoutClient::validateDisplay);
  if (layoutPending_) layoutPending_ = !drain(layoutQueue_, &LayoutClient::validateLayout);
}

}  // namespace fl
