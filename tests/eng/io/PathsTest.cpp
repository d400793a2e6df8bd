/*
 * Checks how names are joined to the documents and resource folders held in the engine's
 * environment, how the default resource folder follows an environment variable, and which brand a
 * platform name yields.
 */
#include "eng/io/Paths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "eng/core/Engine.hpp"
#include "eng/io/DesktopEnvironment.hpp"

namespace {

TEST(Paths, FollowTheInjectedEnvironment) {
  auto& env = eng::Engine::get().env();
  // These two expectations pin the environment's starting folders, so they must stay above the
  // assignments.
  EXPECT_EQ(eng::documentsPath("state-data"), "./state-data");
  EXPECT_EQ(eng::resourcePath("audio/x.wav"), "audio/x.wav");
  env.documentsDir = "/tmp/docs/";
  // Without the trailing slash that the documents folder has, the join must supply one; an
  // absolute name is returned untouched.
  env.resourceDir = "/opt/game/assets";
  EXPECT_EQ(eng::documentsPath("state-data"), "/tmp/docs/state-data");
  EXPECT_EQ(eng::resourcePath("audio/x.wav"), "/opt/game/assets/audio/x.wav");
  EXPECT_EQ(eng::resourcePath("/abs/y.png"), "/abs/y.png");
}

TEST(Paths, ResourceDirDefaultsToTheAssetVariable) {
  // The variable is the process's: the tests after this one in the same run still need it.
  const char* was = std::getenv("VANTOR_ASSET_DIR");
  // The text is copied because the pointer from getenv may go stale once setenv or unsetenv runs;
  // afterwards `was` is tested for null and no longer read through.
  const std::string saved = was ? was : "";
  setenv("VANTOR_ASSET_DIR", "/somewhere/assets", 1);
  EXPECT_EQ(eng::defaultResourceDir(), "/somewhere/assets/");
  unsetenv("VANTOR_ASSET_DIR");
  std::string fallback = eng::defaultResourceDir();
  EXPECT_EQ(fallback.substr(fallback.size() - 7), "assets/");
  if (was) setenv("VANTOR_ASSET_DIR", saved.c_str(), 1);
}

TEST(DesktopEnvironment, MapsPlatformNamesToBrands) {
  EXPECT_EQ(eng::osBrandFromPlatform("Linux"), "Linux");
  EXPECT_EQ(eng::osBrandFromPlatform("Windows"), "Windows");
  EXPECT_EQ(eng::osBrandFromPlatform("Mac OS X"), "OSX");
  EXPECT_EQ(eng::osBrandFromPlatform("iOS"), "iOS");
  EXPECT_EQ(eng::osBrandFromPlatform("Android"), "Android");
  EXPECT_EQ(eng::osBrandFromPlatform("Haiku"), "Haiku");
}

}  // namespace
