#include "play/flow/BoardLayerScale.hpp"

#include "base/DeviceClass.hpp"
#include "base/WLP.hpp"

namespace play {

double boardScale() {
  if (base::isGfx_16_10_800() || base::isGfx_16_10_1600()) return 1.2;
  if (base::isGfx_16_9_720() || base::isGfx_16_9_1440()) return 1.1;
  if (base::isGfx_4_3_768() || base::isGfx_4_3_1536()) return 1.05;
  return 1;
}

void scaleBoardLayer(fl::Layer& layer, double s) {
  const double x = layer.loc().x, y = layer.loc().y;
  const double w = layer.getWidth(), h = layer.getHeight();
  const double dx = w * s - w, dy = h * s - h;
  layer.setScale(s, s);
  if (base::GLOBAL_SCALE_X() == 2)
    layer.setLoc(x - dx, y - dy);
  else
    layer.setLoc(x - dx / 2, y - dy / 2);
}

}  // namespace play
