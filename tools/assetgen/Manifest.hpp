#pragma once
// Every file and atlas frame the games load: names, formats and sizes. The generator makes exactly
// these and the asset test checks exactly these, so the two cannot drift apart.
#include <array>
#include <string>
#include <vector>

#include "shell/audio/SoundNames.hpp"

namespace assetgen {

// The three asset sets; art is designed in "@2x" units and scaled by the set's factor.
struct AssetSet {
  const char* suffix;
  double scale;
};
inline constexpr std::array<AssetSet, 3> kAssetSets{{{"@1x", 0.5}, {"@2x", 1.0}, {"@4x", 2.0}}};

// Atlas descriptions are table text beside their image.
inline constexpr const char* kAtlasDescriptionExtension = ".txt";

// A size in "@2x" pixels at another set: halves round up (a 161-wide picture at @4x is 81 at @2x).
inline int scaledSize(int size2x, double scale) {
  return scale >= 1 ? static_cast<int>(size2x * scale) : (size2x + 1) / 2;
}

enum class Game { Swap, Slider };

struct FrameSpec {
  std::string name;
  int width;  // untrimmed source size at @2x
  int height;
  bool trimmed;
};

struct AtlasSpec {
  std::string id;    // the catalogue's atlas id
  Game game;         // whose art it is (the shared atlases use Swap)
  std::string base;  // path below the asset root, without suffix and extension
  std::string imageExtension;
  int width;  // atlas image at @2x
  int height;
  std::vector<FrameSpec> frames;
};

inline const std::array<const char*, 7> kColourWords{"YELLOW", "LIGHT-BLUE", "GREEN", "RED",
                                                     "BLUE",   "PINK",       "ORANGE"};
inline constexpr int kPieceGroups = 7;
inline constexpr int kPieceSize = 76;

inline std::vector<FrameSpec> gameFrames() {
  std::vector<FrameSpec> f;
  auto add = [&](std::string n, int w, int h) { f.push_back({std::move(n), w, h, false}); };
  for (int g = 1; g <= kPieceGroups; ++g)
    for (const char* c : kColourWords)
      add(std::to_string(g) + "-" + c + ".png", 76, 76);
  for (const char* n : {"BOMB.png", "COLOR_MATCH.png"})
    add(n, 76, 76);
  for (const char* c : kColourWords)
    add(std::string("BLEND-") + c + ".png", 76, 76);
  for (const char* n :
       {"FIRE.png", "LEFT_BLOWING.png", "RIGHT_BLOWING.png", "X_BLOWING.png", "Y_BLOWING.png",
        "BOLT-POWER-UP.png", "LARGER-BOMB.png", "NUKE.png", "BOARD-BLAST-1.png",
        "BOARD-BLAST-2.png", "BOARD-BLAST-3.png", "FREEZE_TIME.png", "ROTATE.png",
        "ARCADE-GREY.png", "ARCADE-BROWN.png", "ARCADE-BLACK.png", "ARCADE-RED.png", "BLOCK.png"})
    add(n, 76, 76);
  add("ARCADE-BAR.png", 560, 56);
  add("PROGRESS-BAR.png", 360, 40);
  add("PROGRESS-BAR-POINT.png", 344, 24);
  add("PROGRESS-BAR-POINT-1.png", 36, 36);
  // The score bar's panel stands off its frame's centre (under the score text); trimmed, the
  // frame is no larger than its panel.
  f.push_back({"SCORE-LEVEL-BAR.png", 168, 100, true});
  add("LEVEL-BAR.png", 168, 56);
  add("CLOCK.png", 156, 88);
  add("CLOCK-NEEDLE.png", 16, 136);
  add("CLOCK-BLEND.png", 156, 88);
  add("CLOCK-SCORE-PANIC.png", 176, 56);
  add("clock-block-1.png", 156, 88);
  add("ARCADE-MODE.png", 176, 48);
  add("SCORE-PANIC-MODE.png", 176, 48);
  add("ZEN-MODE.png", 176, 48);
  add("STAR.png", 48, 48);
  add("BUBBLE-COMBO.png", 120, 120);
  add("message-bar.png", 600, 100);
  add("comet-1.png", 81, 150);
  add("comet-2.png", 81, 150);
  add("comet-3.png", 81, 150);
  for (const char* n :
       {"PAUSE-BUTTON", "PLAY_SCREEN_HELP_BUTTON", "PLAY_SCREEN_HINT_BUTTON", "ROTATE-BUTTON"}) {
    std::string pressed =
        std::string(n) +
        (std::string(n).find('_') != std::string::npos ? "_PRESSED.png" : "-PRESSED.png");
    // The pause button stands in the phone's top corner: a little smaller, it keeps off the edges.
    const int side = std::string(n) == "PAUSE-BUTTON" ? 68 : 88;
    add(std::string(n) + ".png", side, side);
    add(pressed, side, side);
  }
  return f;
}

inline std::vector<FrameSpec> menuFrames() {
  std::vector<FrameSpec> f;
  auto add = [&](std::string n, int w, int h) { f.push_back({std::move(n), w, h, true}); };
  add("DRIVONA-TEXT.png", 640, 220);
  for (const char* n :
       {"ARCADE.png", "ARCADE-BUTTON.png", "ARCADE-BUTTON-PRESSED.png", "SCORE-PANIC.png",
        "SCORE-PANIC-BUTTON.png", "SCORE-PANIC-BUTTON-PRESSED.png", "zen-1.png", "zen-2.png",
        "zen-3.png", "zen-text-1.png", "zen-text-2.png"})
    add(n, 285, 285);
  for (const char* n : {"LEADER-BOARD-BUTTON", "OPTIONS-BUTTON", "CREDITS-BUTTON"}) {
    add(std::string(n) + ".png", 124, 124);
    add(std::string(n) + "-PRESSED.png", 124, 124);
  }
  add("effect-light.png", 256, 256);
  add("comet-1.png", 81, 150);
  add("comet-2.png", 81, 150);
  add("comet-3.png", 81, 150);
  add("ACHIEVEMENT-BUTTON.png", 124, 124);
  add("ACHIEVEMENT-BUTTON-PRESSED.png", 124, 124);
  return f;
}

// The lettering of the dialog buttons. One frame is both the new-game question's Continue and
// the Retry under "Time Up" ("Would you like to play again?"), so its word fits both answers.
struct ButtonLabel {
  const char* frame;  // without ".png"
  const char* label;
};
inline constexpr ButtonLabel kDialogButtonLabels[] = {
    {"CONTINUE-BUTTON", "PLAY ON"},  {"HELP-BUTTON", "HELP"}, {"MENU-BUTTON", "MENU"},
    {"NEW-GAME-BUTTON", "NEW GAME"}, {"YES-BUTTON", "YES"},   {"NO-BUTTON", "NO"}};
inline const char* dialogButtonLabel(const std::string& frame) {
  for (const ButtonLabel& b : kDialogButtonLabels)
    if (frame == b.frame) return b.label;
  return nullptr;
}

inline std::vector<FrameSpec> dialogFrames() {
  std::vector<FrameSpec> f;
  auto add = [&](std::string n, int w, int h) { f.push_back({std::move(n), w, h, false}); };
  add("DIALOG-BOARD.png", 488, 450);
  add("CLOSE-BUTTON.png", 64, 66);
  add("CLOSE-BUTTON-PRESSED.png", 64, 66);
  add("CHECKED.png", 56, 56);
  add("UNCHECKED.png", 56, 56);
  for (const ButtonLabel& b : kDialogButtonLabels) {
    add(std::string(b.frame) + ".png", 196, 76);
    add(std::string(b.frame) + "-PRESSED.png", 196, 76);
  }
  add("MUSIC-BAR.png", 220, 28);
  add("MUSIC-BAR-COVER.png", 220, 28);
  add("MUSIC-SLIDER.png", 48, 48);
  add("SCROLL-MORE.png", 56, 56);
  for (const char* n : {"RATE-APP.png", "SHARE-FACEBOOK.png", "LIKE-TILMORA.png",
                        "LIKE-DRIVONA.png", "LIKE-WILLOWLEAP.png", "FOLLOW-WILLOWLEAP.png"})
    add(n, 400, 110);
  return f;
}

inline std::vector<FrameSpec> tutorialFrames() {
  std::vector<FrameSpec> f;
  auto add = [&](std::string n, int w, int h) { f.push_back({std::move(n), w, h, false}); };
  add("TUTORIAL-ARROW-2.png", 64, 152);
  add("TUTORIAL-ARROW-3.png", 64, 228);
  add("TUTORIAL-ARROW-4.png", 64, 304);
  add("arrow-1.png", 76, 76);
  add("arrow-2.png", 76, 76);
  add("arrow-3.png", 76, 76);
  add("touch-hand.png", 42, 52);
  add("Tap-here.png", 120, 48);
  return f;
}

inline std::vector<AtlasSpec> atlases() {
  return {
      {"game", Game::Swap, "images/play-screen/match-game-asset-kovo", ".webp", 1024, 1024,
       gameFrames()},
      {"game", Game::Slider, "images/play-screen/slider-game-asset-kovo", ".webp", 1024, 1024,
       gameFrames()},
      {"menu", Game::Swap, "images/menu/match-menu-asset", ".webp", 1024, 2048, menuFrames()},
      {"menu", Game::Slider, "images/menu/slider-menu-asset", ".webp", 1024, 2048, menuFrames()},
      {"dialog", Game::Swap, "images/dialog/dialog-asset-kovo", ".webp", 1024, 1024,
       dialogFrames()},
      {"tutorial", Game::Swap, "images/play-screen/tutorial/tutorial", ".png", 256, 512,
       tutorialFrames()},
  };
}

// A grid of equal frames, four to a row.
struct SheetSpec {
  std::string base;  // without suffix and extension
  int frame1x;       // frame side at @1x
  int count;
  bool suffixed;          // false: one ".png" for every set, cut at the @2x frame size
  bool additive = false;  // drawn adding (one, one): colour premultiplied, black where clear
};
inline constexpr int kSheetColumns = 4;

inline std::vector<SheetSpec> effectSheets() {
  return {{"images/effects/blowing_effect", 64, 16, true},
          {"images/effects/attention-effect", 64, 12, true},
          {"images/effects/effect-hv-piece", 64, 8, true, true},
          {"images/effects/effect-line-end", 64, 12, true, true},
          {"images/effects/effect-line-fire", 64, 12, true, true},
          {"images/effects/effect-mark-position", 64, 16, true},
          {"images/effects/freeze-effect-end", 128, 13, true},
          {"images/effects/freeze-time-effect", 128, 12, true},
          {"images/effects/shine-effect", 64, 8, false},
          {"images/effects/score-panic-animation", 64, 12, true}};
}
inline int sheetWidth(const SheetSpec& s, double scale) {
  return static_cast<int>(s.frame1x * 2 * scale) * kSheetColumns;
}
inline int sheetHeight(const SheetSpec& s, double scale) {
  return static_cast<int>(s.frame1x * 2 * scale) * ((s.count + kSheetColumns - 1) / kSheetColumns);
}

// A picture written once per asset set as path + suffix + ".png", sized in @2x pixels.
struct TextureSpec {
  std::string path;
  int width;
  int height;
  bool additive = false;  // drawn adding (one, one): colour premultiplied, black where clear
};

inline const std::array<const char*, 8> kPieceSpriteNames{
    "pieces-yellow", "pieces-light-blue", "pieces-green",  "pieces-red",
    "pieces-blue",   "pieces-pink",       "pieces-orange", "pieces-color"};
inline const std::array<const char*, 4> kStoneSpriteNames{
    "pieces-arcade-grey", "pieces-arcade-brown", "pieces-arcade-black", "pieces-arcade-red"};

// Particle textures: twice the quad's half-size at @2x.
inline std::vector<TextureSpec> particleTextures() {
  const std::string p = "images/effects/particles/";
  std::vector<TextureSpec> t{{p + "piece-effects/destroy/black-hole", 128, 128, true},
                             {p + "piece-effects/destroy/dust", 64, 64, true}};
  for (const char* n : kPieceSpriteNames)
    t.push_back({p + "piece-effects/destroy/" + n, 32, 32});
  for (const char* n : kStoneSpriteNames)
    t.push_back({p + "piece-effects/destroy-arcade-piece/" + n, 64, 64});
  for (TextureSpec s :
       std::vector<TextureSpec>{{"piece-effects/destroy-arcade-piece/circle", 128, 128, true},
                                {"piece-effects/bomb/wave002", 128, 128, true},
                                {"piece-effects/bomb/bomb-piece", 64, 64},
                                {"piece-effects/bomb/explosion", 256, 256},
                                {"piece-effects/larger-bomb/bomb-hole", 256, 256},
                                {"piece-effects/sparking/wave002", 128, 128},
                                {"piece-effects/special-sparking/star", 128, 128},
                                {"piece-effects/atomic-bomb/atomic-light", 128, 128},
                                {"piece-effects/atomic-bomb/atomic-spark", 128, 128},
                                {"piece-effects/atomic-bomb/atomic-wave", 256, 256},
                                {"spread/effect-circle", 128, 128, true}}) {
    s.path = p + s.path;
    t.push_back(s);
  }
  return t;
}

// Per-set pictures other than particles (".png").
inline std::vector<TextureSpec> suffixedTextures() {
  return {{"images/play-screen/tutorial/piece-point-light", 76, 76}};
}

// Pictures with one file for every set, by exact name.
struct FixedImageSpec {
  std::string file;
  int width;
  int height;
};
inline std::vector<FixedImageSpec> fixedImages() {
  return {{"images/play-screen/tutorial/background-dark.png", 512, 512},
          {"images/play-screen/tutorial/background-light-offset.png", 512, 512},
          {"images/menu/kovo.png", 512, 256},
          {"skins/scroll-bar.png", 12, 96},
          {"skins/button-normal.png", 64, 64},
          {"skins/button-selected.png", 64, 64},
          {"skins/button-over.png", 64, 64},
          {"skins/button-disabled.png", 64, 64},
          {"skins/joystick_base.png", 160, 160},
          {"skins/joystick_knob.png", 72, 72},
          {"skins/panel.png", 64, 64}};
}

// Backgrounds drawn per asset set (".jpg"), sized at @2x.
struct BackgroundSpec {
  std::string base;
  int sector;  // which sky: 1-7 the play sectors, 8 and 9 the two menus
};
inline constexpr int kBackgroundWidth = 800;
inline constexpr int kBackgroundHeight = 1280;
inline std::vector<BackgroundSpec> backgrounds() {
  std::vector<BackgroundSpec> b;
  for (int i = 1; i <= 7; ++i)
    b.push_back({"images/play-screen/backgrounds/background" + std::to_string(i), i});
  b.push_back({"images/menu/match-menu-bg", 8});
  b.push_back({"images/menu/slider-menu-bg", 9});
  return b;
}

// Splash pictures, one per background-size suffix, exactly that size.
struct SplashSpec {
  std::string file;
  Game game;
  int width;
  int height;
};
inline std::vector<SplashSpec> splashImages() {
  const std::array<std::array<int, 2>, 8> sizes{{{320, 480},
                                                 {400, 640},
                                                 {640, 960},
                                                 {640, 1136},
                                                 {768, 1024},
                                                 {800, 1280},
                                                 {1536, 2048},
                                                 {1600, 2560}}};
  std::vector<SplashSpec> s;
  for (auto [w, h] : sizes) {
    std::string suffix = "-" + std::to_string(w) + "x" + std::to_string(h) + ".jpg";
    s.push_back({"images/splash/game-splash" + suffix, Game::Swap, w, h});
    s.push_back({"images/splash/game-slider-splash" + suffix, Game::Slider, w, h});
  }
  return s;
}

// Fonts the games open, copied from freely licensed system fonts. The condensed capitals stand in
// for faces that fill more of their point size: `ink` enlarges their glyphs, so a title or a HUD
// number at its given size reads as large as the rounded body text beside it.
struct FontSpec {
  std::string file;
  std::string source;
  double ink = 1;
};
inline std::vector<FontSpec> fonts() {
  return {
      {"fonts/VL-PGothic.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
      {"fonts/arial-rounded.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
      {"fonts/mailrays.ttf", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf", 1.1},
      {"fonts/Vertigo-2-BRK.ttf", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf", 1.3},
      {"fonts/futura-medium.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf"},
      {"fonts/VeraMoBd.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"},
      {"fonts/VeraMono.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"}};
}

// Bitmap fonts drawn from a system font: the descriptor, its page image beside it, the glyphs'
// pixel size and dark rim, and the characters it holds.
struct BitmapFontSpec {
  std::string descriptor;
  std::string page;  // file name in the descriptor's folder
  std::string face;
  std::string source;
  int pixels, rim;
  int pageW, pageH;
  std::string chars;
  double ink = 1;  // as FontSpec's: glyphs drawn this much larger than the declared size
};
// The head-up display's score: the face of its TrueType font ("Vertigo-2-BRK"), drawn once.
inline constexpr const char* kScoreFont = "fonts/score-digits.fnt";
inline std::vector<BitmapFontSpec> bitmapFonts() {
  std::string ascii;
  for (char c = ' '; c <= '~'; ++c)
    ascii += c;
  // Digits as tall as most of the score bar at the score's given text sizes.
  return {{kScoreFont, "score-digits_0.png", "Score Digits",
           "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf", 48, 2, 1024, 512, ascii,
           1.8}};
}

inline constexpr const char* kSoundDir = "audio/";

// Effects preloaded on Android, which also get an ".ogg" twin.
inline const std::vector<std::string>& androidEffects() {
  static const std::vector<std::string> names(shell::kAndroidEffectNames.begin(),
                                              shell::kAndroidEffectNames.end());
  return names;
}
// Every effect (".wav").
inline std::vector<std::string> soundEffects() {
  std::vector<std::string> all = androidEffects();
  for (const char* n : {"combo-sound", "time-up", "willowleap-intro"})
    all.push_back(n);
  return all;
}
inline const std::array<const char*, 4> kMusicTracks{"menu", "track1", "track2", "track3"};
inline constexpr int kMusicSeconds = 64;

}  // namespace assetgen
