/*
 * Builds, updates and tears down the display around the board. init takes the scene's three layers
 * and one layout table and builds what is common to the modes; setGameMode then adds the mode's
 * label and counter, so it has to follow init. Updates go straight to the elements and do nothing
 * where the element was not built. The clock's warning flash is shared state between the start,
 * stop, freeze and unfreeze calls, which agree through countdownClockAnimation and
 * isAnimatingCountdown. remove takes everything down and clears the layers, after which the
 * builders do nothing until the next init.
 */
#include "play/hud/GameBoard.hpp"

#include "base/BuildSettings.hpp"
#include "base/DeviceFamily.hpp"
#include "base/WLP.hpp"
#include "eng/core/Garbage.hpp"
#include "fl/core/Make.hpp"
#include "play/GameHandler.hpp"
#include "play/PlayContext.hpp"
#include "play/hud/CountdownTimerMeter.hpp"
#include "play/hud/EffectCatalogue.hpp"
#include "play/hud/ProgressMeter.hpp"
#include "play/hud/SlowUpdateManager.hpp"
#include "play/stage/BackgroundManager.hpp"
#include "puzzle/rules/PieceValues.hpp"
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

// Clears the caller's own pointer, so disposing twice is harmless and the null tests elsewhere see
// the element as gone. remove relies on this: it disposes of gameModeLabel itself and again
// through removeModeElements.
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

// With no priority given, the sprite keeps the one it was made with; buildCounter uses this for
// its pill and icon.
std::shared_ptr<fl::Sprite> GameBoard::frame(const std::string& name, const LayerPtr& onLayer,
                                             double x, double y,
                                             std::optional<int> priority) const {
  auto sprite = frame(name, onLayer);
  sprite->setLoc(x, y);
  if (priority) sprite->setPriority(priority);
  return sprite;
}

// The label goes on the HUD layer and is centred in its box. Place, priority and any other
// alignment are left to the caller, as buildCounter shows when it aligns to the left.
std::shared_ptr<fl::TextLabel> GameBoard::label(const LabelDef& def) const {
  auto l = fl::TextLabel::make(fl::Params{{"layer", layer}});
  l->setTextSize(def.size);
  l->setFont(def.font);
  l->setSize(def.width, def.height);
  l->setAlign("center", "center");
  l->setColor(def.color);
  l->setText(def.text);
  return l;
}

// ---- set-up and teardown ----

void GameBoard::init(LayerPtr l, LayerPtr b, LayerPtr c, base::GameMode) {
  // Closed before the layers are replaced, so nothing started for an earlier scene runs on into
  // this one. The mode argument is not read here; setGameMode applies it.
  scope_.close();
  layer = std::move(l);
  boardlayer = std::move(b);
  controlLayer = std::move(c);
  shell::loadGameAssets();
  particleHelper().createCache();
  // Has to be read before the build calls below, which take their positions and sizes from
  // layout_.
  layout_ = currentHudLayout();
  backgroundManager().loadBackground();
  followComboTracker();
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

// The order matters in places: the slow update manager is cancelled before the score label it was
// given is disposed of, and the layers are cleared last. With the layers null, a late call to show
// the clock, a message or a mode builds nothing.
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
  // Both frames are made without a layer because the button carries them as its images; only the
  // button itself is put on the control layer.
  mainMenuButton = fl::make<fl::Button2>(
      fl::Params{{"layer", controlLayer},
                 {"image", Obj(frame("PAUSE-BUTTON.png", nullptr))},
                 {"imagePressed", Obj(frame("PAUSE-BUTTON-PRESSED.png", nullptr))},
                 {"x", layout_.PLAY_GAME_BTN_BACK_MENU_POS_X},
                 {"y", layout_.PLAY_GAME_BTN_BACK_MENU_POS_Y}});
  mainMenuButton->setName("menuButton");
  mainMenuButton->setPriority(GAME_BOARD_MAIN_MENU_BUTTON_LAYER);
  // The board is looked up at the moment of the click, so the delegate holds no pointer to it.
  mainMenuButton->setOnClick(fl::Delegate([](fl::Event&) { gameBoard().onPauseClick(); }));
}

// Pausing needs a ready engine and no first tutorial on screen. The two queries fail in opposite
// directions when unset: without isEngineReady the click is ignored, while without
// isShowingFirstTutorial no tutorial is assumed. The game is saved before it is paused.
void GameBoard::onPauseClick() {
  const FlowQueries& q = playContext().flow;
  const bool ready = q.isEngineReady && q.isEngineReady();
  const bool tutorial = q.isShowingFirstTutorial && q.isShowingFirstTutorial();
  if (!ready || tutorial) return;
  GameHandler& handler = gameHandler();
  handler.saveGame();
  handler.pauseGame();
}

