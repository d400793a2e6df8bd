#pragma once
// The progress meter (`progressMeter`): a horizontal bar on the HUD layer whose fill, clipped by a
// scissor rectangle, grows and shrinks toward the level's progress in small timed steps, with a
// marker at the end of the shown fill. It starts full.
#include <memory>

#include "eng/gfx/ScissorRect.hpp"
#include "fl/display/ActionScope.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "play/PlayContext.hpp"

namespace play {

inline constexpr int METER_FRAME_PRIORITY = 10;
inline constexpr double METER_STEP_SECONDS = 0.01;

// Units the shown size moves per step: 2 on the 320x480 view, 4 on the 2x views, 8 on the 4x.
double meterStepSize();

class ProgressMeter {
 public:
  void init(std::shared_ptr<fl::Layer> layer);
  // Builds frame, fill and marker (nothing when built).
  void showMeter();
  void hideMeter();
  // Moves toward the percent (capped to 0..100); nothing while no meter is built.
  void update(double progress);
  void destroy() { hideMeter(); }

  bool isShown() const { return bar != nullptr; }
  bool isStepping() const { return updateTimer_ != nullptr; }

  std::shared_ptr<fl::Layer> layer;
  std::shared_ptr<fl::Sprite> bar, meter, slider;
  double maxSize = 0;
  double currentSize = 0;
  double targetSize = 0;
  bool fill = true;

 private:
  void animUpdate();
  // Draws the fill up to p percent of its width and moves the marker to its end.
  void doUpdate(double p);
  // Clips the fill to `shown` units from its left edge; returns the clip's right end.
  double clipTo(double shown);
  fl::ActionScope scope_{playScope};
  std::shared_ptr<eng::Timer> updateTimer_;
  std::shared_ptr<eng::ScissorRect> clip_;
};

ProgressMeter& progressMeter();

}  // namespace play
