/*
 * Chooses a design row by device class, adjusts the few numbers in which that class differs from
 * its base row, and converts the row to the sizes and offsets the scene uses. A length from the
 * row passes through the global scale, the view's fit and the WLP scale in turn. On a downscaled
 * phone the global scale leaves the list and the offsets alone and divides just the window's size.
 */
#include "screens/reward/RewardLayout.hpp"

#include "base/DeviceFamily.hpp"
#include "base/WLP.hpp"
#include "screens/OverlayLayers.hpp"

namespace screens {

RewardLayoutRow rewardLayoutRow() {
  const RewardLayoutRow tablet{1.2, 1.6, 28, {0, -240},   {0, 320}, 588, 420,
                               94,  370, 20, {300, -340}, 20,       0};
  const RewardLayoutRow phone{1.1, 1.6, 12, {0, -120},   {0, 160}, 250, 220,
                              35,  160, 10, {125, -165}, 10,       0};
  const RewardLayoutRow wide{1.2, 1.8, 32, {0, -240},   {0, 330}, 588, 400,
                             68,  520, 20, {300, -380}, 0,        0};
  using D = base::DeviceClass;
  const D device = base::layoutDeviceClass();
  RewardLayoutRow row = tablet;
  switch (device) {
    case D::Gfx_4_3_768:
      break;
    case D::Gfx_4_3_1536:
      row.paddingTop = 40;
      row.paddingBottom = 20;
      break;
    case D::Gfx_3_2_320:
      row = phone;
      break;
    case D::Gfx_3_2_640:
      row = phone;
      row.paddingTop = 50;
      row.paddingBottom = 20;
      break;
    case D::Gfx_16_9_640:
      row = phone;
      row.offsetY = 210;
      break;
    case D::Gfx_16_9_720:
      row = wide;
      break;
    case D::Gfx_16_9_1440:
      row = wide;
      row.paddingTop = -50;
      break;
    case D::Gfx_16_10_800:
    case D::Gfx_16_10_1600:
      row = wide;
      row.scrollHeight = 420;
      row.offsetX = 112;
      row.offsetY = 500;
      row.paddingTop = device == D::Gfx_16_10_800 ? 30 : 0;
      break;
  }
  return row;
}

RewardLayout rewardLayout(const RewardLayoutRow& row) {
  RewardLayout l{};
  l.row = row;
  // Taken from the unscaled row, so it stays in design units: 588 gives 529.2 and 250 gives 225.
  l.labelWidth = 0.9 * row.scrollWidth;
  // A downscaled Android phone draws the scene's layers at twice the size (as the help scene
  // does), so its list keeps the design size and its window shrinks by the global scale instead.
  l.downscaled = layersDrawDoubled();
  const double gx = l.downscaled ? 1 : base::GLOBAL_SCALE_X();
  const double gy = l.downscaled ? 1 : base::GLOBAL_SCALE_Y();
  l.scrollWidth = row.scrollWidth / gx;
  l.scrollHeight = row.scrollHeight / gy;
  const double fit = base::layoutViewScale();
  l.windowWidth = l.scrollWidth * fit / base::WLP::getScaleX();
  l.windowHeight = l.scrollHeight * fit / base::WLP::getScaleY();
  l.offsetX = row.offsetX / gx;
  l.offsetY = row.offsetY / gy;
  // The window comes out the same on both paths. With a global scale of 2 and the other factors 1,
  // a width of 588 gives a 294 window, over a list of 294 normally and of 588 when downscaled.
  if (l.downscaled) {
    l.windowWidth /= base::GLOBAL_SCALE_X();
    l.windowHeight /= base::GLOBAL_SCALE_Y();
  }
  const base::ViewOffset centred = base::layoutViewOffset();
  // The centring offset is added after the fit, which must not scale it: 94 at a fit of 2 with 10
  // of centring gives 198 before the WLP division.
  l.offsetX = (l.offsetX * fit + centred.x) / base::WLP::getScaleX();
  l.offsetY = (l.offsetY * fit + centred.y) / base::WLP::getScaleY();
  return l;
}

RewardLayout rewardLayout() {
  return rewardLayout(rewardLayoutRow());
}

}  // namespace screens
