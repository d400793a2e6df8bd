#pragma once
// The headless world for tests: the shared fresh-world boot (HeadlessWorld) plus what tests ask
// of it: whether the generated assets are there, and screenshots that land in a temporary folder
// (or in VANTOR_SCREENSHOT_DIR, where they are kept for a look).
#include <string>

#include "HeadlessWorld.hpp"

namespace vantor::testing {

class Harness : public vantor::HeadlessWorld {
 public:
  using HeadlessWorld::HeadlessWorld;

  // True when VANTOR_ASSET_DIR holds the generated images (tests skip without them).
  static bool hasGeneratedAssets();
  // Renders this moment to `name`; returns the path (empty on failure). Without
  // VANTOR_SCREENSHOT_DIR the file lies in the world's temporary folder and goes with it.
  std::string screenshot(const std::string& name) const;
};

}  // namespace vantor::testing
