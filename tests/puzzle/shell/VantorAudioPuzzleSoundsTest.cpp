// The puzzle engine's sounds reach the shell's sound catalogue and through it the sound backend.
#include "puzzle/shell/VantorAudioPuzzleSounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "../../shell/ShellFixture.hpp"
#include "shell/audio/VantorAudio.hpp"
#include "shell/audio/WlPAudio.hpp"

using vantor::testing::ShellTest;

namespace {

class PuzzleSoundsThroughVantorAudio : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    boot("iOS");
    shell::WlPAudio::init();
    backend->clearEvents();
  }
  long plays(const std::string& file) const {
    return std::count_if(backend->events().begin(), backend->events().end(), [&](const auto& e) {
      return e.kind == eng::SoundEvent::Kind::Play && e.path == "audio/" + file;
    });
  }

  vantor::VantorAudioPuzzleSounds sounds;
};

TEST_F(PuzzleSoundsThroughVantorAudio, EachBoardSoundPlaysItsEffect) {
  sounds.playPieceDestroySound();
  sounds.playStoneDestroySound();
  sounds.playSpinningSound();
  sounds.playPieceDropSound();
  sounds.playZapSound(1, 0);
  for (const char* file :
       {"piece-destroy.wav", "stone-destroy.wav", "spin-pieces.wav", "piece-drop.wav", "zap.wav"})
    EXPECT_EQ(plays(file), 1) << file;
}

TEST_F(PuzzleSoundsThroughVantorAudio, GatesAreTheCataloguesSharedOnes) {
  sounds.playZapSound(1, 0.17);
  shell::vantorAudio().playZapSound(1, 0.17);  // another caller inside the board's gate
  sounds.playPieceDropSound();
  sounds.playPieceDropSound();
  EXPECT_EQ(plays("zap.wav"), 1);
  EXPECT_EQ(plays("piece-drop.wav"), 1);
  engine().step(11);  // past 0.17 s
  sounds.playZapSound(1, 0.17);
  EXPECT_EQ(plays("zap.wav"), 2);
}

}  // namespace
