#pragma once
// The head-up display (`gameBoard`): everything on the play screen around the board: score and
// level, the mode label and counter, the level clock with its warning flash, the progress meter,
// the zen play time, the pause button, board messages, the combo meteor, sparkles and comets. It
// holds no game rule; the game controller builds and removes it with each play scene, and the
// level manager, the combo tracker and the rock rules tell it what to show. Every element of a
// mode it is not in ignores its updates.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/GameMode.hpp"
#include "base/Geometry.hpp"
#include "base/WLPList.hpp"
#include "fl/display/ActionScope.hpp"
#include "fl/display/Animation.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/display/TextLabel.hpp"
#include "fl/gui/Button2.hpp"
#include "play/PlayContext.hpp"
#include "play/hud/Clock.hpp"
#include "play/hud/HudLayout.hpp"

namespace play {

// One combo meteor: the bubble on the HUD layer and its count text on the control layer, which
// rides along with it.
struct ComboMeteor {
  std::shared_ptr<fl::Sprite> sprite;
  std::shared_ptr<fl::TextLabel> msgCombo;
  // The flight under way (bubble and text move alike) and its end.
  std::shared_ptr<eng::Action> flight, textFlight;
  std::shared_ptr<eng::Timer> arrival;
  fl::Animation::Ptr flash;
};

// One decorative comet behind the board.
struct Comet {
  int id = 0;
  std::shared_ptr<fl::Sprite> sprite;
  base::Point originPos, destinyPos;
  double speed = 0;
  double rotation = 0;
  std::shared_ptr<eng::Timer> timer;
  fl::Animation::Ptr animation;
};

class GameBoard {
 public:
  using LayerPtr = std::shared_ptr<fl::Layer>;

  // ---- set-up and teardown ----
  void init(LayerPtr layer, LayerPtr boardlayer, LayerPtr controlLayer, base::GameMode mode);
  void remove();

  // ---- mode, score, level, counters, zen time ----
  void setGameMode(base::GameMode mode);
  void showScore(int score);
  void showLevel(int level);
  void updateAttackScore(int points);
  void updateArcadeScore(int rocks);
  void updateArcadeScoreIcon(const std::string& frame);
  void createTimeText();
  void updateTimeText(const std::string& text);

  // ---- clock, warning flash, freeze ----
  void showClock(bool show);
  void timerUpdate(double elapsed, double limit);
  void rewindClock();
  void startAnimationCountdownClock();
  void stopAnimationCountdownClock();
  void freezeLevelTimer();
  void unFreezeLevelTimer();

  // ---- meters ----
  void showProgressMeter(bool show, bool unused = false);
  void progressUpdate(double progress, double displayValue);
  void showTimerMeter(bool show);

  // ---- messages, sparkles, combo meteor, comets (GameBoardMessages.cpp, ComboMeteor.cpp,
  // Comets.cpp) ----
  void showMessage(const std::string& text);
  void showNoMovesText();
  void hideNoMovesText(bool animated = false);
  void showMatchedMessage(int pieces);
  void showAttention(const LayerPtr& layer, double x, double y, double width, double height);
  void showComboMessage(int comboSteps);
  void decreaseComboEffect();
  void hideComboMeteor();
  void destroyComboMeteors();
  void createComets();
  void destroyComets();
  void animateComet(const std::shared_ptr<Comet>& comet);

  const HudLayout& layout() const { return layout_; }
  bool isShowingNoMoves() const { return panelNoMoves != nullptr; }

  LayerPtr layer, boardlayer, controlLayer;
  std::shared_ptr<fl::Sprite> scoreLevelBar, levelBar, gameModeLabel;
  std::shared_ptr<fl::TextLabel> scoreText, levelText;
  std::shared_ptr<fl::Sprite> attackScoreBg, attackScoreIcon;
  std::shared_ptr<fl::TextLabel> attackScoreText;
  std::shared_ptr<fl::Sprite> arcadeBar, arcadeStone;
  std::shared_ptr<fl::TextLabel> arcadeScoreText;
  std::shared_ptr<fl::Sprite> timeBg;
  std::shared_ptr<fl::TextLabel> timeText;
  std::shared_ptr<Clock> clock;
  // Match game only: the clock overlay and its running warning flash.
  std::shared_ptr<fl::Sprite> pattern;
  fl::Animation::Ptr countdownClockAnimation;
  bool isAnimatingCountdown = false;
  std::shared_ptr<fl::Button2> mainMenuButton;
  base::WLPList<std::shared_ptr<Comet>> comets;
  base::WLPList<std::shared_ptr<ComboMeteor>> meteors;
  bool comboCounting = false;
  std::shared_ptr<fl::Sprite> panelNoMoves;
  std::shared_ptr<fl::TextLabel> msgNoMoves;

 private:
  void buildPauseButton();
  void buildScoreAndLevel();
  void removeModeElements();
  void buildAttackCounter();
  void buildArcadeCounter();
  // A counter's background, icon and text at the given positions.
  void buildCounter(std::shared_ptr<fl::Sprite>& bg, std::shared_ptr<fl::Sprite>& icon,
                    std::shared_ptr<fl::TextLabel>& text, const std::string& iconFrame,
                    double iconScale, base::Point bgPos, base::Point iconPos, base::Point textPos);
  void removeTimeText();
  void onPauseClick();
  std::shared_ptr<fl::Sprite> frame(const std::string& name, const LayerPtr& onLayer) const;
  // A frame on the layer at (x, y) with a draw priority.
  std::shared_ptr<fl::Sprite> frame(const std::string& name, const LayerPtr& onLayer, double x,
                                    double y, std::optional<int> priority) const;
  // A text label of the HUD's look.
  std::shared_ptr<fl::TextLabel> label(const LayerPtr& onLayer, const std::string& text,
                                       const std::string& font, double size, double w, double h,
                                       const eng::Color& color) const;
  void flyMeteor(ComboMeteor& m, double dx, double dy, double seconds,
                 std::function<void()> onArrival);
  void endMeteor(ComboMeteor& m);

  HudLayout layout_{};
  // Meteors on their way off, out of the list but still on screen.
  std::vector<std::shared_ptr<ComboMeteor>> flyingOff_;
  fl::ActionScope scope_{playScope};
};

GameBoard& gameBoard();

}  // namespace play
