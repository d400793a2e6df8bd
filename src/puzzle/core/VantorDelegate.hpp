/*
 * Declares the calls by which the board core tells its controller what happened and asks what it
 * cannot decide itself, such as the piece group or another lock. The core reaches it through a
 * weak pointer and locks it for each use.
 */
#pragma once
// What the board core reports to its controller (the game-facing engine).
#include <optional>
#include <vector>

#include "puzzle/rules/MatchFinder.hpp"

namespace vantor {

class VantorDelegate {
 public:
  virtual ~VantorDelegate() = default;
  virtual int getPiecesGroup() = 0;
  virtual void boardFilled() = 0;
  virtual void notifyLevelUp() = 0;
  virtual void boardCleared() = 0;
  virtual void readyForLevelUp() = 0;
  virtual void readyForGameOver() = 0;
  virtual void noVailableMoves() = 0;
  virtual void doneNoMoves() = 0;
  // The match pointer is null for the piece destroyed after a rotation. For a match it points to a
  // local record of consumeMatch, so it must not be kept after the call.
  virtual void piecesDestroyed(bool matched, int count1, int count2, int count3, int count4,
                               const MatchedObject* matchedObj) = 0;
  virtual void specialPieceAppearedAtIndex(CellIndex index, int value) = 0;
  virtual void prepareLevelUp() = 0;
  virtual void bombExploded() = 0;
  virtual void freezeLevelTimer(double seconds) = 0;
  virtual void continueTutorial() = 0;
  virtual bool isTutorialStep1() = 0;
  virtual void addInfoIndice(const std::vector<CellIndex>& cells) = 0;
  virtual bool allowCreateLockedPieceInLevel(int limit, int levelStep, int count) = 0;
  virtual bool isShowingFirstTutorial() const = 0;
};

}  // namespace vantor
