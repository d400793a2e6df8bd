#pragma once
// Draws any atlas frame by atlas id and frame name, on a canvas of the frame's source size.
#include <string>

#include "Canvas.hpp"
#include "Manifest.hpp"

namespace assetgen {

// Throws for a frame that has no art.
void drawFrame(Canvas& c, const std::string& atlasId, Game game, const std::string& frame);

// What every frame drawer reads: the frame's name and area and the game's accent colour.
struct FrameContext {
  FrameContext(const Canvas& c, const std::string& frame, Game game);
  bool is(const char* n) const { return name == n; }
  const std::string& name;
  bool slider;
  Rgba accent;
  Box box;  // the whole frame in design units
  double W, H;
  bool pressed;  // a button's pressed picture
};

// The frames of each screen family; false when the name is not theirs.
bool drawDialogFrame(Canvas& c, const FrameContext& k);
bool drawMenuFrame(Canvas& c, const FrameContext& k);
bool drawHudFrame(Canvas& c, const FrameContext& k);
bool drawTutorialFrame(Canvas& c, const FrameContext& k);

}  // namespace assetgen
