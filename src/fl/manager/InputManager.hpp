#pragma once
// Turns the engine's touch, pointer, button and key callbacks into framework events dispatched on
// itself (the scene manager listens). The mouse is touch 1; its tap counts are synthesized on the
// engine's device clock like the desktop's touches.
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "eng/input/InputEvent.hpp"
#include "eng/input/TapCounter.hpp"
#include "fl/event/EventDispatcher.hpp"
#include "fl/event/TouchEvents.hpp"

namespace fl {

class InputManager : public EventDispatcher {
 public:
  InputManager();
  ~InputManager() override;

  // Takes the pointer and button callbacks where the host has a pointer, else the touch callback;
  // the key callback where it has a keyboard.
  void initialize();

  // The callbacks (hosts and tests may call them directly).
  void onTouch(eng::TouchPhase phase, int idx, double x, double y, int tapCount);
  void onPointer(double x, double y);
  void onButton(bool down);
  void onKey(int key, bool down);

  // Whether the key is held; none without a keyboard.
  std::optional<bool> isKeyDown(int key) const;

  struct Pointer {
    double x = 0, y = 0;
    bool down = false;
  };
  const Pointer& pointer() const { return pointer_; }
  // Expires when this manager goes (listeners that outlive it check it before removing themselves).
  std::weak_ptr<void> lifetime() const { return self_; }

  // The stored event of a finger that is down; null for none.
  std::shared_ptr<InputTouchEvent> touchEvent(int idx) const;

 private:
  std::shared_ptr<InputManager*> self_;  // callbacks reach the manager through this
  Pointer pointer_;
  bool hasKeyboard_ = false;
  std::set<int> keysDown_;
  std::map<int, std::shared_ptr<InputTouchEvent>> touches_;
  eng::TapCounter mouseTaps_;
};

}  // namespace fl
