/*
 * Chooses the device class that layouts follow and fits that class's view into the real one.
 * layoutDeviceClass() takes an exact match first and otherwise goes by the profile's asset suffix
 * and world scale. The scale, offset, span and cover functions share one fit and skip it for named
 * views. All of them read the WLP profile afresh on each call, so they need WLP::init() to have
 * run.
 */
#include "base/DeviceFamily.hpp"

#include <algorithm>

#include "base/DeviceClass.hpp"
#include "base/WLP.hpp"

namespace base {

std::optional<DeviceClass> namedDeviceClass() {
  if (isGfx_3_2_320()) return DeviceClass::Gfx_3_2_320;
  if (isGfx_3_2_640()) return DeviceClass::Gfx_3_2_640;
  if (isGfx_16_9_640()) return DeviceClass::Gfx_16_9_640;
  if (isGfx_4_3_768()) return DeviceClass::Gfx_4_3_768;
  if (isGfx_4_3_1536()) return DeviceClass::Gfx_4_3_1536;
  if (isGfx_16_9_720()) return DeviceClass::Gfx_16_9_720;
  if (isGfx_16_10_800()) return DeviceClass::Gfx_16_10_800;
  if (isGfx_16_9_1440()) return DeviceClass::Gfx_16_9_1440;
  if (isGfx_16_10_1600()) return DeviceClass::Gfx_16_10_1600;
  return std::nullopt;
}

// Several views share a suffix and scale, so this gives one representative: "@4x" at 0.5 answers
// Gfx_4_3_1536 even when the view was 1440 x 2560.
DeviceClass deviceClassOfAssets(const std::string& assetSuffix, double globalScale) {
  if (assetSuffix == "@4x")
    return globalScale < 1 ? DeviceClass::Gfx_4_3_1536 : DeviceClass::Gfx_16_10_1600;
  if (assetSuffix == "@2x")
    return globalScale < 1 ? DeviceClass::Gfx_3_2_640 : DeviceClass::Gfx_4_3_768;
  // The 1x art: at world scale 2 it is a downscaled wide view, at 1 the small phone.
  return globalScale > 1 ? DeviceClass::Gfx_16_10_800 : DeviceClass::Gfx_3_2_320;
}

DeviceClass layoutDeviceClass() {
  // The exact match has to come first, because the asset set alone would turn a 1440 x 2560 view
  // into the 4:3 tablet class.
  if (auto named = namedDeviceClass()) return *named;
  return deviceClassOfAssets(ASSET_SUFFIX(), GLOBAL_SCALE_X());
}

DeviceFamily familyOf(DeviceClass device) {
  switch (device) {
    case DeviceClass::Gfx_4_3_768:
    case DeviceClass::Gfx_4_3_1536:
      return DeviceFamily::Tablet;
    case DeviceClass::Gfx_3_2_320:
    case DeviceClass::Gfx_3_2_640:
      return DeviceFamily::Phone;
    case DeviceClass::Gfx_16_9_640:
      return DeviceFamily::TallPhone;
    // Takes in 720 x 1280, 800 x 1280, 1440 x 2560 and 1600 x 2560; a class added to the enum
    // lands here too unless it gets its own case.
    default:
      return DeviceFamily::Wide;
  }
}

namespace {
ViewOffset viewSizeOf(DeviceClass device) {
  switch (device) {
    case DeviceClass::Gfx_3_2_320:
      return {320, 480};
    case DeviceClass::Gfx_3_2_640:
      return {640, 960};
    case DeviceClass::Gfx_16_9_640:
      return {640, 1136};
    case DeviceClass::Gfx_4_3_768:
      return {768, 1024};
    case DeviceClass::Gfx_4_3_1536:
      return {1536, 2048};
    case DeviceClass::Gfx_16_9_720:
      return {720, 1280};
    case DeviceClass::Gfx_16_10_800:
      return {800, 1280};
    case DeviceClass::Gfx_16_9_1440:
      return {1440, 2560};
    case DeviceClass::Gfx_16_10_1600:
      // Leaves the switch for the shared return below, so the function has a value on each path.
      break;
  }
  return {1600, 2560};
}
}  // namespace

namespace {
// The layout class's view size in view pixels, fitted into the view: its size and scale.
struct Fit {
  ViewOffset classSize;
  double scale = 1;
};
// A view of no size (no profile yet) is left as it is, like a named one.
bool fitsLayoutClass() {
  // The size test keeps the callers from dividing by a zero scale before WLP::init() has run.
  return !namedDeviceClass() && WLP::getViewWidth() > 0 && WLP::getViewHeight() > 0;
}
// The smaller of the two ratios keeps the whole class view visible. An 828 x 1792 view laid out as
// 320 x 480 has ratios 2.5875 and about 3.73, so the scale is 2.5875.
Fit fitOfLayoutClass() {
  const ViewOffset size = viewSizeOf(layoutDeviceClass());
  return {size, std::min(WLP::getViewWidth() / size.x, WLP::getViewHeight() / size.y)};
}
}  // namespace

double layoutViewScale() {
  if (!fitsLayoutClass()) return 1;
  return fitOfLayoutClass().scale;
}

// Splits the leftover length evenly. For 828 x 1792 the fitted class view is 828 x 1242, which
// gives (0, 275).
ViewOffset layoutViewOffset() {
  if (!fitsLayoutClass()) return {};
  const Fit fit = fitOfLayoutClass();
  return {(WLP::getViewWidth() - fit.classSize.x * fit.scale) / 2,
          (WLP::getViewHeight() - fit.classSize.y * fit.scale) / 2};
}

// Dividing by the fit scale turns the view into class pixels, and the world scale turns those into
// world units: 828 x 1792 at 2.5875 and world scale 1 spans 320 by about 692.6.
ViewOffset layoutViewSpan() {
  if (!fitsLayoutClass())
    return {WLP::getValueForViewportScaleX(), WLP::getValueForViewportScaleY()};
  const double scale = fitOfLayoutClass().scale;
  return {WLP::getViewWidth() / scale * GLOBAL_SCALE_X(),
          WLP::getViewHeight() / scale * GLOBAL_SCALE_Y()};
}

// One of the two ratios is 1, since the fit touches the view on that axis; the other is the growth
// needed. For 828 x 1792 it is 1792 / 1242, about 1.44.
double layoutCoverScale() {
  if (!fitsLayoutClass()) return 1;
  const Fit fit = fitOfLayoutClass();
  return std::max(WLP::getViewWidth() / (fit.classSize.x * fit.scale),
                  WLP::getViewHeight() / (fit.classSize.y * fit.scale));
}

DeviceFamily deviceFamily() {
  return familyOf(layoutDeviceClass());
}

}  // namespace base
