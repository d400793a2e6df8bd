/*
 * Compares the view that WLP::init() computed with fixed portrait sizes, so the answers depend on
 * init() having run: before it the view is 0 x 0 and each predicate is false. The family
 * predicates are built from the exact ones.
 */
#include "base/DeviceClass.hpp"

#include "base/WLP.hpp"

namespace base {

namespace {
bool view(int w, int h) {
  return WLP::getViewWidth() == w && WLP::getViewHeight() == h;
}
}  // namespace

bool isGfx_3_2_320() {
  return view(320, 480);
}
bool isGfx_3_2_640() {
  return view(640, 960);
}
bool isGfx_16_9_640() {
  return view(640, 1136);
}
bool isGfx_4_3_768() {
  return view(768, 1024);
}
bool isGfx_4_3_1536() {
  return view(1536, 2048);
}
bool isGfx_16_9_720() {
  return view(720, 1280);
}
bool isGfx_16_10_800() {
  return view(800, 1280);
}
bool isGfx_16_9_1440() {
  return view(1440, 2560);
}
bool isGfx_16_10_1600() {
  return view(1600, 2560);
}
bool isGfxiPhoneRetina() {
  return isGfx_3_2_640() || isGfx_16_9_640();
}
bool isGfxiPadRetina() {
  return isGfx_4_3_1536();
}
bool isGfxiOSRetina() {
  return isGfxiPhoneRetina() || isGfxiPadRetina();
}
bool isGfx_5_3_480() {
  return isGfx_16_10_800();
}
// 320 x 480 is in neither this group nor the 4x one, so callers treat "neither" as 1x.
bool is2xGfx() {
  return isGfx_3_2_640() || isGfx_16_9_640() || isGfx_4_3_768() || isGfx_16_9_720() ||
         isGfx_16_10_800();
}
bool is4xGfx() {
  return isGfx_4_3_1536() || isGfx_16_9_1440() || isGfx_16_10_1600();
}

}  // namespace base