void GameBoard::buildScoreAndLevel() {
  if (!layer) return;
  scoreLevelBar = frame("SCORE-LEVEL-BAR.png", layer, layout_.SCORE_LEVEL_BAR_POS_X,
                        layout_.SCORE_LEVEL_BAR_POS_Y, GAME_BOARD_SCORE_LEVEL_BAR_LAYER);
  levelBar = frame("LEVEL-BAR.png", layer, layout_.LEVEL_BAR_POS_X, layout_.LEVEL_BAR_POS_Y,
                   GAME_BOARD_SCORE_LEVEL_BAR_LAYER);

  scoreText = label({.text = "0",
                     .font = SCORE_TEXT_FONT,
                     .size = layout_.TEXT_SCORE_FONT_SIZE,
                     .width = layout_.TEXT_SCORE_SIZE_W,
                     .height = layout_.TEXT_SCORE_SIZE_H});
  scoreText->setLoc(layout_.TEXT_SCORE_POS_X, layout_.TEXT_SCORE_POS_Y);
  scoreText->setPriority(HUD_TEXT_LAYER);
  // Upright: turned, a score of five digits or more would rise out of its bar at both ends.
  scoreText->fixScale();

  levelText = label({.text = "0",
                     .size = layout_.TEXT_LEVEL_FONT_SIZE,
                     .width = layout_.TEXT_LEVEL_SIZE_W,
                     .height = layout_.TEXT_LEVEL_SIZE_H,
                     .color = base::isSliderEngine() ? TEXT_LEVEL_COLOR : TEXT_LEVEL_MATCH_COLOR});
  levelText->setLoc(layout_.TEXT_LEVEL_POS_X, layout_.TEXT_LEVEL_POS_Y);
  levelText->setPriority(HUD_TEXT_LAYER);
  levelText->setRot(-20);
}

