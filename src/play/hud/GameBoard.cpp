#include "play/hud/GameBoard.hpp"

#include "base/BuildSettings.hpp"
#include "base/DeviceFamily.hpp"
#include "base/WLP.hpp"
#include "eng/core/Garbage.hpp"
#include "fl/core/Make.hpp"
#include "play/PlayContext.hpp"
#include "play/hud/CountdownTimerMeter.hpp"
#include "play/hud/EffectCatalogue.hpp"
#include "play/hud/ProgressMeter.hpp"
#include "play/hud/SlowUpdateManager.hpp"
#include "play/stage/BackgroundManager.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "shell/app/GameHooks.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/assets/FontPreload.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace play {

GameBoard& gameBoard() {
  return madeOnFirstUse(playContext().gameBoard);
}

namespace {

bool isPhoneView() {
  return base::isPhoneFamily(base::deviceFamily());
}

template <typename T>
void dispose(std::shared_ptr<T>& object) {
  if (object) object->dispose();
  object = nullptr;
}

}  // namespace

std::shared_ptr<fl::Sprite> GameBoard::frame(const std::string& name,
                                             const LayerPtr& onLayer) const {
  return shell::newSpriteFromSheet(name, shell::getGameAssetId(), onLayer);
}

std::shared_ptr<fl::Sprite> GameBoard::frame(const std::string& name, const LayerPtr& onLayer,
                                             double x, double y,
                                             std::optional<int> priority) const {
  auto sprite = frame(name, onLayer);
  sprite->setLoc(x, y);
  if (priority) sprite->setPriority(priority);
  return sprite;
}

std::shared_ptr<fl::TextLabel> GameBoard::label(const LayerPtr& onLayer, const std::string& text,
                                                const std::string& font, double size, double w,
                                                double h, const eng::Color& color) const {
  auto l = fl::TextLabel::make(fl::Params{{"layer", onLayer}});
  l->setTextSize(size);
  l->setFont(font);
  l->setSize(w, h);
  l->setAlign("center", "center");
  l->setColor(color);
  l->setText(text);
  return l;
}

// ---- set-up and teardown ----

void GameBoard::init(LayerPtr l, LayerPtr b, LayerPtr c, base::GameMode) {
  scope_.close();
  layer = std::move(l);
  boardlayer = std::move(b);
  controlLayer = std::move(c);
  shell::loadGameAssets();
  particleHelper().createCache();
  layout_ = currentHudLayout();
  backgroundManager().loadBackground();
  buildPauseButton();
  buildScoreAndLevel();
  progressMeter().init(layer);
  progressMeter().showMeter();
  showClock(true);
  createComets();
  shell::preloadFontCache(std::nullopt, layout_.COMBO_MESSAGE_TEXT_FONT_SIZE);
  shell::preloadFontCache(std::nullopt, layout_.READY_MESSAGE_TEXT_FONT_SIZE);
  comboCounting = false;
}

void GameBoard::remove() {
  destroyComets();
  stopAnimationCountdownClock();
  removeTimeText();
  destroyComboMeteors();
  dispose(mainMenuButton);
  dispose(scoreLevelBar);
  dispose(levelBar);
  dispose(gameModeLabel);
  countdownTimerMeter().destroy();
  progressMeter().destroy();
  particleHelper().deleteCache();
  eng::collectGarbage();
  // The rest goes with the play scene's layers; nothing of this scene may still move or count.
  slowUpdateManager().cancel();
  showClock(false);
  removeModeElements();
  hideNoMovesText();
  dispose(scoreText);
  dispose(levelText);
  scope_.close();
  comboCounting = false;
  layer = boardlayer = controlLayer = nullptr;
}

void GameBoard::buildPauseButton() {
  if (!controlLayer) return;
  using Obj = std::shared_ptr<fl::DisplayObject>;
  mainMenuButton = fl::make<fl::Button2>(
      fl::Params{{"layer", controlLayer},
                 {"image", Obj(frame("PAUSE-BUTTON.png", nullptr))},
                 {"imagePressed", Obj(frame("PAUSE-BUTTON-PRESSED.png", nullptr))},
                 {"x", layout_.PLAY_GAME_BTN_BACK_MENU_POS_X},
                 {"y", layout_.PLAY_GAME_BTN_BACK_MENU_POS_Y}});
  mainMenuButton->setName("menuButton");
  mainMenuButton->setPriority(GAME_BOARD_MAIN_MENU_BUTTON_LAYER);
  mainMenuButton->setOnClick(fl::Delegate([](fl::Event&) { gameBoard().onPauseClick(); }));
}

void GameBoard::onPauseClick() {
  const FlowQueries& q = playContext().flow;
  const bool ready = q.isEngineReady && q.isEngineReady();
  const bool tutorial = q.isShowingFirstTutorial && q.isShowingFirstTutorial();
  if (!ready || tutorial) return;
  shell::GameHooks& hooks = shell::gameHooks();
  if (hooks.saveGame) hooks.saveGame();
  if (hooks.pauseGame) hooks.pauseGame();
}

