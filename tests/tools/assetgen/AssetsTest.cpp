// Every file and frame the games can ask for exists in the generated asset folder with its size.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "assetgen/Manifest.hpp"
#include "eng/gfx/Font.hpp"
#include "eng/io/TableText.hpp"
#include "puzzle/rules/PlayScreenConfig.hpp"

namespace {

using namespace assetgen;

// Gives an empty string when the variable is unset; SetUp turns that into a failure, and the test
// body does not run.
std::string assetRoot() {
  const char* dir = std::getenv("VANTOR_ASSET_DIR");
  return dir ? dir : "";
}

// A file that cannot be opened reads as an empty string, so the callers notice it by its size, its
// first bytes or its parsed content. Binary mode keeps the bytes unchanged for the header checks.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Size {
  int w = 0, h = 0;
};

// The decoded picture's size, or nothing when it does not load.
std::optional<Size> imageSize(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return std::nullopt;
  Size size{s->w, s->h};
  SDL_FreeSurface(s);
  return size;
}

class Assets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); }
  void SetUp() override { ASSERT_FALSE(root.empty()) << "VANTOR_ASSET_DIR is not set"; }

  // The ASSERT leaves only this helper, so a picture that does not load is reported and the caller
  // goes on to the next one.
  void expectImage(const std::string& file, int w, int h) {
    std::optional<Size> size = imageSize(root + "/" + file);
    ASSERT_TRUE(size) << file << " does not load";
    EXPECT_EQ(size->w, w) << file;
    EXPECT_EQ(size->h, h) << file;
  }

  std::optional<eng::TValue> description(const AtlasSpec& a, const AssetSet& set) {
    return eng::readTableText(
        readFile(root + "/" + a.base + set.suffix + kAtlasDescriptionExtension));
  }

  // An id can exist for both games, as "game" does, so the lookup needs the pair. The static list
  // outlives the call, which keeps the returned reference valid; an unknown pair throws and ends
  // the test.
  const AtlasSpec& atlas(const std::string& id, Game game = Game::Swap) {
    static const std::vector<AtlasSpec> all = atlases();
    for (const AtlasSpec& a : all)
      if (a.id == id && a.game == game) return a;
    throw std::runtime_error("no atlas " + id);
  }

  std::string root = assetRoot();
};

