#pragma once
// The input queue: hosts queue events as they arrive; at the start of each engine step they are
// delivered in arrival order to the callbacks. Within a step the motion of one finger (and of the
// pointer) is coalesced into its latest position.
#include <functional>
#include <memory>
#include <vector>

#include "eng/input/InputEvent.hpp"

namespace eng {

class Engine;

class Input {
 public:
  // The current input, attached to the current engine on first use.
  static Input& get();
  // A fresh input attached to the current engine (tests, and after Engine::reset).
  static Input& reset();

  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Delivers this input's queue at the start of each step of `engine`.
  void attach(Engine& engine);

  void setTouchCallback(std::function<void(const TouchEvent&)> f) { touch_ = std::move(f); }
  void setPointerCallback(std::function<void(double x, double y)> f) { pointer_ = std::move(f); }
  void setButtonCallback(std::function<void(bool down)> f) { button_ = std::move(f); }
  void setKeyCallback(std::function<void(int code, bool down)> f) { key_ = std::move(f); }

  bool hasPointer() const { return hasPointer_; }
  bool hasKeyboard() const { return hasKeyboard_; }
  void setHasPointer(bool has) { hasPointer_ = has; }
  void setHasKeyboard(bool has) { hasKeyboard_ = has; }

  // Host side.
  void queue(InputEvent event);
  size_t queued() const { return queue_->size(); }
  // Delivers and empties the queue; events queued by a callback wait for the next delivery.
  void deliver();

 private:
  std::shared_ptr<std::vector<InputEvent>> queue_;
  std::function<void(const TouchEvent&)> touch_;
  std::function<void(double, double)> pointer_;
  std::function<void(bool)> button_;
  std::function<void(int, bool)> key_;
  std::shared_ptr<Input*> self_;  // the step hook reaches the input through this; null once gone
  bool hasPointer_ = false;
  bool hasKeyboard_ = false;
};

}  // namespace eng
