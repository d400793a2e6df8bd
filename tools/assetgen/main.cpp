// Generates every asset of both games into the asset folder, plus contact sheets for review.
// Usage: assetgen <asset-dir> <review-dir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AtlasBuilder.hpp"
#include "AudioWriter.hpp"
#include "BackgroundArt.hpp"
#include "BitmapFontArt.hpp"
#include "EffectArt.hpp"
#include "FontCopy.hpp"
#include "ImageWriter.hpp"
#include "Manifest.hpp"
#include "ShaderText.hpp"
#include "SoundSynth.hpp"
#include "TextRenderer.hpp"

using namespace assetgen;

namespace {
using Job = std::function<void()>;

// Runs the jobs on every core; each job writes its own files, so the order never shows.
bool runAll(std::vector<Job>& jobs) {
  // The shared index is the whole queue: next++ is atomic, so each job goes to exactly one worker,
  // and a worker ends once its index reaches jobs.size().
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex errMutex;
  auto worker = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      // An exception leaving a thread function would end the process, so it is caught per job: the
      // message is printed under the mutex, the run is marked as failed and the worker takes the
      // next job.
      try {
        jobs[i]();
      } catch (const std::exception& e) {
        std::lock_guard lock(errMutex);
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        failed = true;
      }
    }
  };
  // hardware_concurrency may answer 0 when the count is unknown, which becomes one worker; 16
  // cores give 8.
  unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < n; ++i)
    threads.emplace_back(worker);
  for (auto& t : threads)
    t.join();
  // Read after every join, so no worker can still change it.
  return !failed;
}

// The id "game" of Game::Swap gives contact-game-match.png. The ending keeps the two games' sheets
// apart where they use the same id; other ids stand alone.
std::string contactName(const AtlasSpec& a) {
  return "contact-" + a.id +
         (a.id == "game" || a.id == "menu" ? (a.game == Game::Swap ? "-match" : "-slider") : "") +
         ".png";
}

