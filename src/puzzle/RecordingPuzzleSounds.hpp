#pragma once
// Puzzle sounds that only count what was played (headless runs and tests).
#include <map>
#include <string>

#include "puzzle/PuzzleSounds.hpp"

namespace vantor {

class RecordingPuzzleSounds : public PuzzleSounds {
 public:
  void playZapSound(double, double) override { ++played["zap"]; }
  void playPieceDropSound() override { ++played["drop"]; }
  void playPieceDestroySound() override { ++played["pieceDestroy"]; }
  void playStoneDestroySound() override { ++played["stoneDestroy"]; }
  void playSpinningSound() override { ++played["spinning"]; }
  std::map<std::string, int> played;
};

}  // namespace vantor
