/*
 * Turns each SDL mouse, finger or key event into at most two queued engine events. handle() drops
 * what does not count, finds the touch index and the logical position, and touch() adds the tap
 * count before queueing. The mouse reports as touch 1, so mouseDown_ and fingers_ together decide
 * which index a new finger gets.
 */
#include "eng/input/SdlInput.hpp"

#include "eng/core/Engine.hpp"

namespace eng {

SdlInput::SdlInput(Input* input) : input_(input) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  this->input().setHasPointer(true);
  this->input().setHasKeyboard(true);
}

Input& SdlInput::input() {
  return input_ ? *input_ : Input::get();
}

SdlInput::Point SdlInput::mapMouse(double x, double y) const {
  return mouse_ ? mouse_(x, y) : Point{x, y};
}

// With no mapping set and no window found for the event, w and h stay 1 and the 0..1 coordinates
// pass unscaled. In a window 800 wide, x = 0.5 becomes 400.
SdlInput::Point SdlInput::mapFinger(const SDL_TouchFingerEvent& e) const {
  if (finger_) return finger_(e.x, e.y);
  int w = 1, h = 1;
  if (SDL_Window* window = SDL_GetWindowFromID(e.windowID)) SDL_GetWindowSize(window, &w, &h);
  return {e.x * w, e.y * h};
}

void SdlInput::touch(TouchPhase phase, int index, Point p) {
  double now = Engine::get().deviceTime();
  int taps = 1;
  switch (phase) {
    case TouchPhase::Down:
      taps = taps_.down(index, p[0], p[1], now);
      break;
    case TouchPhase::Up:
      taps = taps_.current(index);
      taps_.up(index, p[0], p[1], now);
      break;
    case TouchPhase::Move:
      taps = taps_.current(index);
      break;
    case TouchPhase::Cancel:
      taps_.cancel(index);
      break;
  }
  input().queue(TouchEvent{phase, index, p[0], p[1], taps});
}

// Real indices start at 1, so 0 can mean "unknown finger, not allocated". With fingers on 1 and 3
// a new one gets 2; with only the mouse button down the first finger also gets 2.
int SdlInput::fingerIndex(SDL_FingerID id, bool allocate) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  if (!allocate) return 0;
  // The lowest index not held by another finger, nor by the mouse while its button is down.
  for (int index = 1;; ++index) {
    bool taken = index == 1 && mouseDown_;
    for (const auto& [other, i] : fingers_)
      taken = taken || i == index;
    if (!taken) {
      fingers_[id] = index;
      return index;
    }
  }
}

void SdlInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      // Mouse events that SDL makes out of touches would repeat the finger events handled below.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      Point p = mapMouse(event.motion.x, event.motion.y);
      input().queue(PointerEvent{p[0], p[1]});
      if (mouseDown_) touch(TouchPhase::Move, 1, p);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A repeated down or up is dropped, so the mouse's Down and Up touches strictly alternate.
      if (down == mouseDown_) return;
      mouseDown_ = down;
      Point p = mapMouse(b.x, b.y);
      input().queue(ButtonEvent{down});
      touch(down ? TouchPhase::Down : TouchPhase::Up, 1, p);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto& f = event.tfinger;
      int index = fingerIndex(f.fingerId, event.type == SDL_FINGERDOWN);
      if (index == 0) return;  // motion or up of a finger whose down was never seen
      TouchPhase phase = event.type == SDL_FINGERDOWN     ? TouchPhase::Down
                         : event.type == SDL_FINGERMOTION ? TouchPhase::Move
                                                          : TouchPhase::Up;
      touch(phase, index, mapFinger(f));
      // Released only after touch() has used the index. The next finger can then take the same
      // number, which lets the tap counter, keyed by index, join two taps even if SDL gives the
      // second a new finger id.
      if (phase == TouchPhase::Up) fingers_.erase(f.fingerId);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) return;
      input().queue(KeyEvent{static_cast<int>(event.key.keysym.sym), event.type == SDL_KEYDOWN});
      return;
    default:
      return;
  }
}

}  // namespace eng