// Works inwards for each atlas and set: the picture's size, the number of frames, then each
// frame's source size, drawn rectangle and texture coordinates. Frames are matched by position and
// then by name, so the description has to keep the manifest's order.
TEST_F(Assets, EveryAtlasImageHasItsSizeAndADescriptionOfEveryFrame) {
  for (const AtlasSpec& a : atlases()) {
    // The picture is as wide as the atlas and ends below its last shelf, at the same @2x height
    // in every set.
    const std::optional<Size> at2x = imageSize(root + "/" + a.base + "@2x" + a.imageExtension);
    ASSERT_TRUE(at2x) << a.base;
    EXPECT_LE(at2x->h, a.height) << a.base;
    for (const AssetSet& set : kAssetSets) {
      SCOPED_TRACE(a.base + set.suffix);
      // H scales the measured @2x height, because a.height is only an upper limit. W and H also
      // turn the texture coordinates back into pixels further down.
      const int W = scaledSize(a.width, set.scale), H = scaledSize(at2x->h, set.scale);
      expectImage(a.base + set.suffix + a.imageExtension, W, H);
      std::optional<eng::TValue> desc = description(a, set);
      ASSERT_TRUE(desc) << "the description does not read as a table";
      const eng::TValue& frames = (*desc)["frames"];
      ASSERT_EQ(frames.length(), a.frames.size());
      std::vector<SDL_Rect> placed;
      for (size_t i = 0; i < a.frames.size(); ++i) {
        const FrameSpec& spec = a.frames[i];
        // The description counts its frames from 1, the manifest from 0.
        const eng::TValue& f = frames[static_cast<int>(i + 1)];
        SCOPED_TRACE(spec.name);
        EXPECT_EQ(f["name"].str(), spec.name);
        const int sw = scaledSize(spec.width, set.scale), sh = scaledSize(spec.height, set.scale);
        EXPECT_EQ(f["spriteSourceSize"]["width"].number(), sw);
        EXPECT_EQ(f["spriteSourceSize"]["height"].number(), sh);
        const eng::TValue& r = f["spriteColorRect"];
        int x = static_cast<int>(r["x"].number()), y = static_cast<int>(r["y"].number());
        int w = static_cast<int>(r["width"].number()), h = static_cast<int>(r["height"].number());
        // The drawn part must not be empty and must lie inside the untrimmed frame: in a frame 76
        // wide, x = 10 leaves a width of at most 66.
        EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= sw && y + h <= sh);
        if (!spec.trimmed) {
          EXPECT_TRUE(x == 0 && y == 0 && w == sw && h == sh);
        }
        // The flag has to agree with the rectangle: set when either side is shorter than the
        // source, clear when both are full.
        EXPECT_EQ(f["spriteTrimmed"].boolean(true), w < sw || h < sh);
        EXPECT_TRUE(f["textureRotated"].isBoolean());
        EXPECT_FALSE(f["textureRotated"].boolean(true));
        const eng::TValue& uv = f["uvRect"];
        double u0 = uv["u0"].number(-1), v0 = uv["v0"].number(-1);
        double u1 = uv["u1"].number(-1), v1 = uv["v1"].number(-1);
        // The strict order between the two ends rules out empty and mirrored frames.
        EXPECT_TRUE(0 <= u0 && u0 < u1 && u1 <= 1 && 0 <= v0 && v0 < v1 && v1 <= 1);
        // The span times the picture's size has to give the drawn size: 76 pixels of 1024 span
        // 0.07421875. A hundredth of a pixel leaves room for rounded decimals, not for a frame
        // that is one pixel off.
        EXPECT_NEAR((u1 - u0) * W, w, 0.01);
        EXPECT_NEAR((v1 - v0) * H, h, 0.01);
        // Rounded, not cut: a corner that comes back as 99.9999 would become 99 and seem to
        // overlap the frame beside it.
        SDL_Rect px{static_cast<int>(std::lround(u0 * W)), static_cast<int>(std::lround(v0 * H)), w,
                    h};
        // Each frame is compared with those placed before it, which covers every pair once. Frames
        // that only share an edge do not intersect.
        for (const SDL_Rect& other : placed)
          EXPECT_FALSE(SDL_HasIntersection(&px, &other));
        placed.push_back(px);
      }
    }
  }
}

// Holds as long as both sets use one layout at two sizes: pixel 100 of 1024 and pixel 200 of 2048
// are both 0.09765625. A set packed on its own would break this.
TEST_F(Assets, TheLargerSetSharesTheTextureCoordinatesOfTheTabletSet) {
  for (const AtlasSpec& a : atlases()) {
    std::optional<eng::TValue> d2 = description(a, kAssetSets[1]),
                               d4 = description(a, kAssetSets[2]);
    ASSERT_TRUE(d2 && d4);
    for (size_t i = 1; i <= a.frames.size(); ++i)
      EXPECT_EQ((*d2)["frames"][static_cast<int>(i)]["uvRect"],
                (*d4)["frames"][static_cast<int>(i)]["uvRect"])
          << a.base << " " << a.frames[i - 1].name;
  }
}

TEST_F(Assets, EveryFrameShowsSomething) {
  for (const AtlasSpec& a : atlases()) {
    SDL_Surface* loaded = IMG_Load((root + "/" + a.base + "@2x" + a.imageExtension).c_str());
    ASSERT_NE(loaded, nullptr) << a.base;
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so offset 3 below
    // is alpha whatever format the file decodes to.
    SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(img, nullptr);
    std::optional<eng::TValue> d = description(a, kAssetSets[1]);
    ASSERT_TRUE(d);
    for (size_t i = 1; i <= a.frames.size(); ++i) {
      const eng::TValue& uv = (*d)["frames"][static_cast<int>(i)]["uvRect"];
      int x0 = static_cast<int>(std::lround(uv["u0"].number() * img->w));
      int y0 = static_cast<int>(std::lround(uv["v0"].number() * img->h));
      int x1 = static_cast<int>(std::lround(uv["u1"].number() * img->w));
      int y1 = static_cast<int>(std::lround(uv["v1"].number() * img->h));
      // Counts pixels with an alpha above 32, so a faint haze does not pass for a picture. Rows
      // are stepped by pitch because a surface may pad them beyond width times 4.
      int visible = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          visible += static_cast<const uint8_t*>(img->pixels)[y * img->pitch + x * 4 + 3] > 32;
      // More than a fiftieth of the frame must be visible: 76 by 76 is 5776 pixels, a fiftieth is
      // 115 in whole numbers, so 116 are needed. A frame without area fails too, since 0 is not
      // above 0.
      EXPECT_GT(visible, (x1 - x0) * (y1 - y0) / 50) << a.base << " " << a.frames[i - 1].name;
    }
    SDL_FreeSurface(img);
  }
}

