#pragma once
// A fresh game world without a window: engine, display, input, the base, framework and shell
// contexts, recording host bridges, a documents folder (temporary unless given) and seeded random
// numbers, all booted in one place for an injected device. Steps the clock, sends touches and
// renders PNGs.
// Tests and the screenshot tool share it; one world at a time (the contexts are global, and the
// world resets them all when it is made and when it goes).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "eng/gfx/Layer.hpp"
#include "host/Bridges.hpp"
#include "host/RecordingBridges.hpp"

namespace vantor {

struct WorldOptions {
  std::string engineType = "swap";  // "swap" or "slider"
  std::string osBrand = "iOS";      // "iOS", "Android", "Linux" (the desktop forces 768x1024)
  int screenWidth = 768;
  int screenHeight = 1024;
  uint64_t seed = 1;
  std::string resourceDir;  // empty: VANTOR_ASSET_DIR, else the assets beside the executable
};

class HeadlessWorld {
 public:
  // `documentsDir` is the game's documents folder (made when absent, kept after the world); empty:
  // a fresh temporary folder that goes with the world.
  explicit HeadlessWorld(const WorldOptions& options = {},
                         const std::filesystem::path& documentsDir = {});
  ~HeadlessWorld();
  HeadlessWorld(const HeadlessWorld&) = delete;
  HeadlessWorld& operator=(const HeadlessWorld&) = delete;

  const WorldOptions& options() const { return options_; }
  const std::filesystem::path& documentsDir() const { return documentsDir_; }
  const host::RecordingBridges& bridges() const { return bridges_; }

  // Whole steps of simulated time (rounded to the nearest step).
  void runFor(double seconds);
  // Steps until `done` answers true (checked before each step too); false when `limit` seconds
  // pass first.
  bool runUntil(const std::function<bool()>& done, double limit);

  // Touches in window pixels; they reach the game at the next step.
  void touchDown(double x, double y, int finger = 1);
  void touchMove(double x, double y, int finger = 1);
  void touchUp(double x, double y, int finger = 1);
  // Down, one step, up.
  void tap(double x, double y, int finger = 1);
  // A layer's world point (a cell's centre on the board layer, say) in window pixels.
  static eng::Vec2 windowPoint(const eng::Layer& layer, double x, double y);

  // The display of this moment as PNG; false when it could not be written.
  bool renderToPng(const std::string& path) const;

 private:
  WorldOptions options_;
  std::filesystem::path documentsDir_;
  bool keepDocuments_;
  host::Bridges previousBridges_;
  host::RecordingBridges bridges_;
};

}  // namespace vantor
