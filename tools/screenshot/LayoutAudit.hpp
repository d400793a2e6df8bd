#pragma once
// The layout audit: reads what the display would draw this moment (no pixels) and reports what a
// player would see as broken: a visible prop or text past the view, a text or button of a board
// (dialog, help, reward, credits) past that board, two texts or a text and a button on top of each
// other, a text whose glyphs are under 9 device pixels tall, two HUD elements on top of each other.
// Props marked as overflowing by design (fl::DisplayObject::setMayOverflow) and whatever a clip
// hides are let be.
#include <ostream>
#include <string>
#include <vector>

#include "eng/gfx/Geometry.hpp"

namespace vantor {

struct LayoutFinding {
  std::string rule;  // "off-view", "off-board", "overlap", "small-text", "hud-overlap"
  std::string scene, device;
  std::string prop;  // the atlas frame, the text in quotes, or the prop's name
  eng::Rect rect;    // window pixels
};

// One line: "scene device rule: prop [x0,y0 x1,y1]".
std::string describe(const LayoutFinding& f);

inline constexpr double MIN_GLYPH_DEVICE_PIXELS = 9;

// The findings of the display as it stands, for the scene and device named in them.
std::vector<LayoutFinding> auditLayout(const std::string& scene, const std::string& device);

}  // namespace vantor