// Sizes the screens rely on, stated independently of the manifest.
TEST_F(Assets, FramesTheScreensMeasureHaveTheirStatedSizes) {
  // `set` is an index into kAssetSets, and w and h are pixels in that set, which is why
  // DIALOG-BOARD.png appears with 488 by 450 and again with double that.
  struct Row {
    const char* atlas;
    const char* frame;
    int set;
    int w, h;
  };
  const Row rows[] = {
      {"dialog", "DIALOG-BOARD.png", 1, 488, 450}, {"dialog", "DIALOG-BOARD.png", 2, 976, 900},
      {"dialog", "CLOSE-BUTTON.png", 1, 64, 66},   {"game", "1-BLUE.png", 1, 76, 76},
      {"game", "7-ORANGE.png", 2, 152, 152},       {"game", "BLEND-RED.png", 1, 76, 76},
      {"menu", "ARCADE-BUTTON.png", 1, 285, 285},  {"menu", "comet-1.png", 1, 81, 150},
      {"tutorial", "touch-hand.png", 1, 42, 52}};
  for (const Row& row : rows) {
    const AtlasSpec& a = atlas(row.atlas);
    std::optional<eng::TValue> d = description(a, kAssetSets[row.set]);
    ASSERT_TRUE(d);
    // Without this flag a frame missing from the description would skip both size checks and pass.
    bool found = false;
    const eng::TValue& frames = (*d)["frames"];
    for (size_t i = 1; i <= frames.length(); ++i) {
      const eng::TValue& f = frames[static_cast<int>(i)];
      if (f["name"].str() != row.frame) continue;
      found = true;
      EXPECT_EQ(f["spriteSourceSize"]["width"].number(), row.w) << row.frame;
      EXPECT_EQ(f["spriteSourceSize"]["height"].number(), row.h) << row.frame;
    }
    EXPECT_TRUE(found) << row.atlas << " lacks " << row.frame;
  }
  EXPECT_EQ(atlas("dialog").width, 1024);
  EXPECT_EQ(atlas("menu").height, 2048);
  EXPECT_EQ(atlas("game").height, 1024);
  EXPECT_EQ(atlas("tutorial").width, 256);
  EXPECT_EQ(atlas("tutorial").height, 512);
  // Both games' "game" atlases must hold the same number of frames.
  EXPECT_EQ(atlas("game").frames.size(), atlas("game", Game::Slider).frames.size());
}

TEST_F(Assets, EffectSheetsHoldEveryFrameOfTheirAnimation) {
  for (const SheetSpec& s : effectSheets()) {
    // At scale 1 a frame is frame1x * 2 pixels high. The whole-number division counts full rows
    // only: with frame1x 64, a height of 600 gives 600 / 128 = 4 rows. Rows times columns must
    // hold every frame.
    EXPECT_GE(kSheetColumns * (sheetHeight(s, 1) / (s.frame1x * 2)), s.count) << s.base;
    // A sheet without suffix is one PNG at scale 1; the others are a WebP for each set.
    if (!s.suffixed) {
      expectImage(s.base + ".png", sheetWidth(s, 1), sheetHeight(s, 1));
      continue;
    }
    for (const AssetSet& set : kAssetSets)
      expectImage(s.base + set.suffix + ".webp", sheetWidth(s, set.scale),
                  sheetHeight(s, set.scale));
  }
  // The 4x sheets are cut in frames of 256 (freeze: 512) pixels.
  EXPECT_EQ(sheetWidth(effectSheets()[0], 2) / kSheetColumns, 256);
  // Both indexes depend on the order of effectSheets(): a sheet inserted before one of them moves
  // the check to a different sheet.
  EXPECT_EQ(sheetWidth(effectSheets()[7], 2) / kSheetColumns, 512);
}

