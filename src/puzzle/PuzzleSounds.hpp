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
};

}  // namespace vantor
