/*
 * Keeps a frame, a fill cut by a scissor rectangle and a marker in step with a percentage. init
 * must supply the layer before showMeter can build the sprites, and update does nothing until they
 * exist. update turns the percentage into a target width; animUpdate then moves the shown width
 * one step at a time, re-arming itself until it lands there and drawing through doUpdate and
 * clipTo. hideMeter ends the stepping before it disposes the sprites.
 */
#include "play/hud/ProgressMeter.hpp"

#include <algorithm>
#include <cmath>

#include "base/DeviceClass.hpp"
#include "base/WLP.hpp"
#include "play/PlayContext.hpp"
#include "play/hud/HudLayout.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace play {

ProgressMeter& progressMeter() {
  return madeOnFirstUse(playContext().progressMeter);
}

double meterStepSize() {
  if (base::is4xGfx()) return 8;
  if (base::is2xGfx()) return 4;
  return 2;
}

void ProgressMeter::init(std::shared_ptr<fl::Layer> l) {
  layer = std::move(l);
}

void ProgressMeter::showMeter() {
  if (bar || !layer) return;
  const HudLayout hud = currentHudLayout();
  bar = shell::newSpriteFromSheet("PROGRESS-BAR.png", shell::getGameAssetId(), layer);
  bar->setLoc(hud.METER_BAR_POS_X, hud.METER_BAR_POS_Y);
  bar->setScale(METER_GFX_SCALE_X, METER_GFX_SCALE_Y);
  bar->setPriority(METER_FRAME_PRIORITY);
  meter = shell::newSpriteFromSheet("PROGRESS-BAR-POINT.png", shell::getGameAssetId(), layer);
  meter->setLoc(hud.METER_POS_X, hud.METER_POS_Y);
  meter->setScale(METER_GFX_SCALE_X, METER_GFX_SCALE_Y);
  meter->setPriority(METER_FRAME_PRIORITY - 1);
  // Starts empty and gets its bounds from clipTo below; later steps only rewrite the rectangle
  // inside this same object.
  clip_ = eng::ScissorRect::make({});
  meter->setScissorRect(clip_);
  maxSize = meter->getWidth() * METER_GFX_SCALE_X * base::GFX_SCALE_X();
  currentSize = maxSize;
  targetSize = maxSize;
  slider = shell::newSpriteFromSheet("PROGRESS-BAR-POINT-1.png", shell::getGameAssetId(), layer);
  slider->setLoc(hud.METER_POS_X + maxSize * base::GLOBAL_SCALE_X() / 2.3, hud.METER_POS_Y);
  slider->setPriority(METER_FRAME_PRIORITY);
  clipTo(maxSize);
}

void ProgressMeter::hideMeter() {
  fl::ActionScope::cancel(updateTimer_);
  scope_.close();
  for (auto* s : {&bar, &meter, &slider}) {
    if (*s) (*s)->dispose();
    *s = nullptr;
  }
  clip_ = nullptr;
}

void ProgressMeter::update(double progress) {
  if (!bar) return;
  // NaN and infinities count as 0; the test comes first because std::clamp would let NaN through.
  const double p = std::isfinite(progress) ? std::clamp(progress, 0.0, 100.0) : 0;
  // With maxSize 200 and progress 50 the target is 100; from a full bar at step 2 that takes 50
  // steps, the first at once.
  targetSize = std::floor(maxSize * p / 100);
  fill = !(currentSize > targetSize);
  animUpdate();
}

void ProgressMeter::animUpdate() {
  // Drops the pending step, so an update during a move redirects it instead of starting a second
  // chain.
  fl::ActionScope::cancel(updateTimer_);
  const double step = meterStepSize();
  currentSize =
      fill ? std::min(targetSize, currentSize + step) : std::max(targetSize, currentSize - step);
  doUpdate(maxSize > 0 ? currentSize / maxSize * 100 : 0);
  // Exact comparison works here because min and max return targetSize itself on the last step.
  if (currentSize == targetSize) return;
  updateTimer_ = scope_.after(METER_STEP_SECONDS, [this] {
    updateTimer_ = nullptr;
    animUpdate();
  });
}

double ProgressMeter::clipTo(double shown) {
  const double gx = base::GLOBAL_SCALE_X(), gy = base::GLOBAL_SCALE_Y();
  const double left = meter->loc().x - meter->getWidth() * gx / 2;
  const double right = left + shown * gx;
  const double halfH = meter->getHeight() * gy / 2;
  const double y = meter->loc().y;
  clip_->rect = {left, y - halfH, right, y + halfH};
  return right;
}

void ProgressMeter::doUpdate(double p) {
  if (!meter || !slider) return;
  const double right = clipTo(std::floor(maxSize * std::min(p, 100.0) / 100));
  slider->setLoc(right, meter->loc().y);
}

}  // namespace play