void GameBoard::showScore(int score) {
  // The manager is handed the label itself and changes its text from there, which is why remove
  // must cancel the manager before it disposes of scoreText.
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

// Can be called again within a scene. Score panic gets the attack counter, endless gets no counter
// and hides the level number, and any other mode falls to the arcade label and counter. The level
// label outlives a change of mode, so the modes that use it must switch it back on after endless
// has hidden it.
void GameBoard::setGameMode(base::GameMode mode) {
  if (!layer) return;
  // Has to come before the build calls: buildArcadeCounter returns early while arcadeBar is set,
  // and the old mode's sprites would otherwise stay on the layer.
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

// Returns background, icon and text in that order, which the callers' std::tie must match. The
// caller has to make sure that layer is set; setGameMode does so for both counters.
std::tuple<std::shared_ptr<fl::Sprite>, std::shared_ptr<fl::Sprite>, std::shared_ptr<fl::TextLabel>>
GameBoard::buildCounter(const CounterDef& def) {
  auto bg = frame("CLOCK-SCORE-PANIC.png", layer, def.bgPos.x, def.bgPos.y, std::nullopt);
  // The pill's window is as high as the zen time's digits; a counter's smaller number takes a
  // lower pill, so it fills most of the window.
  bg->setScale(isPhoneView() ? 0.9 : 1, 0.8);
  auto icon = frame(def.iconFrame, layer, def.iconPos.x, def.iconPos.y, std::nullopt);
  icon->setScale(def.iconScale, def.iconScale);
  const double size = layout_.SCORE_PANIC_ATTACK_SCORE_FONT_SIZE;
  // The text is aligned to the left in a box 300 wide placed by its centre, so it starts 150 left
  // of textPos.x. On a phone that is 250 - 150 = 100, just right of the icon at 86; on a tablet it
  // is 360 - 150 = 210, with the icon at 180. Changing the width moves the start of the number.
  auto text = label({.size = size, .width = 300, .height = size * 1.5});
  text->setAlign("left", "center");
  text->setLoc(def.textPos.x, def.textPos.y);
  text->setPriority(HUD_TEXT_LAYER);
  return {bg, icon, text};
}

void GameBoard::buildAttackCounter() {
  const HudLayout& l = layout_;
  std::tie(attackScoreBg, attackScoreIcon, attackScoreText) = buildCounter(
      {.iconFrame = "STAR.png",
       .iconScale = 1,
       .bgPos = {l.SCORE_PANIC_ATTACK_SCORE_BG_POS_X, l.SCORE_PANIC_ATTACK_SCORE_BG_POS_Y},
       .iconPos = {l.SCORE_PANIC_ATTACK_ICON_POS_X, l.SCORE_PANIC_ATTACK_ICON_POS_Y},
       .textPos = {l.SCORE_PANIC_ATTACK_TEXT_POS_X, l.SCORE_PANIC_ATTACK_TEXT_POS_Y}});
}

void GameBoard::buildArcadeCounter() {
  if (arcadeBar) return;
  const HudLayout& l = layout_;
  std::tie(arcadeBar, arcadeStone, arcadeScoreText) =
      buildCounter({.iconFrame = "ARCADE-GREY.png",
                    .iconScale = 0.5,
                    .bgPos = {l.ARCADE_BAR_POS_X, l.ARCADE_BAR_POS_Y},
                    .iconPos = {l.ARCADE_SCORE_ICON_POS_X, l.ARCADE_ICON_POS_Y},
                    .textPos = {l.ARCADE_SCORE_TEXT_POS_X, l.ARCADE_SCORE_TEXT_POS_Y}});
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

// Neither init nor setGameMode calls this, so the play time appears only on request, after init. A
// second call keeps the existing label, and a change of mode leaves it in place until remove.
void GameBoard::createTimeText() {
  if (timeText || !layer) return;
  timeBg = frame("CLOCK-SCORE-PANIC.png", layer, layout_.TEXT_TIMER_BG_POS_X,
                 layout_.TEXT_TIMER_BG_POS_Y, HUD_TIME_BG_LAYER);
  // The phones' time stands near the top edge: a lower pill keeps inside the view.
  if (isPhoneView()) timeBg->setScale(1, 0.8);
  timeText = label({.text = "00:00:00",
                    .size = layout_.TEXT_LEVEL_FONT_SIZE,
                    .width = layout_.TEXT_LEVEL_SIZE_W,
                    .height = layout_.TEXT_LEVEL_SIZE_H,
                    .color = TEXT_TIMER_COLOR});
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
    // Stopped while the overlay still exists, so the flash never drives a disposed sprite. It also
    // clears isAnimatingCountdown, without which the next clock could not flash.
    stopAnimationCountdownClock();
    dispose(pattern);
    if (clock) clock->destroy();
    clock = nullptr;
    return;
  }
  if (clock || !boardlayer) return;
  // Bezel and hand are made without a layer, since the clock receives them together with
  // boardlayer and places them itself.
  auto bezel = frame("CLOCK.png", nullptr);
  bezel->setScale(CLOCK_SCALE_X, CLOCK_SCALE_Y);
  auto hand = frame("CLOCK-NEEDLE.png", nullptr);
  hand->setScale(CLOCK_HAND_SCALE_X, CLOCK_HAND_SCALE_Y);
  clock = std::make_shared<Clock>();
  clock->init(boardlayer, bezel, hand, 0, 60);
  clock->setPosition(layout_.CLOCK_POS_X, layout_.CLOCK_POS_Y);
  // In the slider game pattern stays null, so that game has no warning flash.
  if (!base::isSliderEngine()) {
    pattern = frame("CLOCK-BLEND.png", boardlayer, layout_.CLOCK_POS_X, layout_.CLOCK_POS_Y,
                    CLOCK_OVERLAY_LAYER);
    pattern->setScale(CLOCK_SCALE_X, CLOCK_SCALE_Y);
  }
}

void GameBoard::timerUpdate(double elapsed, double limit) {
  if (clock) clock->setTime(elapsed, limit);
}

// Besides winding the hand back to zero, this ends the warning flash, so a later warning starts it
// afresh.
void GameBoard::rewindClock() {
  if (!clock) return;
  clock->windToTimeBackward(0);
  stopAnimationCountdownClock();
}

// Meant to be called on every warning tick: while isAnimatingCountdown is set, further calls
// return at once and the running flash is not restarted.
void GameBoard::startAnimationCountdownClock() {
  if (base::isSliderEngine() || isAnimatingCountdown || !pattern) return;
  isAnimatingCountdown = true;
  auto flash = fl::Animation::make(pattern, 0.1);
  // Turns the overlay red and then back to white, its plain colour, with 0.1 for each step. The
  // loop count of -1 below repeats this until it is stopped.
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
    // A flash can be stopped while the overlay is partly red, so the tint is put back to white by
    // hand.
    if (pattern) pattern->setColor(1, 1, 1, 1);
  }
  // Cleared even when no animation was found, so that the next warning can always start one.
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

// A flash held by the freeze is not resumed. It is released and its running mark cleared, so the
// next warning tick builds a new one if the time is still short.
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

// Only the progress reaches the meter; the display value is ignored.
void GameBoard::progressUpdate(double progress, double) {
  progressMeter().update(progress);
}

void GameBoard::showTimerMeter(bool) {}

}  // namespace play
