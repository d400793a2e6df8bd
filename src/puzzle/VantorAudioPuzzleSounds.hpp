#pragma once
// The puzzle engine's board sounds played through the shell's sound catalogue, whose gates are
// shared with every other caller.
#include "puzzle/PuzzleSounds.hpp"

namespace vantor {

class VantorAudioPuzzleSounds : public PuzzleSounds {
 public:
  void playZapSound(double volume, double gate) override;
  void playPieceDropSound() override;
  void playPieceDestroySound() override;
  void playStoneDestroySound() override;
  // The board rotation's "spin-pieces".
  void playSpinningSound() override;
};

}  // namespace vantor