// A picture drawn adding (one, one) adds its colour whatever its alpha: where it fades, its colour
// has to fade with it (premultiplied), or the clear parts of its frame light up as a flat box.
TEST_F(Assets, PicturesDrawnAddingFadeTheirColourWithTheirAlpha) {
  // The effect sheets are named by hand, while particle textures join through their additive flag.
  // Another effect sheet that is drawn adding is checked only once its name is listed here.
  std::vector<std::string> files;
  for (const char* sheet : {"effect-hv-piece", "effect-line-end", "effect-line-fire"})
    files.push_back(std::string("images/effects/") + sheet + kAssetSets[1].suffix + ".webp");
  for (const TextureSpec& t : particleTextures())
    if (t.additive) files.push_back(t.path + kAssetSets[1].suffix + ".png");
  for (const std::string& file : files) {
    SDL_Surface* loaded = IMG_Load((root + "/" + file).c_str());
    ASSERT_TRUE(loaded) << file;
    SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Lossy sheets stray a little from their alpha; a flat box strays by most of the range.
    int brighterThanOpaque = 0;
    for (int y = 0; y < img->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(img->pixels) + y * img->pitch;
      for (int x = 0; x < img->w; ++x) {
        const uint8_t* p = row + x * 4;
        // Premultiplied colour does not exceed its alpha. At alpha 128 white is stored as 128,
        // below the limit of 160, while an unfaded 255 counts as a fault. From alpha 223 up no
        // pixel can count, as the limit reaches 255.
        if (std::max({p[0], p[1], p[2]}) > p[3] + 32) ++brighterThanOpaque;
      }
    }
    EXPECT_EQ(brighterThanOpaque, 0) << file;
    SDL_FreeSurface(img);
  }
}

// Textures and backgrounds come once for each set, with the manifest size scaled to it; splash and
// fixed images are single files whose size is taken as it stands.
TEST_F(Assets, TexturesBackgroundsSplashAndSkinsHaveTheirSizes) {
  for (const std::vector<TextureSpec>& list : {particleTextures(), suffixedTextures()})
    for (const TextureSpec& t : list)
      for (const AssetSet& set : kAssetSets)
        expectImage(t.path + set.suffix + ".png", scaledSize(t.width, set.scale),
                    scaledSize(t.height, set.scale));
  for (const BackgroundSpec& b : backgrounds())
    for (const AssetSet& set : kAssetSets)
      expectImage(b.base + set.suffix + ".jpg", scaledSize(kBackgroundWidth, set.scale),
                  scaledSize(kBackgroundHeight, set.scale));
  for (const SplashSpec& s : splashImages())
    expectImage(s.file, s.width, s.height);
  for (const FixedImageSpec& f : fixedImages())
    expectImage(f.file, f.width, f.height);
}

// A plain TEST, not one on the Assets fixture: the labels come from code, so this runs without an
// asset folder.
TEST(DialogButtonLabels, TheRetryUnderTimeUpReadsAsPlayingAgain) {
  // "Time Up" asks "Would you like to play again?" over this frame; the new-game question shows
  // it beside NEW GAME for the saved game.
  const char* retry = dialogButtonLabel("CONTINUE-BUTTON");
  // Has to come before the lines below, which build a std::string from the pointer; doing that
  // with null is undefined.
  ASSERT_NE(retry, nullptr);
  EXPECT_NE(std::string(retry).find("PLAY"), std::string::npos) << retry;
  // The std::string on the left makes this compare the texts; two plain pointers would be compared
  // by address.
  EXPECT_NE(std::string(retry), dialogButtonLabel("NEW-GAME-BUTTON"));
}

// The loop uses EXPECT, so each font that fails is named and TTF_Quit is still reached. Every font
// is closed before that call.
TEST_F(Assets, EveryFontOpens) {
  ASSERT_EQ(TTF_Init(), 0);
  for (const FontSpec& f : fonts()) {
    TTF_Font* font = TTF_OpenFont((root + "/" + f.file).c_str(), 24);
    EXPECT_NE(font, nullptr) << f.file;
    if (font) TTF_CloseFont(font);
  }
  TTF_Quit();
}

