/*
 * Writes down each sound call under a short name instead of playing it. The overrides go through
 * record(), which raises that name's count and appends it to one common sequence, so totals and
 * order can both be read afterwards.
 */
#pragma once
// Puzzle sounds that only count what was played, and in which order (headless runs and tests).
#include <map>
#include <string>
#include <vector>

#include "puzzle/PuzzleSounds.hpp"

namespace vantor {

class RecordingPuzzleSounds : public PuzzleSounds {
 public:
  void playZapSound(double, double) override { record("zap"); }
  void playPieceDropSound() override { record("drop"); }
  void playPieceDestroySound() override { record("pieceDestroy"); }
  void playStoneDestroySound() override { record("stoneDestroy"); }
  void playSpinningSound() override { record("spinning"); }
  void playBoardBlastSound(double, double) override { record("boardBlast"); }
  // The gate is stored, not applied: two bolts within it are counted as two.
  void playShootBoltSound(double, double gate) override {
    record("shootBolt");
    shootBoltGates.push_back(gate);
  }
  void playMatch3BombExplodeSound() override { record("bombExplode"); }
  void playMatch3MultiDestroySound() override { record("multiDestroy"); }
  void playMatch3CrossDestroySound() override { record("crossDestroy"); }
  void playMatch3HVBlowingSound() override { record("hvBlowing"); }
  void playMatch3BlowingSound() override { record("blowing"); }

  std::map<std::string, int> played;
  // Calls of zap, drop, zap give this {zap, drop, zap}, while `played` holds zap 2 and drop 1.
  std::vector<std::string> sequence;
  std::vector<double> shootBoltGates;

 private:
  void record(const std::string& name) {
    ++played[name];
    sequence.push_back(name);
  }
};

}  // namespace vantor
