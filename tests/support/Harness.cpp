/*
 * Finds the generated assets and the place for screenshots through environment variables, read
 * again on each call.
 */
#include "support/Harness.hpp"

#include <cstdlib>
#include <filesystem>

namespace vantor::testing {

bool Harness::hasGeneratedAssets() {
  const char* assets = std::getenv("VANTOR_ASSET_DIR");
  return assets && std::filesystem::is_directory(std::filesystem::path(assets) / "images");
}

std::string Harness::screenshot(const std::string& name) const {
  const char* keep = std::getenv("VANTOR_SCREENSHOT_DIR");
  // A variable set to nothing counts as unset, or the picture would land in the working directory.
  const auto dir = keep && *keep ? std::filesystem::path(keep) : documentsDir();
  const auto path = (dir / name).string();
  return renderToPng(path) ? path : std::string();
}

}  // namespace vantor::testing