void GameBoard::buildScoreAndLevel() {
  if (!layer) return;
  scoreLevelBar = frame("SCORE-LEVEL-BAR.png", layer, layout_.SCORE_LEVEL_BAR_POS_X,
                        layout_.SCORE_LEVEL_BAR_POS_Y, GAME_BOARD_SCORE_LEVEL_BAR_LAYER);
  levelBar = frame("LEVEL-BAR.png", layer, layout_.LEVEL_BAR_POS_X, layout_.LEVEL_BAR_POS_Y,
                   GAME_BOARD_SCORE_LEVEL_BAR_LAYER);

  scoreText = label(layer, "0", SCORE_TEXT_FONT, layout_.TEXT_SCORE_FONT_SIZE,
                    layout_.TEXT_SCORE_SIZE_W, layout_.TEXT_SCORE_SIZE_H, TEXT_SCORE_COLOR);
  scoreText->setLoc(layout_.TEXT_SCORE_POS_X, layout_.TEXT_SCORE_POS_Y);
  scoreText->setPriority(HUD_TEXT_LAYER);
  scoreText->setRot(-20);
  scoreText->fixScale();

  levelText = label(layer, "0", LEVEL_TEXT_FONT, layout_.TEXT_LEVEL_FONT_SIZE,
                    layout_.TEXT_LEVEL_SIZE_W, layout_.TEXT_LEVEL_SIZE_H,
                    base::isSliderEngine() ? TEXT_LEVEL_COLOR : TEXT_LEVEL_MATCH_COLOR);
  levelText->setLoc(layout_.TEXT_LEVEL_POS_X, layout_.TEXT_LEVEL_POS_Y);
  levelText->setPriority(HUD_TEXT_LAYER);
  levelText->setRot(-20);
}

void GameBoard::showScore(int score) {
  if (scoreText) slowUpdateManager().slowEffectUpdateScore(score, true, scoreText, false);
}

void GameBoard::showLevel(int level) {
  if (levelText) levelText->setText(std::to_string(level));
}

// ---- mode elements ----

void GameBoard::removeModeElements() {
  dispose(gameModeLabel);
  dispose(attackScoreBg);
  dispose(attackScoreIcon);
  dispose(attackScoreText);
  dispose(arcadeBar);
  dispose(arcadeStone);
  dispose(arcadeScoreText);
}

void GameBoard::setGameMode(base::GameMode mode) {
  if (!layer) return;
  removeModeElements();
  std::string labelFrame = "ARCADE-MODE.png";
  if (mode == vantor::GAME_MODE_SCORE_PANIC) {
    labelFrame = "SCORE-PANIC-MODE.png";
    buildAttackCounter();
    if (levelText) levelText->setVisible(true);
  } else if (mode == vantor::GAME_MODE_ENDLESS) {
    labelFrame = "ZEN-MODE.png";
    if (levelText) levelText->setVisible(false);
  } else {
    if (levelText) levelText->setVisible(true);
    buildArcadeCounter();
  }
  gameModeLabel = frame(labelFrame, layer, layout_.LABEL_GAMEMODE_POS_X,
                        layout_.LABEL_GAMEMODE_POS_Y, GAME_BOARD_GAMEMODE_LABEL_LAYER);
}

void GameBoard::buildCounter(std::shared_ptr<fl::Sprite>& bg, std::shared_ptr<fl::Sprite>& icon,
                             std::shared_ptr<fl::TextLabel>& text, const std::string& iconFrame,
                             double iconScale, base::Point bgPos, base::Point iconPos,
                             base::Point textPos) {
  bg = frame("CLOCK-SCORE-PANIC.png", layer, bgPos.x, bgPos.y, std::nullopt);
  if (isPhoneView()) bg->setScale(0.9, 1);
  icon = frame(iconFrame, layer, iconPos.x, iconPos.y, std::nullopt);
  icon->setScale(iconScale, iconScale);
  const double size = layout_.SCORE_PANIC_ATTACK_SCORE_FONT_SIZE;
  text = label(layer, "", LEVEL_TEXT_FONT, size, 300, size * 1.5, TEXT_SCORE_COLOR);
  text->setAlign("left", "center");
  text->setLoc(textPos.x, textPos.y);
  text->setPriority(HUD_TEXT_LAYER);
}

void GameBoard::buildAttackCounter() {
  const HudLayout& l = layout_;
  buildCounter(attackScoreBg, attackScoreIcon, attackScoreText, "STAR.png", 1,
               {l.SCORE_PANIC_ATTACK_SCORE_BG_POS_X, l.SCORE_PANIC_ATTACK_SCORE_BG_POS_Y},
               {l.SCORE_PANIC_ATTACK_ICON_POS_X, l.SCORE_PANIC_ATTACK_ICON_POS_Y},
               {l.SCORE_PANIC_ATTACK_TEXT_POS_X, l.SCORE_PANIC_ATTACK_TEXT_POS_Y});
}

