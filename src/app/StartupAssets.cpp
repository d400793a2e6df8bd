/*
 * Lists the files the running game will ask for and probes them in turn, stopping at the first
 * that fails. The names depend on the engine type, asset suffix and platform sound formats, so the
 * list is built anew on each call and is only right once those are settled.
 */
#include "app/StartupAssets.hpp"

#include <array>
#include <filesystem>
#include <fstream>

#include "app/SplashScene.hpp"
#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "eng/io/Paths.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/audio/SoundNames.hpp"

namespace app {
namespace {

constexpr std::array<const char*, 7> kFonts = {
    "VL-PGothic.ttf",    "VeraMoBd.ttf",      "VeraMono.ttf", "Vertigo-2-BRK.ttf",
    "arial-rounded.ttf", "futura-medium.ttf", "mailrays.ttf"};
constexpr std::array<const char*, 4> kMusic = {"menu", "track1", "track2", "track3"};
// Backgrounds are numbered from 1, so 7 stands for background1 to background7; a new picture needs
// this count raised.
constexpr int kPlayBackgrounds = 7;

bool readable(const std::string& relative) {
  const std::filesystem::path path = eng::resourcePath(relative);
  // With an error code, a missing or inaccessible path gives false instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  char byte = 0;
  // Opening alone would accept an empty file; reading one byte fails on it and also proves that
  // the contents can be read.
  return in && in.read(&byte, 1) && in.gcount() == 1;
}

}  // namespace

std::vector<std::string> startupAssetFiles() {
  std::vector<std::string> files{splashImagePath()};
  for (std::string& f : shell::assetCatalogue().requestableFiles())
    files.push_back(std::move(f));
  const std::string game = base::isSliderEngine() ? "slider" : "match";
  // For the slider game this gives "images/menu/slider-menu-bg", then the suffix and ".jpg".
  files.push_back("images/menu/" + game + "-menu-bg" + base::ASSET_SUFFIX() + ".jpg");
  for (int i = 1; i <= kPlayBackgrounds; ++i)
    files.push_back("images/play-screen/backgrounds/background" + std::to_string(i) +
                    base::ASSET_SUFFIX() + ".jpg");
  for (const char* font : kFonts)
    files.push_back(std::string("fonts/") + font);
  for (const char* effect : shell::kAndroidEffectNames)
    files.push_back(std::string("audio/") + effect + base::WLP::getSfxFormat());
  // Android plays music from the package's own resources.
  if (!base::WLP::isAndroid())
    for (const char* music : kMusic)
      files.push_back(std::string("audio/") + music + base::WLP::getMusicFormat());
  return files;
}

// List order decides which file is named when several are bad: the splash picture comes first.
std::optional<std::string> firstUnreadableAsset() {
  for (const std::string& file : startupAssetFiles())
    if (!readable(file)) return file;
  return std::nullopt;
}

}  // namespace app
