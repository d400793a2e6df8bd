// The puzzle engine's sounds reach the shell's sound catalogue and through it the sound backend.
#include "puzzle/shell/VantorAudioPuzzleSounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "../../shell/audio/AudioFixture.hpp"
#include "shell/audio/VantorAudio.hpp"

using vantor::testing::AudioTest;

namespace {

class PuzzleSoundsThroughVantorAudio : public AudioTest {
 protected:
  PuzzleSoundsThroughVantorAudio() : AudioTest("iOS") {}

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
