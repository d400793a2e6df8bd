#pragma once
// The sound catalogue's effects that the puzzle engine plays; the shell's catalogue implements it.
namespace vantor {

class PuzzleSounds {
 public:
  virtual ~PuzzleSounds() = default;
  // `gate`: seconds within which a second call plays nothing.
  virtual void playZapSound(double volume, double gate) = 0;
  virtual void playPieceDropSound() = 0;
  virtual void playPieceDestroySound() = 0;
  virtual void playStoneDestroySound() = 0;
  virtual void playSpinningSound() = 0;
  // The power-ups' effects.
  virtual void playBoardBlastSound(double volume, double gate) = 0;
  virtual void playShootBoltSound(double volume, double gate) = 0;
  virtual void playMatch3BombExplodeSound() = 0;
  virtual void playMatch3MultiDestroySound() = 0;
  virtual void playMatch3CrossDestroySound() = 0;
  virtual void playMatch3HVBlowingSound() = 0;
  virtual void playMatch3BlowingSound() = 0;
};

}  // namespace vantor
