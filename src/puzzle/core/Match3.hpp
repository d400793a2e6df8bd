#pragma once
// The game-facing puzzle controller: owns the board core, is its delegate, runs the flow of a game
// and turns the core's reports into points, combos and progress for the game flow. The swap and
// slider controllers derive from it and add touches, hints and their tutorial steps.
#include <functional>
#include <memory>
#include <optional>

#include "puzzle/core/Vantor.hpp"
#include "puzzle/rules/PieceGroups.hpp"

namespace vantor {

constexpr int MATCH_PIECES = 3;
constexpr int SCORE_PER_PIECE = 10;
constexpr int SCORE_PER_COMBO = 20;
constexpr double AUTO_HINT_DELAY = 5;

class Match3 : public VantorDelegate, public std::enable_shared_from_this<Match3> {
 public:
  explicit Match3(std::shared_ptr<PuzzleContext> context) : context_(std::move(context)) {}
  ~Match3() override = default;

  // ---- called by the game flow ----
  void init(std::shared_ptr<eng::Layer> layer, std::shared_ptr<Vantor> core,
            std::shared_ptr<eng::Layer> tutLayer);
  virtual void newGame();
  // A saved game: the level and points records stay the game flow's, restored through the two
  // callbacks at their place in the sequence; the board is restored and dealt here.
  struct SavedGame {
    std::function<void()> loadLevelData;
    std::function<void()> loadPointData;
    const SaveBoardData* boardData = nullptr;
  };
  virtual void loadGame(const SavedGame& savedGame);
  virtual void retryGame();
  SaveBoardData getSaveBoardData() const { return coreEngine->getSaveBoardData(); }
  virtual void endGame();
  virtual void timerElapsed();
  void prepareLevelUp() override;
  virtual void hideHint() {}
  virtual void showHint() {}
  // The automatic hint: 5 s after the player's last move, in the board's time.
  virtual void pauseAutoHint();
  virtual void resumeAutoHint();
  bool autoHintPending() const { return autoHintTimer_ != nullptr; }
  virtual void onArcadeDialogClosed() { boardFilledPart2(); }
  bool isStateReady() const { return coreEngine && coreEngine->isStateReady(); }
  std::optional<CellIndex> getPowerupIndexForTutorial() const {
    return coreEngine->getPowerupIndexForTutorial();
  }

  // ---- delegate protocol ----
  int getPiecesGroup() override { return groups_.piecesGroup; }
  void boardFilled() override;
  void notifyLevelUp() override;
  void boardCleared() override;
  void readyForLevelUp() override;
  void readyForGameOver() override;
  void noVailableMoves() override;
  void doneNoMoves() override;
  void piecesDestroyed(bool matched, int count1, int count2, int count3, int count4,
                       const MatchedObject* matchedObj) override;
  void specialPieceAppearedAtIndex(CellIndex index, int value) override;
  void bombExploded() override;
  void freezeLevelTimer(double seconds) override;
  void continueTutorial() override;
  bool isTutorialStep1() override;
  void addInfoIndice(const std::vector<CellIndex>& cells) override;
  bool allowCreateLockedPieceInLevel(int, int, int) override { return false; }
  bool isShowingFirstTutorial() const override { return showingFirstTutorial; }

  // ---- flow steps the variants reuse ----
  virtual void newLevel();
  void waitForReadyState();
  void boardFilledPart2() { coreEngine->postProcessAfterBoardFilled(); }
  bool calcPiecesGroup();
  virtual void resetTouch(bool deselect);
  void awardPlayer(int count, bool matched);
  void notifyProgress();
  virtual void startTutorial();
  void pauseTutorial();
  void resetTutorialForCurrentStep();
  void doneTutorial();
  bool isTutorialStep2();
  bool isTutorialStep3();

  std::shared_ptr<eng::Layer> layer, tutLayer;
  std::shared_ptr<Vantor> coreEngine;
  bool showingFirstTutorial = false;
  bool isLoadingGame = false;
  int touchFingerId = -1;
  std::optional<CellIndex> selectedIndex;
  const PieceGroupState& pieceGroups() const { return groups_; }
  PuzzleContext& context() const { return *context_; }

 protected:
  // The automatic hint's time has come.
  virtual void autoHintFired() {}
  bool autoHintOption() const;
  // Sets off the power-up of the cell (nothing for a cell without one or not ready).
  virtual void firePowerup(CellIndex index);
  // Tutorial step 3 in arcade mode: the rock-phase explanation, the first time; true when shown.
  bool showTutorialRockDialog();
  // The rock-phase dialog of the tutorial's last step closed: the tapped power-up goes off.
  void finishTutorialDialog(std::optional<CellIndex> tapped);
  // The last step is about to show; the swap controller takes the power-up's cell then.
  virtual void beforeLastTutorialStep() {}
  // Arms a timer of the current board (a board reset cancels it).
  std::shared_ptr<eng::Timer> after(double seconds, void (Match3::*step)());
  std::shared_ptr<PuzzleContext> context_;
  PieceGroupState groups_;
  std::shared_ptr<eng::Timer> timerId_;  // the pending refill
  std::shared_ptr<eng::Timer> autoHintTimer_;

 private:
  // Shows the next step of a waiting tutorial, passing over a guided step whose move makes no
  // line any more; ends the tutorial when no step is left.
  void showNextTutorialStep();
  // Whether the current step's guided move makes a line on the board as it stands (true in the
  // last step, which guides no move).
  bool guidedMoveMakesLine();
  TutorialInfo tutorialInfo_;  // the guided moves of the running tutorial
};

}  // namespace vantor
