/*
 * Works out the size and place of the help list and its window. A row of design numbers is chosen
 * by device class, then converted by the global scale, the view fit and the window scale, in that
 * order. The result can afterwards be squeezed into a given pane, which needs the converted
 * layout, not the raw row.
 */
#include "screens/help/HelpLayout.hpp"

#include "base/DeviceFamily.hpp"
#include "base/WLP.hpp"
#include "screens/OverlayLayers.hpp"

namespace screens {

HelpLayoutRow helpLayoutRow() {
  using D = base::DeviceClass;
  switch (base::layoutDeviceClass()) {
    case D::Gfx_4_3_1536:
      return {40, 600, 820, 90, 100, {300, -440}, 450};
    case D::Gfx_3_2_320:
      return {20, 320, 420, 0, 30, {143, -220}, 0};
    case D::Gfx_3_2_640:
      return {20, 320, 420, 0, 30, {143, -220}, 220};
    case D::Gfx_16_9_640:
      return {20, 320, 420, 0, 73, {143, -220}, 220};
    case D::Gfx_16_9_720:
      return {40, 600, 820, 60, 225, {300, -440}, 50};
    case D::Gfx_16_9_1440:
      return {40, 600, 820, 60, 225, {300, -440}, 450};
    case D::Gfx_16_10_800:
      return {40, 600, 820, 100, 225, {300, -440}, 50};
    case D::Gfx_16_10_1600:
      return {40, 600, 820, 100, 225, {300, -440}, 450};
    case D::Gfx_4_3_768:
      // This class shares the row after the switch with values that have no case.
      break;
  }
  return {40, 600, 820, 90, 100, {300, -440}, 50};
}

HelpLayout helpLayout(const HelpLayoutRow& row) {
  HelpLayout l{};
  l.textSize = row.textSize;
  l.bodyTextSize = kHelpBodyScale * row.textSize;
  l.closeButton = row.closeButton;
  l.padding = row.padding;
  l.textWidth = kHelpTextSpan * row.scrollWidth;
  // A downscaled Android phone draws its layers at twice the size, so its list and window keep
  // the design size and the window shrinks by the global scale instead.
  const bool downscale = layersDrawDoubled();
  l.scrollWidth = downscale ? row.scrollWidth : row.scrollWidth / base::GLOBAL_SCALE_X();
  l.scrollHeight = downscale ? row.scrollHeight : row.scrollHeight / base::GLOBAL_SCALE_Y();
  const double fit = base::layoutViewScale();
  l.windowWidth = l.scrollWidth * fit / base::WLP::getScaleX();
  l.windowHeight = l.scrollHeight * fit / base::WLP::getScaleY();
  l.offsetX = row.offsetX;
  l.offsetY = row.offsetY;
  // Both branches end with the same window size. With a row width of 600, a global scale of 2 and
  // the other scales at 1, the window is 300 wide either way, while the list is 600 wide here and
  // 300 otherwise. The offsets are divided in the other branch alone.
  if (downscale) {
    l.windowWidth /= base::GLOBAL_SCALE_X();
    l.windowHeight /= base::GLOBAL_SCALE_Y();
  } else {
    l.offsetX /= base::GLOBAL_SCALE_X();
    l.offsetY /= base::GLOBAL_SCALE_Y();
  }
  const base::ViewOffset centred = base::layoutViewOffset();
  // The centring offset is added after the fit and before the division, so it is not scaled by the
  // fit. An offset of 20 with fit 2, centring 100 and window scale 2 gives (40 + 100) / 2 = 70.
  l.offsetX = (l.offsetX * fit + centred.x) / base::WLP::getScaleX();
  l.offsetY = (l.offsetY * fit + centred.y) / base::WLP::getScaleY();
  return l;
}

HelpLayout helpLayout() {
  return helpLayout(helpLayoutRow());
}

HelpLayout fittedToPane(const HelpLayout& layout, const PixelRect& pane) {
  // The window's layer is scaled by the global scale on a downscaled phone at 2, about its
  // top-left corner, which stays put.
  const double drawn = layersDrawDoubled() ? base::GLOBAL_SCALE_X() : 1;
  const PixelRect window{layout.offsetX, layout.offsetY,
                         layout.offsetX + layout.windowWidth * drawn,
                         layout.offsetY + layout.windowHeight * drawn};
  const PixelRect fitted = clampInto(window, pane);
  // An empty window would mean a division by zero below, so the layout is returned unchanged,
  // offsets included.
  if (window.width() <= 0 || window.height() <= 0) return layout;
  // The ratios compare drawn sizes but apply to undrawn ones, as the drawing factor cancels out. A
  // window 400 wide drawn at 2 covers 800; fitted to 600, kx is 0.75 and the width becomes 300,
  // drawn as 600. Text sizes and padding keep their values.
  const double kx = fitted.width() / window.width(), ky = fitted.height() / window.height();
  HelpLayout l = layout;
  l.offsetX = fitted.x0;
  l.offsetY = fitted.y0;
  l.windowWidth *= kx;
  l.windowHeight *= ky;
  l.scrollWidth *= kx;
  l.scrollHeight *= ky;
  l.textWidth *= kx;
  return l;
}

}  // namespace screens
