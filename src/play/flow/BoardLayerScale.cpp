/*
 * Picks a scale by layout device class and applies it to a layer, moving the layer to make up for
 * its growth.
 */
#include "play/flow/BoardLayerScale.hpp"

#include "base/DeviceFamily.hpp"
#include "base/WLP.hpp"

namespace play {

double boardScale() {
  using D = base::DeviceClass;
  switch (base::layoutDeviceClass()) {
    case D::Gfx_16_10_800:
    case D::Gfx_16_10_1600:
      return 1.2;
    case D::Gfx_16_9_720:
    case D::Gfx_16_9_1440:
      return 1.1;
    case D::Gfx_4_3_768:
    case D::Gfx_4_3_1536:
      return 1.05;
    default:
      return 1;
  }
}

void scaleBoardLayer(fl::Layer& layer, double s) {
  const double x = layer.loc().x, y = layer.loc().y;
  const double w = layer.getWidth(), h = layer.getHeight();
  // A width of 300 at scale 1.2 grows by 60, so x moves left by 30, or by the full 60 at global
  // scale 2.
  const double dx = w * s - w, dy = h * s - h;
  layer.setScale(s, s);
  if (base::GLOBAL_SCALE_X() == 2)
    layer.setLoc(x - dx, y - dy);
  else
    layer.setLoc(x - dx / 2, y - dy / 2);
}

}  // namespace play
