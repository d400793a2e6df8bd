#pragma once
// The sound catalogue's effects that the puzzle engine plays; the shell's catalogue implements it.
namespace vantor {

class PuzzleSounds {
 public:
  virtual ~PuzzleSounds() = default;
  // `gate`: seconds within which a second call plays nothing.
  virtual void playZapSound(double volume, double gate) = 0;
  virtual void playBoardBlastSound(double volume, double gate) = 0;
  virtual void playShootBoltSound(double volume, double gate) = 0;
  virtual void playPieceDropSound() = 0;
  virtual void playPieceDestroySound() = 0;
  virtual void playStoneDestroySound() = 0;
  // The board rotation's "spin-pieces".
  virtual void playSpinningSound() = 0;
  virtual void playBombExplodeSound() = 0;   // "match3-bomb-explode"
  virtual void playMultiDestroySound() = 0;  // "match3-multi-destroy"
  virtual void playCrossDestroySound() = 0;  // "match3-cross-destroy"
  virtual void playHVBlowingSound() = 0;     // "match3-HV-blowing"
  virtual void playBlowingSound() = 0;       // "match3-blowing"
  virtual void playWrongMoveSound() = 0;     // a swap without a match
  virtual void playLockedPieceSound() = 0;   // a slide refused by a lock
  virtual void playSlideSound() = 0;         // a slider line starts moving
};

}  // namespace vantor
