#pragma once
// The puzzle engine's board sounds played through the shell's sound catalogue, whose gates are
// shared with every other caller.
#include "puzzle/feedback/PuzzleSounds.hpp"

namespace vantor {

class VantorAudioPuzzleSounds : public PuzzleSounds {
 public:
  void playZapSound(double volume, double gate) override;
  void playBoardBlastSound(double volume, double gate) override;
  void playShootBoltSound(double volume, double gate) override;
  void playPieceDropSound() override;
  void playPieceDestroySound() override;
  void playStoneDestroySound() override;
  void playSpinningSound() override;
  void playBombExplodeSound() override;
  void playMultiDestroySound() override;
  void playCrossDestroySound() override;
  void playHVBlowingSound() override;
  void playBlowingSound() override;
  void playWrongMoveSound() override;
  void playLockedPieceSound() override;
  void playSlideSound() override;
};

}  // namespace vantor
