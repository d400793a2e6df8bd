#pragma once
// Input as the game sees it: touches numbered from 1 in window pixels from the top-left (logical
// pixels on desktop), the pointer, the left button and keys.
#include <variant>

namespace eng {

enum class TouchPhase { Down, Move, Up, Cancel };

struct TouchEvent {
  TouchPhase phase;
  int index;  // from 1; the mouse is 1
  double x;
  double y;
  int tapCount;  // 1, or 2 for the second tap of a double tap, ...
};

struct PointerEvent {
  double x;
  double y;
};

struct ButtonEvent {
  bool down;
};

// `code` is the SDL key code on desktop (ASCII for printable keys).
struct KeyEvent {
  int code;
  bool down;
};

inline constexpr int kKeyEscape = 27;

using InputEvent = std::variant<TouchEvent, PointerEvent, ButtonEvent, KeyEvent>;

}  // namespace eng
