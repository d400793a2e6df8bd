// Placeholder until the head-up display is built: every operation does nothing, so the game flow
// runs without one.
#include "play/hud/GameBoard.hpp"

#include "play/PlayContext.hpp"

namespace play {

GameBoard& gameBoard() {
  auto& board = playContext().gameBoard;
  if (!board) board = std::make_shared<GameBoard>();
  return *board;
}

void GameBoard::init(LayerPtr l, LayerPtr b, LayerPtr c, int) {
  layer = std::move(l);
  boardlayer = std::move(b);
  controlLayer = std::move(c);
}
void GameBoard::remove() {
  layer.reset();
  boardlayer.reset();
  controlLayer.reset();
}
void GameBoard::setGameMode(int) {}
void GameBoard::showClock(bool) {}
void GameBoard::timerUpdate(double, double) {}
void GameBoard::rewindClock() {}
void GameBoard::startAnimationCountdownClock() {}
void GameBoard::stopAnimationCountdownClock() {}
void GameBoard::freezeLevelTimer() {}
void GameBoard::unFreezeLevelTimer() {}
void GameBoard::showProgressMeter(bool, bool) {}
void GameBoard::progressUpdate(double, double) {}
void GameBoard::showTimerMeter(bool) {}
void GameBoard::createTimeText() {}
void GameBoard::updateTimeText(const std::string&) {}
void GameBoard::showScore(int) {}
void GameBoard::showLevel(int) {}
void GameBoard::updateAttackScore(int) {}
void GameBoard::updateArcadeScore(int) {}
void GameBoard::updateArcadeScoreIcon(const std::string&) {}
void GameBoard::showMatchedMessage(int) {}
void GameBoard::showComboMessage(int) {}
void GameBoard::decreaseComboEffect() {}
void GameBoard::hideComboMeteor() {}
void GameBoard::showMessage(const std::string&) {}
void GameBoard::showNoMovesText() {}
void GameBoard::hideNoMovesText(bool) {}

}  // namespace play
