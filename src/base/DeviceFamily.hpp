#pragma once
// The one answer every layout takes to "which device do I lay out for": the device class of the
// view and its layout family. A view that no class predicate names lays out as the class whose
// asset set and world scale the profile chose for it, so the board, HUD, menu and dialogs agree
// with each other and with the art they draw (today every unnamed view gets the 1x art at world
// scale 1: the 320 x 480 class).
#include <optional>
#include <string>

namespace base {

enum class DeviceClass {
  Gfx_3_2_320,     // 320 x 480
  Gfx_3_2_640,     // 640 x 960
  Gfx_16_9_640,    // 640 x 1136
  Gfx_4_3_768,     // 768 x 1024
  Gfx_4_3_1536,    // 1536 x 2048
  Gfx_16_9_720,    // 720 x 1280
  Gfx_16_10_800,   // 800 x 1280
  Gfx_16_9_1440,   // 1440 x 2560
  Gfx_16_10_1600,  // 1600 x 2560
};

// The 4:3 tablets, the phones (1x design space) with the tall 640 x 1136 phone apart, and the
// 16:9 and 16:10 views.
enum class DeviceFamily { Tablet, Phone, TallPhone, Wide };

// The class a predicate names for the view; none for any other view.
std::optional<DeviceClass> namedDeviceClass();
// The class whose asset suffix and world scale these are (the profile's choice for any view).
DeviceClass deviceClassOfAssets(const std::string& assetSuffix, double globalScale);
// The named class, else the class of the profile's asset set.
DeviceClass layoutDeviceClass();
DeviceFamily familyOf(DeviceClass device);
// The family of layoutDeviceClass().
DeviceFamily deviceFamily();
// A view no class names shows the layout class's view fitted whole and uniformly (the width
// fitted on a taller view, the height on a wider one), the extra length showing more of the world
// around it; every answer below is the identity on the named views.
struct ViewOffset {
  double x = 0, y = 0;
};
// View pixels per view pixel of the layout class: 1 on every named view.
double layoutViewScale();
// Where the fitted layout class's view stands from the view's top-left corner, in view pixels:
// (0, 0) on every named view. Layouts that place windows from the corner add it.
ViewOffset layoutViewOffset();
// The world units across and down a full layer shows: the profile's viewport span on the named
// views, the layout class's world widened to the view's aspect on the others.
ViewOffset layoutViewSpan();
// How much a picture that covers the layout class's view must grow to cover the fitted view:
// 1 on every named view.
double layoutCoverScale();
// Phones of either height.
inline bool isPhoneFamily(DeviceFamily f) {
  return f == DeviceFamily::Phone || f == DeviceFamily::TallPhone;
}

}  // namespace base
