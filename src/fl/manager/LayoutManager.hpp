#pragma once
// Coalesces invalidations: a component marked any number of times in a frame is validated once, on
// the next frame, outermost components first. Validation runs on an engine frame hook ordered
// before the scene manager's, so a scene's frame hook sees the layouts done; no whole-game pause
// freezes it.
#include <memory>

#include "fl/manager/LayoutClient.hpp"
#include "fl/util/PriorityQueue.hpp"

namespace fl {

class LayoutManager {
 public:
  using Client = std::shared_ptr<LayoutClient>;
  // A drain polls at most this many objects per frame; components that keep invalidating each
  // other wait for the next frame instead of hanging this one.
  static constexpr int kMaxValidationsPerDrain = 1000;
  // The engine frame-hook order of validation (the scene manager's comes after).
  static constexpr int kFrameHookOrder = 0;

  static LayoutManager& get();
  // Empty queues and no loop (a fresh engine, tests).
  static void reset();

  // Hooks validation into the current engine's frames unless it is hooked there already.
  void start();
  void invalidateDisplay(const Client& component);
  void invalidateLayout(const Client& component);
  // One frame's validation: the display queue, then the layout queue.
  void validate();

  bool isDisplayPending() const { return displayPending_; }
  bool isLayoutPending() const { return layoutPending_; }
  size_t displayQueueSize() const { return displayQueue_.size(); }
  size_t layoutQueueSize() const { return layoutQueue_.size(); }

 private:
  LayoutManager();
  // Polls until empty or the cap; true when emptied.
  static bool drain(PriorityQueue<Client>& queue, void (LayoutClient::*validate)(bool));

  PriorityQueue<Client> displayQueue_;
  PriorityQueue<Client> layoutQueue_;
  bool displayPending_ = false;
  bool layoutPending_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // its hook's check of the manager
  int frameHook_ = 0;                                           // 0: never hooked
};

}  // namespace fl
