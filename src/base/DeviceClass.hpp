#pragma once

namespace base {
// Device-class predicates: each is true when the profile's view is exactly that size. Screen
// modules pick their layout constants with them when they load.
bool isGfx_3_2_320();      // 320 x 480
bool isGfx_3_2_640();      // 640 x 960
bool isGfx_16_9_640();     // 640 x 1136
bool isGfx_4_3_768();      // 768 x 1024
bool isGfx_4_3_1536();     // 1536 x 2048
bool isGfx_16_9_720();     // 720 x 1280
bool isGfx_16_10_800();    // 800 x 1280
bool isGfx_16_9_1440();    // 1440 x 2560
bool isGfx_16_10_1600();   // 1600 x 2560
bool isGfxiPhoneRetina();  // 640 x 960 or 640 x 1136
bool isGfxiPadRetina();    // 1536 x 2048
bool isGfxiOSRetina();     // either retina class
bool isGfx_5_3_480();      // answers as isGfx_16_10_800
bool is2xGfx();            // 640x960, 640x1136, 768x1024, 720x1280, 800x1280
bool is4xGfx();            // 1536x2048, 1440x2560, 1600x2560

}  // namespace base
