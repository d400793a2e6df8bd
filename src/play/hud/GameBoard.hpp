#pragma once
// The head-up display (`gameBoard`): everything on the play screen around the board. It holds no
// game rule; the game controller builds and removes it with each play scene, and the level
// manager, the combo tracker and the rock rules tell it what to show.
#include <memory>
#include <string>

#include "fl/display/Layer.hpp"

namespace play {

class GameBoard {
 public:
  using LayerPtr = std::shared_ptr<fl::Layer>;

  void init(LayerPtr layer, LayerPtr boardlayer, LayerPtr controlLayer, int mode);
  void remove();
  void setGameMode(int mode);
  void showClock(bool show);
  void timerUpdate(double elapsed, double limit);
  void rewindClock();
  void startAnimationCountdownClock();
  void stopAnimationCountdownClock();
  void freezeLevelTimer();
  void unFreezeLevelTimer();
  void showProgressMeter(bool show, bool unused = false);
  void progressUpdate(double progress, double displayValue);
  void showTimerMeter(bool show);
  void createTimeText();
  void updateTimeText(const std::string& text);
  void showScore(int score);
  void showLevel(int level);
  void updateAttackScore(int points);
  void updateArcadeScore(int rocks);
  void updateArcadeScoreIcon(const std::string& frame);
  void showMatchedMessage(int pieces);
  void showComboMessage(int comboSteps);
  void decreaseComboEffect();
  void hideComboMeteor();
  void showMessage(const std::string& text);
  void showNoMovesText();
  void hideNoMovesText(bool animated = false);

  LayerPtr layer, boardlayer, controlLayer;
};

GameBoard& gameBoard();

}  // namespace play
