/*
 * Scales design values by the size class of the current view, in two sets. The plain scalers ask
 * the exact view predicates; the layout ones ask layoutDeviceClass(), so they differ only on views
 * without a name. Nothing is cached: a value computed before WLP::init() sees a 0 x 0 view and
 * keeps that answer.
 */
#include "base/Scalers.hpp"

#include "base/DeviceClass.hpp"
#include "base/DeviceFamily.hpp"
#include "base/WLP.hpp"

namespace base {

namespace {
bool phoneFamily() {
  return isGfx_3_2_320() || isGfx_3_2_640() || isGfx_16_9_640();
}
// The factor follows the loaded art. A 720 x 1280 view at world scale 2 uses "@1x" art, so a
// 50-wide frame stays 50; at world scale 1 it uses "@2x" art and becomes 100.
double gfxRule(double v) {
  if (is4xGfx()) return 4 * v;
  if (is2xGfx()) return GLOBAL_SCALE_X() == 2 ? v : 2 * v;
  return v;
}
double doubledWhen(bool on, double v) {
  return on ? 2 * v : v;
}
double halvedWhen(bool on, double v) {
  return on ? v / 2 : v;
}
// A size or position: one scaler on both of its values.
Size2 both(double (*scale)(double), double a, double b) {
  return {scale(a), scale(b)};
}
}  // namespace

double iPhoneAdjust(double v) {
  return halvedWhen(phoneFamily(), v);
}
// Twice iPhoneAdjust() on each view: 10 gives 10 here and 5 there on a phone, 20 and 10 elsewhere.
double adjust(double v) {
  return doubledWhen(!phoneFamily(), v);
}

// The 640-wide phones keep v here, although iPhoneAdjust() halves it for them; only 320 x 480 is
// halved.
double setAttrLinkAdjust(double v) {
  if (isGfx_16_9_720() || isGfx_16_10_800() || isGfx_3_2_640() || isGfx_16_9_640() ||
      isGfx_4_3_768()) {
    return v;
  }
  if (isGfx_16_9_1440() || isGfx_16_10_1600() || isGfx_4_3_1536()) return 2 * v;
  if (isGfx_3_2_320()) return v / 2;
  return v;
}

namespace {
// Unlike phoneFamily(), this also holds for an unnamed view that lays out as a phone, such as 828
// x 1792 with the 1x art.
bool phoneLayout() {
  return isPhoneFamily(deviceFamily());
}
}  // namespace

double layoutIPhoneAdjust(double v) {
  return halvedWhen(phoneLayout(), v);
}
// On an unnamed 828 x 1792 view 10 stays 10, where adjust() would give 20.
double layoutAdjust(double v) {
  return doubledWhen(!phoneLayout(), v);
}
// An unnamed view that falls to the 320 x 480 class gets v / 2 here but plain v from
// setAttrLinkAdjust().
double layoutSetAttrLinkAdjust(double v) {
  switch (layoutDeviceClass()) {
    case DeviceClass::Gfx_16_9_1440:
    case DeviceClass::Gfx_16_10_1600:
    case DeviceClass::Gfx_4_3_1536:
      return 2 * v;
    case DeviceClass::Gfx_3_2_320:
      return v / 2;
    default:
      return v;
  }
}

double adjustGfxWidth(double v) {
  return gfxRule(v);
}
double adjustGfxHeight(double v) {
  return gfxRule(v);
}
Size2 adjustGfxSize(double w, double h) {
  return both(gfxRule, w, h);
}

double x2(double v) {
  return doubledWhen(is2xGfx(), v);
}
Size2 x2Size(double w, double h) {
  return both(x2, w, h);
}
Size2 x2Position(double x, double y) {
  return both(x2, x, y);
}
double x4(double v) {
  return doubledWhen(is4xGfx(), v);
}
Size2 x4Size(double w, double h) {
  return both(x4, w, h);
}
Size2 x4Position(double x, double y) {
  return both(x4, x, y);
}
double adjustSpeed(double v) {
  return adjust(v);
}
double adjustWidth(double v) {
  return adjust(v);
}
double adjustFontSize(double v) {
  return adjust(v);
}
Size2 adjustSize(double w, double h) {
  return both(adjust, w, h);
}
Size2 adjustPosition(double x, double y) {
  return both(adjust, x, y);
}
// This and the other Android scalers below return their input unchanged on each platform.
double adjustPosXAndroid(double v) {
  return v;
}
double adjustPosYAndroid(double v) {
  return v;
}
double adjustWidthAndroid(double v) {
  return v;
}
double adjustHeightAndroid(double v) {
  return v;
}
Size2 adjustSizeAndroid(double w, double h) {
  return {w, h};
}
Size2 adjustPositionAndroid(double x, double y) {
  return {x, y};
}

}  // namespace base
