#pragma once
// A headless world for one device with the effect catalogue on a bare layer. Textures come from a
// recording source (no asset files needed); each knows the path it was asked for.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "effects/ParticleHelper.hpp"
#include "eng/core/Engine.hpp"
#include "support/Harness.hpp"

namespace vantor::testing {

class EffectFixture : public ::testing::Test {
 protected:
  explicit EffectFixture(int screenWidth = 768, int screenHeight = 1024)
      : world_(WorldOptions{"swap", "iOS", screenWidth, screenHeight, 1, ""}) {}
  void SetUp() override;

  void run(double seconds) { world_.runFor(seconds); }
  // Recorded textures: each knows its path, and every request is counted.
  ParticleHelper::TextureSource textureSource();
  std::vector<std::shared_ptr<eng::ParticleSystem>> systems() const;
  // The systems drawing the texture whose path contains `part`.
  std::vector<std::shared_ptr<eng::ParticleSystem>> systemsOf(const std::string& part) const;
  static std::string texturePath(const eng::ParticleSystem& system);
  int requestsOf(const std::string& part) const;

  vantor::testing::Harness world_;
  std::shared_ptr<eng::Layer> layer = eng::Layer::make();
  std::map<std::string, int> requests;
  std::shared_ptr<ParticleHelper> helper;
};

}  // namespace vantor::testing
