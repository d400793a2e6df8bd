/*
 * Replaces the sound catalogue with a tally: each call raises the counter under its short name and
 * plays nothing. Gates are not applied, so a call the real catalogue would suppress still counts.
 */
#pragma once
// Puzzle sounds that only count what was played (headless runs and tests).
#include <map>
#include <string>
#include <vector>

#include "puzzle/feedback/PuzzleSounds.hpp"

namespace vantor {

class RecordingPuzzleSounds : public PuzzleSounds {
 public:
  void playZapSound(double, double) override { ++played["zap"]; }
  void playBoardBlastSound(double, double) override { ++played["boardBlast"]; }
  void playShootBoltSound(double, double gate) override {
    ++played["shootBolt"];
    // The gate is kept in call order, one entry per "shootBolt" count.
    shootBoltGates.push_back(gate);
  }
  void playPieceDropSound() override { ++played["drop"]; }
  void playPieceDestroySound() override { ++played["pieceDestroy"]; }
  void playStoneDestroySound() override { ++played["stoneDestroy"]; }
  void playSpinningSound() override { ++played["spinning"]; }
  void playBombExplodeSound() override { ++played["bombExplode"]; }
  void playMultiDestroySound() override { ++played["multiDestroy"]; }
  void playCrossDestroySound() override { ++played["crossDestroy"]; }
  void playHVBlowingSound() override { ++played["hvBlowing"]; }
  void playBlowingSound() override { ++played["blowing"]; }
  void playWrongMoveSound() override { ++played["wrongMove"]; }
  void playLockedPieceSound() override { ++played["lockedPiece"]; }
  void playSlideSound() override { ++played["slide"]; }
  // A name appears only after its first play. Reading a missing one with the index operator
  // inserts it with 0; find or count leaves the map unchanged.
  std::map<std::string, int> played;
  std::vector<double> shootBoltGates;
};

}  // namespace vantor