void GameBoard::buildArcadeCounter() {
  if (arcadeBar) return;
  const HudLayout& l = layout_;
  buildCounter(arcadeBar, arcadeStone, arcadeScoreText, "ARCADE-GREY.png", 0.5,
               {l.ARCADE_BAR_POS_X, l.ARCADE_BAR_POS_Y},
               {l.ARCADE_SCORE_ICON_POS_X, l.ARCADE_ICON_POS_Y},
               {l.ARCADE_SCORE_TEXT_POS_X, l.ARCADE_SCORE_TEXT_POS_Y});
}

void GameBoard::updateAttackScore(int points) {
  if (attackScoreText) attackScoreText->setText(std::to_string(points));
}

void GameBoard::updateArcadeScore(int rocks) {
  if (arcadeScoreText) arcadeScoreText->setText(std::to_string(rocks));
}

void GameBoard::updateArcadeScoreIcon(const std::string& frameName) {
  if (arcadeStone) shell::replaceImageForSprite(*arcadeStone, frameName, shell::getGameAssetId());
}

void GameBoard::createTimeText() {
  if (timeText || !layer) return;
  timeBg = frame("CLOCK-SCORE-PANIC.png", layer, layout_.TEXT_TIMER_BG_POS_X,
                 layout_.TEXT_TIMER_BG_POS_Y, HUD_TIME_BG_LAYER);
  // The phones' time stands 10 units below the top edge: a lower box keeps inside the view.
  if (isPhoneView()) timeBg->setScale(1, 0.7);
  timeText = label(layer, "00:00:00", LEVEL_TEXT_FONT, layout_.TEXT_LEVEL_FONT_SIZE,
                   layout_.TEXT_LEVEL_SIZE_W, layout_.TEXT_LEVEL_SIZE_H, TEXT_TIMER_COLOR);
  timeText->setLoc(layout_.TEXT_TIMER_POS_X, layout_.TEXT_TIMER_POS_Y);
  timeText->setPriority(HUD_TEXT_LAYER);
}

void GameBoard::updateTimeText(const std::string& text) {
  if (timeText) timeText->setText(text);
}

void GameBoard::removeTimeText() {
  dispose(timeBg);
  dispose(timeText);
}

// ---- clock ----

void GameBoard::showClock(bool show) {
  if (!show) {
    stopAnimationCountdownClock();
    dispose(pattern);
    if (clock) clock->destroy();
    clock = nullptr;
    return;
  }
  if (clock || !boardlayer) return;
  auto bezel = frame("CLOCK.png", nullptr);
  bezel->setScale(CLOCK_SCALE_X, CLOCK_SCALE_Y);
  auto hand = frame("CLOCK-NEEDLE.png", nullptr);
  hand->setScale(CLOCK_HAND_SCALE_X, CLOCK_HAND_SCALE_Y);
  clock = std::make_shared<Clock>();
  clock->init(boardlayer, bezel, hand, 0, 60);
  clock->setPosition(layout_.CLOCK_POS_X, layout_.CLOCK_POS_Y);
  if (!base::isSliderEngine()) {
    pattern = frame("CLOCK-BLEND.png", boardlayer, layout_.CLOCK_POS_X, layout_.CLOCK_POS_Y,
                    CLOCK_OVERLAY_LAYER);
    pattern->setScale(CLOCK_SCALE_X, CLOCK_SCALE_Y);
  }
}

void GameBoard::timerUpdate(double elapsed, double limit) {
  if (clock) clock->setTime(elapsed, limit);
}

void GameBoard::rewindClock() {
  if (!clock) return;
  clock->windToTimeBackward(0);
  stopAnimationCountdownClock();
}

void GameBoard::startAnimationCountdownClock() {
  if (base::isSliderEngine() || isAnimatingCountdown || !pattern) return;
  isAnimatingCountdown = true;
  auto flash = fl::Animation::make(pattern, 0.1);
  flash->seekColor(1, 0, 0, 1, 0.1).seekColor(1, 1, 1, 1, 0.1);
  countdownClockAnimation = fl::Animation::make(pattern);
  countdownClockAnimation->loop(-1, flash);
  scope_.play(countdownClockAnimation);
}

void GameBoard::stopAnimationCountdownClock() {
  if (countdownClockAnimation) {
    countdownClockAnimation->stop();
    countdownClockAnimation->release();
    countdownClockAnimation = nullptr;
    if (pattern) pattern->setColor(1, 1, 1, 1);
  }
  isAnimatingCountdown = false;
}

void GameBoard::freezeLevelTimer() {
  countdownTimerMeter().showFreezeEffectSlider();
  if (countdownClockAnimation) {
    // Held: stopped but still marked running, so the warning ticks cannot restart it.
    countdownClockAnimation->stop();
    if (pattern) pattern->setColor(1, 1, 1, 1);
  }
}

void GameBoard::unFreezeLevelTimer() {
  countdownTimerMeter().hideFreezeEffectSlider();
  stopAnimationCountdownClock();
}

// ---- meters ----

void GameBoard::showProgressMeter(bool show, bool) {
  if (show)
    progressMeter().showMeter();
  else
    progressMeter().hideMeter();
}

void GameBoard::progressUpdate(double progress, double) {
  progressMeter().update(progress);
}

void GameBoard::showTimerMeter(bool) {}

}  // namespace play