TEST_F(Assets, AnEnlargedFontDrawsItsGlyphsThatMuchTallerAtOnePointSize) {
  ASSERT_EQ(TTF_Init(), 0);
  // Measures the ink of a capital H at 40 points. A font that does not open leaves both bounds at
  // 0 and so returns a height of 0.
  auto capitalHeight = [](const std::string& path) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), 40);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (font) TTF_GlyphMetrics(font, 'H', &minX, &maxX, &minY, &maxY, &advance);
    if (font) TTF_CloseFont(font);
    return maxY - minY;
  };
  for (const FontSpec& f : fonts()) {
    // Kept as a double so that the ratio keeps its fraction: 36 over 30 is 1.2, where whole
    // numbers would give 1. The ASSERT below also prevents a division by zero.
    const double source = capitalHeight(f.source);
    ASSERT_GT(source, 0) << f.source;
    EXPECT_NEAR(capitalHeight(root + "/" + f.file) / source, f.ink, 0.05) << f.file;
  }
  TTF_Quit();
}

TEST_F(Assets, TheScoreFontIsABitmapFaceWithEveryCharacterItShows) {
  // The game and the generator each hold the font's path in a constant of their own; if they drift
  // apart, the game asks for a file that is not generated.
  ASSERT_EQ(std::string(vantor::SCORE_TEXT_FONT), kScoreFont);
  auto font = eng::Font::loadBitmap(root + "/" + kScoreFont);
  ASSERT_TRUE(font) << "the descriptor and its page read back";
  eng::FontFace* face = font->face(40);
  ASSERT_TRUE(face);
  // These characters need a picture each. The space is checked for its advance alone, without
  // which words would run together.
  for (char c : std::string("0123456789,.:"))
    EXPECT_TRUE(face->glyph(c).texture) << c;
  EXPECT_GT(face->glyph(' ').advance, 0);
}

TEST_F(Assets, EverySoundIsThereInTheFormatsAsked) {
  for (const std::string& name : soundEffects()) {
    std::string wav = readFile(root + "/" + kSoundDir + name + ".wav");
    // A plain WAV header takes 44 bytes, so a larger file has something after it. Stopping here
    // also protects substr(8, 8), which throws on a string shorter than 8.
    ASSERT_GT(wav.size(), 44u) << name;
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // Bytes 4 to 7 are passed over because they hold a length that differs from file to file.
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  }
  // A missing file gives an empty string, which fails the comparison without throwing.
  for (const std::string& name : androidEffects())
    EXPECT_EQ(readFile(root + "/" + kSoundDir + name + ".ogg").substr(0, 4), "OggS") << name;
  EXPECT_EQ(androidEffects().size(), 25u);
  for (const char* track : kMusicTracks) {
    std::string mp3 = readFile(root + "/" + kSoundDir + track + ".mp3");
    // 64 kbit/s for at least a minute.
    EXPECT_GE(mp3.size(), 60u * 64000 / 8) << track;
    // 60 * 64000 / 8 is 480000 bytes, but the EXPECT above does not stop the test, so this guards
    // the access to mp3[0].
    ASSERT_GE(mp3.size(), 2u);
    // An MPEG audio frame starts with 0xFF, so a file that opens with an ID3 tag fails here. The
    // cast is needed where char is signed, as the byte would read as -1.
    EXPECT_EQ(static_cast<unsigned char>(mp3[0]), 0xFF) << track;
  }
}

TEST_F(Assets, CountdownTickLastsOneSecondSoItsLoopTicksEverySecond) {
  std::string wav = readFile(root + "/" + kSoundDir + "countdown-timer-tick.wav");
  ASSERT_GT(wav.size(), 44u);
  uint32_t rate = 0;
  // Bytes 24 to 27 hold the sample rate, lowest byte first: 44 AC 00 00 in hex gives 44100. Going
  // through unsigned char keeps a byte such as AC from filling the higher bits with its sign.
  for (int i = 0; i < 4; ++i)
    rate |= static_cast<uint32_t>(static_cast<unsigned char>(wav[24 + i])) << (8 * i);
  // Counts samples of two bytes after a 44-byte header, as in 16-bit mono; one second has as many
  // samples as the rate. At 44100 the file is 88244 bytes long. An extra chunk or a second channel
  // would upset the sum.
  EXPECT_EQ((wav.size() - 44) / 2, rate);
}

}  // namespace
