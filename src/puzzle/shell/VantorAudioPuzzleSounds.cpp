/*
 * Connects the puzzle's sound interface to the shell's audio object. Each method makes one call on
 * shell::vantorAudio(), fetched anew every time, so nothing is cached here and no order of calls
 * is needed between the methods.
 */
#include "puzzle/shell/VantorAudioPuzzleSounds.hpp"

#include "shell/audio/VantorAudio.hpp"

namespace vantor {

void VantorAudioPuzzleSounds::playZapSound(double volume, double gate) {
  // Volume and gate pass through unchanged for the zap, blast and bolt sounds; the remaining
  // methods take no arguments and leave such settings to the audio object.
  shell::vantorAudio().playZapSound(volume, gate);
}
void VantorAudioPuzzleSounds::playBoardBlastSound(double volume, double gate) {
  shell::vantorAudio().playBoardBlastSound(volume, gate);
}
void VantorAudioPuzzleSounds::playShootBoltSound(double volume, double gate) {
  shell::vantorAudio().playShootBoltSound(volume, gate);
}
void VantorAudioPuzzleSounds::playPieceDropSound() {
  shell::vantorAudio().playPieceDropSound();
}
void VantorAudioPuzzleSounds::playPieceDestroySound() {
  shell::vantorAudio().playPieceDestroySound();
}
void VantorAudioPuzzleSounds::playStoneDestroySound() {
  shell::vantorAudio().playStoneDestroySound();
}
void VantorAudioPuzzleSounds::playSpinningSound() {
  // From here to the wrong-move sound the target's name carries a Match3 prefix that the puzzle's
  // name lacks, so search for both when renaming.
  shell::vantorAudio().playMatch3SpinningSound();
}
void VantorAudioPuzzleSounds::playBombExplodeSound() {
  shell::vantorAudio().playMatch3BombExplodeSound();
}
void VantorAudioPuzzleSounds::playMultiDestroySound() {
  shell::vantorAudio().playMatch3MultiDestroySound();
}
void VantorAudioPuzzleSounds::playCrossDestroySound() {
  shell::vantorAudio().playMatch3CrossDestroySound();
}
void VantorAudioPuzzleSounds::playHVBlowingSound() {
  shell::vantorAudio().playMatch3HVBlowingSound();
}
void VantorAudioPuzzleSounds::playBlowingSound() {
  shell::vantorAudio().playMatch3BlowingSound();
}
void VantorAudioPuzzleSounds::playWrongMoveSound() {
  shell::vantorAudio().playMatch3WrongMoveSound();
}
void VantorAudioPuzzleSounds::playLockedPieceSound() {
  shell::vantorAudio().playLockedPieceSound();
}
void VantorAudioPuzzleSounds::playSlideSound() {
  shell::vantorAudio().playSlideSound();
}

}  // namespace vantor
