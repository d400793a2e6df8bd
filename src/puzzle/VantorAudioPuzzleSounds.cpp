/*
 * Forwards each board sound to the shared audio catalogue and keeps no state of its own; volumes
 * and gates pass through unchanged, and the spinning sound maps to the catalogue's match-3 one.
 */
#include "puzzle/VantorAudioPuzzleSounds.hpp"

#include "shell/audio/VantorAudio.hpp"

namespace vantor {

void VantorAudioPuzzleSounds::playZapSound(double volume, double gate) {
  vantorAudio().playZapSound(volume, gate);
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

}  // namespace vantor
