#pragma once
// The head-up display set up over hand-made play layers for one game and device, with the game
// flow's queries answered by fields the test sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/HudWorld.hpp"
#include "base/GameMode.hpp"
#include "eng/particles/ParticleSystem.hpp"
#include "play/PlayContext.hpp"
#include "play/hud/GameBoard.hpp"

namespace vantor::testing {

class HudTest : public ::testing::Test {
 protected:
  explicit HudTest(HudDevice device = {}) : play(device) {}
  void SetUp() override {
    if (!vantor::testing::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images";
    auto& q = play::playContext().flow;
    q.gameMode = [this] { return mode; };
    q.isCountdownFrozen = [this] { return frozen; };
    q.isEngineReady = [this] { return ready; };
    q.isShowingFirstTutorial = [this] { return tutorial; };
  }
  void start(base::GameMode m) {
    mode = m;
    play.initHud(m);
  }
  play::GameBoard& hud() { return play::gameBoard(); }
  // The particle systems on a layer (effects the HUD started).
  static size_t systemsOn(const eng::Layer& layer) {
    size_t n = 0;
    for (const auto& p : layer.sortedProps())
      n += std::dynamic_pointer_cast<eng::ParticleSystem>(p) ? 1 : 0;
    return n;
  }
  static bool onLayer(const std::shared_ptr<eng::Prop>& p, const std::shared_ptr<fl::Layer>& l) {
    return p && p->layer() == std::static_pointer_cast<eng::Layer>(l);
  }
  void run(double seconds) { play.run(seconds); }
  // The label on the layer showing that text, if any.
  static std::shared_ptr<fl::TextLabel> labelShowing(const eng::Layer& layer,
                                                     const std::string& text) {
    for (const auto& p : layer.sortedProps())
      if (auto l = std::dynamic_pointer_cast<fl::TextLabel>(p); l && l->getText() == text) return l;
    return nullptr;
  }

  HudWorld play;
  base::GameMode mode = base::GameMode::Arcade;
  bool frozen = false, ready = true, tutorial = false;
};

}  // namespace vantor::testing