// Only queues work; nothing is drawn until runAll. The jobs outlive this call and its loops, so
// they capture by value: [=] copies the spec itself even where the loop variable is a reference.
void addJobs(std::vector<Job>& jobs, const std::string& root, const std::string& review) {
  jobs.push_back([=] { writeShaderStages(root); });
  // Largest first, so the long jobs do not start last.
  for (const AtlasSpec& atlas : atlases()) {
    // Each job packs the atlas for itself, so the three sizes share no data and may run at the
    // same time.
    for (const AssetSet& set : {kAssetSets[2], kAssetSets[1], kAssetSets[0]})
      jobs.push_back([=] { buildAtlas(atlas, packAtlas(atlas), set, root); });
    jobs.push_back([=] { writeContactSheet(atlas, review + "/" + contactName(atlas)); });
  }
  for (const BackgroundSpec& bg : backgrounds())
    for (const AssetSet& set : kAssetSets)
      jobs.push_back([=] {
        Canvas c(scaledSize(kBackgroundWidth, set.scale), scaledSize(kBackgroundHeight, set.scale),
                 set.scale);
        drawSky(c, bg.sector);
        writeJpeg(root + "/" + bg.base + set.suffix + ".jpg", c);
      });
  for (const SplashSpec& sp : splashImages())
    jobs.push_back([=] {
      // The larger ratio makes the background area cover the whole splash: an image twice as wide
      // and three times as high as the background gets scale 3, and the extra width falls outside
      // the canvas.
      double scale =
          std::max(sp.width / double(kBackgroundWidth), sp.height / double(kBackgroundHeight));
      Canvas c(sp.width, sp.height, scale);
      drawSplash(c, sp.game);
      writeJpeg(root + "/" + sp.file, c);
    });
  for (std::string track : kMusicTracks)
    jobs.push_back(
        [=] { writeMp3(root + "/" + kSoundDir + track + ".mp3", synthMusic(track), kMusicRate); });
  for (const SheetSpec& sheet : effectSheets()) {
    auto build = [=](const AssetSet& set, const std::string& file) {
      // A frame is a square of twice frame1x, so a frame1x of 64 at scale 2 gives 256 pixels.
      int side = static_cast<int>(sheet.frame1x * 2 * set.scale);
      Canvas c(sheetWidth(sheet, set.scale), sheetHeight(sheet, set.scale), set.scale);
      for (int i = 0; i < sheet.count; ++i) {
        // Each frame gets its own canvas, so nothing it draws can spill into a neighbouring cell.
        Canvas frame(side, side, set.scale);
        drawSheetFrame(frame, sheet.base, i, sheet.count);
        // Frames fill the sheet row by row: with 4 columns, frame 5 would land in column 1 of row
        // 1.
        c.blit(frame, (i % kSheetColumns) * side, (i / kSheetColumns) * side);
      }
      const Alpha alpha = sheet.additive ? Alpha::Premultiplied : Alpha::Straight;
      if (file.ends_with(".png"))
        writePng(file, c, alpha);
      else
        writeWebp(file, c, alpha);
    };
    // A suffixed sheet becomes one WebP per asset set, any other a single PNG at the scale of
    // kAssetSets[1]. Each job holds its own copy of build, and with it the sheet.
    if (sheet.suffixed)
      for (const AssetSet& set : kAssetSets)
        jobs.push_back([=] { build(set, root + "/" + sheet.base + set.suffix + ".webp"); });
    else
      jobs.push_back([=] { build(kAssetSets[1], root + "/" + sheet.base + ".png"); });
  }
  jobs.push_back([=] {
    for (const TextureSpec& t : particleTextures())
      for (const AssetSet& set : kAssetSets) {
        Canvas c(scaledSize(t.width, set.scale), scaledSize(t.height, set.scale), set.scale);
        drawParticle(c, t.path);
        writePng(root + "/" + t.path + set.suffix + ".png", c,
                 t.additive ? Alpha::Premultiplied : Alpha::Straight);
      }
  });
  // These run in sequence as one job, so an exception in a picture also skips the fonts after it.
  jobs.push_back([=] {
    for (const TextureSpec& t : suffixedTextures())
      for (const AssetSet& set : kAssetSets) {
        Canvas c(scaledSize(t.width, set.scale), scaledSize(t.height, set.scale), set.scale);
        drawPicture(c, t.path);
        writePng(root + "/" + t.path + set.suffix + ".png", c);
      }
    for (const FixedImageSpec& f : fixedImages()) {
      // Scale 1 makes one design unit one pixel, whatever the asset set.
      Canvas c(f.width, f.height, 1.0);
      drawPicture(c, f.file);
      writePng(root + "/" + f.file, c);
    }
    for (const BitmapFontSpec& f : bitmapFonts())
      writeBitmapFont(root, f);
    for (const FontSpec& f : fonts()) {
      // Jobs run in no fixed order, so the folder is made here and not left to another job.
      makeParentDirs(root + "/" + f.file);
      copyFontWithInk(f.source, root + "/" + f.file, f.ink);
    }
  });
  for (const std::string& name : soundEffects())
    jobs.push_back([=] {
      std::vector<float> s = synthEffect(name);
      writeWav(root + "/" + kSoundDir + name + ".wav", s, kEffectRate);
      // The listed effects get an Ogg beside the WAV, encoded from the same samples, so both hold
      // the same sound.
      const auto& android = androidEffects();
      if (std::find(android.begin(), android.end(), name) != android.end())
        writeOgg(root + "/" + kSoundDir + name + ".ogg", s, kEffectRate);
    });
}
}  // namespace

// Exits with 2 for wrong arguments, 1 when the set-up or at least one job failed, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: assetgen <asset-dir> <review-dir>\n");
    return 2;
  }
  try {
    // Done before a worker exists, because initText checks and starts the font library without
    // taking textLock.
    initText();
    std::filesystem::create_directories(argv[1]);
    std::filesystem::create_directories(argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  std::vector<Job> jobs;
  addJobs(jobs, argv[1], argv[2]);
  return runAll(jobs) ? 0 : 1;
}
