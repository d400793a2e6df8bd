#pragma once
// Design-value scalers: every layout constant is written in a design space and passed through one
// of these when its module loads. The wide-screen and tablet families are written in the 2x space.
#include <utility>

namespace base {

using Size2 = std::pair<double, double>;

// Halves v for the phone family (320x480, 640x960, 640x1136), whose world is 320 units wide.
double iPhoneAdjust(double v);
// v on the phone family, 2v otherwise.
double adjust(double v);
// v on the 2x views, 2v on the 4x views, v/2 on 320x480, v elsewhere.
double setAttrLinkAdjust(double v);
// The three as the layouts take them: the same answers on every view a class predicate names; a
// view no class names answers as the class it lays out as (base::layoutDeviceClass), so its
// design values and its layout tables agree.
double layoutIPhoneAdjust(double v);
double layoutAdjust(double v);
double layoutSetAttrLinkAdjust(double v);
// A frame size given at 1x as pixels of the loaded asset set.
double adjustGfxWidth(double v);
double adjustGfxHeight(double v);
Size2 adjustGfxSize(double w, double h);

// Kept for completeness; the game calls none of these.
double x2(double v);  // 2v on the 2x views
Size2 x2Size(double w, double h);
Size2 x2Position(double x, double y);
double x4(double v);  // 2v (not 4v) on the 4x views
Size2 x4Size(double w, double h);
Size2 x4Position(double x, double y);
double adjustSpeed(double v);
double adjustWidth(double v);
double adjustFontSize(double v);
Size2 adjustSize(double w, double h);
Size2 adjustPosition(double x, double y);
double adjustPosXAndroid(double v);
double adjustPosYAndroid(double v);
double adjustWidthAndroid(double v);
double adjustHeightAndroid(double v);
Size2 adjustSizeAndroid(double w, double h);
Size2 adjustPositionAndroid(double x, double y);

}  // namespace base
