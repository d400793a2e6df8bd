#pragma once
// A swap board core on a fresh headless engine, reporting to a delegate that records every
// report with its time; recorded sounds and effects; no controller, so nothing refills.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "eng/core/Engine.hpp"
#include "eng/gfx/Layer.hpp"
#include "puzzle/core/CoreFixture.hpp"
#include "puzzle/feedback/RecordingBoardEffects.hpp"
#include "puzzle/feedback/RecordingPuzzleSounds.hpp"
#include "puzzle/variants/VantorSwap.hpp"

namespace vantor::testing {

class RecordingDelegate : public VantorDelegate {
 public:
  struct Report {
    bool matched = false;
    int count = 0;
    double at = 0;  // engine time
  };
  std::vector<Report> reports;
  int bombs = 0;
  std::vector<double> freezes;
  int preparedLevelUps = 0;

  int getPiecesGroup() override { return 1; }
  void boardFilled() override {}
  void notifyLevelUp() override {}
  void boardCleared() override {}
  void readyForLevelUp() override {}
  void readyForGameOver() override {}
  void noVailableMoves() override {}
  void doneNoMoves() override {}
  void piecesDestroyed(bool matched, int count1, int, int, int, const MatchedObject*) override {
    reports.push_back({matched, count1, eng::Engine::get().time()});
  }
  void specialPieceAppearedAtIndex(CellIndex, int) override {}
  void prepareLevelUp() override { ++preparedLevelUps; }
  void bombExploded() override { ++bombs; }
  void freezeLevelTimer(double seconds) override { freezes.push_back(seconds); }
  void continueTutorial() override {}
  bool isTutorialStep1() override { return false; }
  void addInfoIndice(const std::vector<CellIndex>&) override {}
  bool allowCreateLockedPieceInLevel(int, int, int) override { return false; }
  bool isShowingFirstTutorial() const override { return false; }

  std::vector<int> counts() const {
    std::vector<int> out;
    for (const Report& r : reports)
      out.push_back(r.count);
    return out;
  }
};

class PowerupFixture : public ::testing::Test {
 protected:
  explicit PowerupFixture(EngineType engine = EngineType::Swap);

  // Every cell a plain colour at rest, with no line of three: (2r + c) mod 7 + 1.
  void setColourBoard();
  // Puts a piece of `value` at rest in the cell (colour: the multi-destroy piece's colour).
  void put(int row, int col, int value, int colorValue = 0);
  void fire(int row, int col) { core->activateSpecialPieceAtIndex(CellIndex(row, col)); }
  void run(double seconds) { eng::Engine::get().step(eng::Engine::stepsFor(seconds)); }
  double now() const { return eng::Engine::get().time(); }
  // Steps until the engine time reaches t.
  void runTo(double t) {
    while (now() < t - 1e-9)
      eng::Engine::get().step();
  }
  int readyCells() const;
  // The cells whose destruction effect was started, in order, from the recorded effects.
  std::vector<CellIndex> destroyedCells() const;
  std::vector<int> destroyEffectValues() const;
  // Effect sprites of the power-ups on the board layer, by frame name.
  int spritesNamed(const std::string& name) const;

  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  std::shared_ptr<RecordingPuzzleSounds> sounds = std::make_shared<RecordingPuzzleSounds>();
  std::shared_ptr<RecordingBoardEffects> effects = std::make_shared<RecordingBoardEffects>();
  std::shared_ptr<QueueRandom> random = std::make_shared<QueueRandom>(11);
  std::shared_ptr<PuzzleContext> ctx;
  std::shared_ptr<Vantor> core;
  std::shared_ptr<eng::Layer> layer;
};

}  // namespace vantor::testing
