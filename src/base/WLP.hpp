#pragma once
// The device profile: OS, ordered screen size, the design-size view every screen lays itself out
// in, the world scale and the asset suffixes. Computed once by WLP::init() and fixed afterwards.
// Reads the engine's environment, so any device can be simulated by injecting one.
#include <string>

namespace base {

namespace WLP {

// Screen size, view size (and downscale flag), scales, global scale and viewport span, then the
// suffixes. Off mobile the screen is forced to 1024x768 and written back to the environment.
void init();

bool isLandscape();
bool isiOS();
bool isAndroid();
bool isMobile();
bool isLinux();
// Stands for a browser build we never make: the native desktop build answers false, so it has
// sound.
bool isChrome();
bool isAmazonDevice();
bool isAndroidDownscale();

int getViewWidth();
int getViewHeight();
int getScreenWidth();
int getScreenHeight();
double getScaleX();  // view pixels per screen pixel
double getScaleY();
double getValueForViewportScaleX();  // world units across the screen
double getValueForViewportScaleY();
std::string getMusicFormat();
std::string getSfxFormat();

double getDeviceScaleX();
double getDeviceScaleY();
std::string getDeviceVersion();
bool isSimulateAndroid();
int getSimulateAndroidScreenDpi();

}  // namespace WLP

// The profile's globals.
std::string PNG_EXTENSION();
const std::string& BG_SUFFIX();
const std::string& ASSET_SUFFIX();
double GFX_SCALE_X();
double GFX_SCALE_Y();
double GLOBAL_SCALE_X();
double GLOBAL_SCALE_Y();

}  // namespace base
