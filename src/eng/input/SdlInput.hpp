#pragma once
// Desktop input: turns SDL events into the engine's input events. The mouse is touch 1 and SDL
// fingers take the lowest free index from 1; SDL's mouse/touch emulation is turned off; tap counts
// are synthesized on the engine's device clock; positions go through the host's mapping from the
// scaled window to logical pixels.
#include <SDL.h>

#include <array>
#include <functional>
#include <map>

#include "eng/input/Input.hpp"
#include "eng/input/TapCounter.hpp"

namespace eng {

class SdlInput {
 public:
  using Point = std::array<double, 2>;
  // Mouse coordinates as SDL reports them -> logical pixels (identity when unset).
  using MouseMapping = std::function<Point(double x, double y)>;
  // Finger coordinates (0..1 of the window) -> logical pixels (times the window's size when unset).
  using FingerMapping = std::function<Point(double x, double y)>;

  // Queues into `input` (Input::get() when none); sets the emulation hints and marks the input as
  // having a pointer and a keyboard.
  explicit SdlInput(Input* input = nullptr);

  void setMouseMapping(MouseMapping f) { mouse_ = std::move(f); }
  void setFingerMapping(FingerMapping f) { finger_ = std::move(f); }

  // Handles one SDL event; other kinds are ignored.
  void handle(const SDL_Event& event);

 private:
  Input& input();
  Point mapMouse(double x, double y) const;
  Point mapFinger(const SDL_TouchFingerEvent& e) const;
  void touch(TouchPhase phase, int index, Point p);
  int fingerIndex(SDL_FingerID id, bool allocate);

  Input* input_;
  MouseMapping mouse_;
  FingerMapping finger_;
  TapCounter taps_;
  std::map<SDL_FingerID, int> fingers_;
  bool mouseDown_ = false;
};

}  // namespace eng
