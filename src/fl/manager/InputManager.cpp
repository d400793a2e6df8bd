/*
 * Receives touch, pointer, button and key callbacks from the engine's input, updates the state
 * that queries read, then dispatches the matching event. Pointer and button input goes through
 * onTouch as finger kMouseTouch, so mouse and touch share one path and one table of live touches.
 * Callbacks reach the manager through a shared cell and not through a captured this. initialize()
 * installs them and must run before input from the engine can arrive.
 */
#include "fl/manager/InputManager.hpp"

#include "eng/core/Engine.hpp"
#include "eng/core/Log.hpp"
#include "eng/input/Input.hpp"

namespace fl {
namespace {
const char* typeOf(eng::TouchPhase phase) {
  switch (phase) {
    case eng::TouchPhase::Down:
      return Event::TOUCH_DOWN;
    case eng::TouchPhase::Move:
      return Event::TOUCH_MOVE;
    case eng::TouchPhase::Up:
      return Event::TOUCH_UP;
    case eng::TouchPhase::Cancel:
      return Event::TOUCH_CANCEL;
  }
  // A value outside the four named phases counts as a cancel.
  return Event::TOUCH_CANCEL;
}

constexpr int kMouseTouch = 1;
}  // namespace

// The cell holds a plain pointer back to this object. The destructor nulls it, so code that still
// holds the cell finds null and not a dead manager.
InputManager::InputManager() : self_(std::make_shared<InputManager*>(this)) {}

InputManager::~InputManager() {
  *self_ = nullptr;
}

void InputManager::initialize() {
  eng::Input& input = eng::Input::get();
  std::weak_ptr<InputManager*> weak = self_;
  // Captures the cell weakly: the callbacks neither keep the manager alive nor act once it is
  // gone.
  auto reach = [weak]() -> InputManager* {
    auto s = weak.lock();
    return s ? *s : nullptr;
  };
  if (input.hasPointer()) {
    input.setPointerCallback([reach](double x, double y) {
      if (auto* m = reach()) m->onPointer(x, y);
    });
    input.setButtonCallback([reach](bool down) {
      if (auto* m = reach()) m->onButton(down);
    });
    input.setTouchCallback(nullptr);
  } else {
    input.setTouchCallback([reach](const eng::TouchEvent& e) {
      if (auto* m = reach()) m->onTouch(e.phase, e.index, e.x, e.y, e.tapCount);
    });
  }
  hasKeyboard_ = input.hasKeyboard();
  if (hasKeyboard_) {
    input.setKeyCallback([reach](int code, bool down) {
      if (auto* m = reach()) m->onKey(code, down);
    });
  }
}

void InputManager::onTouch(eng::TouchPhase phase, int idx, double x, double y, int tapCount) {
  if (idx < 1) {
    eng::log("InputManager: touch index ", idx, " dropped (indices count from 1)");
    return;
  }
  auto it = touches_.find(idx);
  bool known = it != touches_.end();
  // A finger that is down keeps one event object through its moves and its release, so a holder of
  // touchEvent(idx) sees it change.
  auto event = known ? it->second : std::make_shared<InputTouchEvent>(typeOf(phase));
  // Read before the overwrite below, since a known finger's event is updated in place. A move from
  // (10, 20) to (13, 18) gives moveX 3 and moveY -2.
  double oldX = event->x, oldY = event->y;
  event->type = typeOf(phase);
  event->idx = idx;
  event->x = x;
  event->y = y;
  event->tapCount = tapCount;
  switch (phase) {
    case eng::TouchPhase::Down:
      touches_[idx] = event;
      break;
    case eng::TouchPhase::Up:
    case eng::TouchPhase::Cancel:
      // Erased before the dispatch, so listeners already get null from touchEvent(idx); the local
      // pointer keeps the event alive. An Up or Cancel for an unknown finger is still dispatched.
      if (known) touches_.erase(it);
      break;
    case eng::TouchPhase::Move:
      if (!known) return;  // no touch-down seen for this finger
      event->moveX = x - oldX;
      event->moveY = y - oldY;
      break;
  }
  dispatchEvent(*event);
}

void InputManager::onPointer(double x, double y) {
  pointer_.x = x;
  pointer_.y = y;
  // With the button up, a move only updates the stored position, which the next press then uses.
  if (pointer_.down) onTouch(eng::TouchPhase::Move, kMouseTouch, x, y, 1);
}

void InputManager::onButton(bool down) {
  pointer_.down = down;
  double now = eng::Engine::get().deviceTime();
  int taps;
  if (down) {
    taps = mouseTaps_.down(kMouseTouch, pointer_.x, pointer_.y, now);
  } else {
    // Read before up() is told of the release, so the Up event carries the count as it stood
    // during the press.
    taps = mouseTaps_.current(kMouseTouch);
    mouseTaps_.up(kMouseTouch, pointer_.x, pointer_.y, now);
  }
  onTouch(down ? eng::TouchPhase::Down : eng::TouchPhase::Up, kMouseTouch, pointer_.x, pointer_.y,
          taps);
}

void InputManager::onKey(int key, bool down) {
  if (down) {
    // The set changes before the dispatch, so a listener that asks isKeyDown sees the new state. A
    // repeated down leaves one entry but dispatches again.
    keysDown_.insert(key);
  } else {
    keysDown_.erase(key);
  }
  InputKeyEvent event(down ? Event::KEY_DOWN : Event::KEY_UP);
  event.key = key;
  dispatchEvent(event);
}

std::optional<bool> InputManager::isKeyDown(int key) const {
  if (!hasKeyboard_) return std::nullopt;
  return keysDown_.count(key) > 0;
}

std::shared_ptr<InputTouchEvent> InputManager::touchEvent(int idx) const {
  auto it = touches_.find(idx);
  return it == touches_.end() ? nullptr : it->second;
}

}  // namespace fl
