/*
 * Works out the device profile: init() takes the screen size, turns it to portrait, maps it to one
 * of the design views, and derives the scales, viewport span and asset suffixes from that view.
 * Results are stored in the base context, and the accessors read them back. The platform queries
 * work before init(), because state() loads the OS brand on demand; view sizes are 0 and suffixes
 * empty until then. The APK override must be set before init(), which reads it once per run.
 */
#include "base/WLP.hpp"

#include <utility>

#include "base/BaseGlobals.hpp"
#include "eng/core/Engine.hpp"

namespace base {

namespace {

// The module load: the OS brand and version are read once, from the engine's environment.
DeviceProfileState& state() {
  DeviceProfileState& s = baseGlobals().wlp;
  // The flag lives in the context, so after resetBaseGlobals() the next call reads the environment
  // again; otherwise a later change of brand goes unseen.
  if (!s.loaded) {
    const eng::Environment& env = eng::Engine::get().env();
    s.osBrand = env.osBrand;
    s.osVersion = env.osVersion;
    s.loaded = true;
  }
  return s;
}

struct View {
  int w;
  int h;
  bool downscale = false;
};

bool is(const View& v, int w, int h) {
  return v.w == w && v.h == h;
}

// Matching one side is enough: 750 x 1334 becomes 640 x 1136, and 1080 x 1920 becomes 1440 x 2560.
// Other sizes pass through as they are and may match no device class.
View iosOrDesktopView(int w, int h) {
  if (w == 750 || h == 750) return {640, 1136};
  if (w == 1080 || w == 1242 || h == 1920 || h == 2208) return {1440, 2560};
  return {w, h};
}

// Downscale marks the rows whose view may exceed a small phone screen in both directions.
View androidView(const std::string& build, int w, int h) {
  // The sides arrive with the shorter as w, so the ratio is at least 1.
  const double r = static_cast<double>(h) / w;
  const bool big = h >= 1920 || w > 900;
  // The bound sits just under 16:9, so 1080 x 1920 (1.77777...) still counts as tall.
  const bool tall = r >= 1.7777;
  const bool square = r < 1.5;
  auto pick = [&](int vw, int vh, bool downscaleRow) {
    // The flag needs the screen to be smaller than the view on both axes: 480 x 800 picks 800 x
    // 1280 with downscale, while 800 x 1280 itself does not.
    return View{vw, vh, downscaleRow && w < vw && h < vh};
  };
  auto bigRows = [&]() {
    return tall     ? pick(1440, 2560, false)
           : square ? pick(1536, 2048, false)
                    : pick(1600, 2560, false);
  };
  // Does not look at big, so large screens stay on the 1x and 2x art: 1080 x 1920 gets the 720 x
  // 1280 view.
  if (build == "1x2x") {
    if (h <= 480) return pick(320, 480, false);
    if (tall) return pick(720, 1280, true);
    if (square) return pick(768, 1024, false);
    return pick(800, 1280, true);
  }
  // Has no 320 x 480 row and no downscale, so even a small screen gets a view with "@2x" art.
  if (build == "2x4x") {
    if (big) return bigRows();
    if (tall) return pick(720, 1280, false);
    if (square) return pick(768, 1024, false);
    return pick(800, 1280, false);
  }
  // Other build names, "default" among them, can reach all three asset sets, from 320 x 480 up to
  // the big rows.
  if (big) return bigRows();
  if (h <= 480) return pick(320, 480, false);
  if (tall) return pick(720, 1280, true);
  if (square) return pick(768, 1024, false);
  return pick(800, 1280, true);
}

// World units per view pixel. At 0.5 a 640 x 960 view spans 320 x 480 units, the same world as the
// small phone.
double globalScale(const View& v) {
  if (is(v, 1536, 2048) || is(v, 640, 960) || is(v, 640, 1136) || is(v, 1440, 2560) ||
      is(v, 1600, 2560)) {
    return 0.5;
  }
  // Has to agree with suffixes(): the downscaled rows load "@1x" art, and gfxRule() in the scalers
  // relies on scale 2 meaning that.
  if (v.downscale && (is(v, 720, 1280) || is(v, 800, 1280))) return 2;
  return 1;
}

// Gives the background and asset suffixes. Unnamed views end at the last row, which is why they
// lay out as the 320 x 480 class.
std::pair<const char*, const char*> suffixes(const View& v) {
  if (is(v, 768, 1024)) return {"-768x1024", "@2x"};
  if (is(v, 1536, 2048)) return {"-1536x2048", "@4x"};
  if (is(v, 640, 960)) return {"-640x960", "@2x"};
  if (is(v, 640, 1136)) return {"-640x1136", "@2x"};
  if (is(v, 1440, 2560)) return {"-1600x2560", "@4x"};  // the 1600-wide background serves it
  if (is(v, 720, 1280))
    return v.downscale ? std::pair{"-400x640", "@1x"} : std::pair{"-800x1280", "@2x"};
  if (is(v, 1600, 2560)) return {"-1600x2560", "@4x"};
  if (is(v, 800, 1280))
    return v.downscale ? std::pair{"-400x640", "@1x"} : std::pair{"-800x1280", "@2x"};
  return {"-320x480", "@1x"};
}

}  // namespace

namespace WLP {

void init() {
  DeviceProfileState& s = state();
  eng::Environment& env = eng::Engine::get().env();
  int w, h;
  if (isMobile()) {
    // An environment without a size falls back to 1024 x 768, which also keeps the divisions below
    // from meeting a zero.
    w = env.screenWidth > 0 ? env.screenWidth : 1024;
    h = env.screenHeight > 0 ? env.screenHeight : 768;
  } else {
    w = 1024;
    h = 768;
    // Off mobile the engine's environment is set to the fixed size too, still in landscape, as the
    // swap below changes only the local values.
    env.screenWidth = w;
    env.screenHeight = h;
  }
  // The view tables and device predicates are written in portrait, so the shorter side must be the
  // width before they are used.
  if (w > h) std::swap(w, h);
  s.screenWidth = w;
  s.screenHeight = h;

  if (isAndroid()) {
    const auto& apk = baseGlobals().build.OVERRIDE_ANDROID_BUILD_APK;
    s.androidBuildApk = apk.value_or("default");
  }
  const View view = isAndroid() ? androidView(s.androidBuildApk, w, h) : iosOrDesktopView(w, h);
  s.viewWidth = view.w;
  s.viewHeight = view.h;
  s.androidDownscale = view.downscale;

  // View pixels per screen pixel, kept apart for each axis because the mapping can change the
  // aspect: 750 x 1334 gives about 0.853 and 0.852.
  s.scaleX = static_cast<double>(view.w) / w;
  s.scaleY = static_cast<double>(view.h) / h;
  s.deviceScaleX = s.scaleX;
  s.deviceScaleY = s.scaleY;
  s.GLOBAL_SCALE_X = s.GLOBAL_SCALE_Y = globalScale(view);
  // The world span of the view: 1536 x 2048 at 0.5 is 768 x 1024 units.
  s.viewportScaleX = view.w * s.GLOBAL_SCALE_X;
  s.viewportScaleY = view.h * s.GLOBAL_SCALE_Y;

  auto [bg, asset] = suffixes(view);
  s.BG_SUFFIX = bg;
  s.ASSET_SUFFIX = asset;
  s.initialised = true;
}

bool isLandscape() {
  return false;
}
bool isiOS() {
  return state().osBrand == "iOS";
}
bool isAndroid() {
  return state().osBrand == "Android";
}
bool isMobile() {
  return isiOS() || isAndroid();
}
bool isLinux() {
  return state().osBrand == "Linux";
}
bool isChrome() {
  return false;
}
// Asks the engine's environment about the device itself; ANDROID_BUILD_TARGET_AMAZON is a separate
// setting and is not consulted.
bool isAmazonDevice() {
  return eng::Engine::get().env().manufacturer == "Amazon";
}
bool isAndroidDownscale() {
  return state().androidDownscale;
}

int getViewWidth() {
  return state().viewWidth;
}
int getViewHeight() {
  return state().viewHeight;
}
int getScreenWidth() {
  return state().screenWidth;
}
int getScreenHeight() {
  return state().screenHeight;
}
double getScaleX() {
  return state().scaleX;
}
double getScaleY() {
  return state().scaleY;
}
double getValueForViewportScaleX() {
  return state().viewportScaleX;
}
double getValueForViewportScaleY() {
  return state().viewportScaleY;
}
std::string getMusicFormat() {
  return isAndroid() ? ".ogg" : ".mp3";
}
std::string getSfxFormat() {
  return isAndroid() ? ".ogg" : ".wav";
}

double getDeviceScaleX() {
  return state().deviceScaleX;
}
double getDeviceScaleY() {
  return state().deviceScaleY;
}
std::string getDeviceVersion() {
  return state().osVersion;
}
bool isSimulateAndroid() {
  return false;
}
int getSimulateAndroidScreenDpi() {
  return 200;
}

}  // namespace WLP

std::string PNG_EXTENSION() {
  return ".png";
}
// The reference points into the base context: a later init() changes its text, and
// resetBaseGlobals() ends its life. ASSET_SUFFIX() behaves likewise.
const std::string& BG_SUFFIX() {
  return state().BG_SUFFIX;
}
const std::string& ASSET_SUFFIX() {
  return state().ASSET_SUFFIX;
}
double GFX_SCALE_X() {
  return 1;
}
double GFX_SCALE_Y() {
  return 1;
}
double GLOBAL_SCALE_X() {
  return state().GLOBAL_SCALE_X;
}
double GLOBAL_SCALE_Y() {
  return state().GLOBAL_SCALE_Y;
}

}  // namespace base
