#include "puzzle/shell/VantorAudioPuzzleSounds.hpp"

#include "shell/audio/VantorAudio.hpp"

namespace vantor {

void VantorAudioPuzzleSounds::playZapSound(double volume, double gate) {
  vantorAudio().playZapSound(volume, gate);
}
void VantorAudioPuzzleSounds::playBoardBlastSound(double volume, double gate) {
  vantorAudio().playBoardBlastSound(volume, gate);
}
void VantorAudioPuzzleSounds::playShootBoltSound(double volume, double gate) {
  vantorAudio().playShootBoltSound(volume, gate);
}
void VantorAudioPuzzleSounds::playPieceDropSound() {
  vantorAudio().playPieceDropSound();
}
void VantorAudioPuzzleSounds::playPieceDestroySound() {
  vantorAudio().playPieceDestroySound();
}
void VantorAudioPuzzleSounds::playStoneDestroySound() {
  vantorAudio().playStoneDestroySound();
}
void VantorAudioPuzzleSounds::playSpinningSound() {
  vantorAudio().playMatch3SpinningSound();
}
void VantorAudioPuzzleSounds::playBombExplodeSound() {
  vantorAudio().playMatch3BombExplodeSound();
}
void VantorAudioPuzzleSounds::playMultiDestroySound() {
  vantorAudio().playMatch3MultiDestroySound();
}
void VantorAudioPuzzleSounds::playCrossDestroySound() {
  vantorAudio().playMatch3CrossDestroySound();
}
void VantorAudioPuzzleSounds::playHVBlowingSound() {
  vantorAudio().playMatch3HVBlowingSound();
}
void VantorAudioPuzzleSounds::playBlowingSound() {
  vantorAudio().playMatch3BlowingSound();
}
void VantorAudioPuzzleSounds::playWrongMoveSound() {
  vantorAudio().playMatch3WrongMoveSound();
}
void VantorAudioPuzzleSounds::playLockedPieceSound() {
  vantorAudio().playLockedPieceSound();
}
void VantorAudioPuzzleSounds::playSlideSound() {
  vantorAudio().playSlideSound();
}

}  // namespace vantor
