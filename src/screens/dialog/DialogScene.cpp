/*
 * Builds the dialog scene, answers its buttons and tears it down. onCreate() makes a dim layer and
 * a touch layer, loads the dialog art and picks a builder by the dialog id. The builders start
 * from beginDialog(), which lays out board, title and close button, and then add their own texts,
 * buttons or controls. Clicks return through action() to the click methods, which mostly close the
 * scene with closeSelf() before they run the opener's callback or drive the game handler. The
 * DialogParams record is shared between the dialog record and the button callbacks, and some
 * builders write the title into it.
 */
#include "screens/dialog/DialogScene.hpp"

#include <algorithm>
#include <cmath>

#include "base/DeviceFamily.hpp"
#include "base/Scalers.hpp"
#include "base/WLP.hpp"
#include "base/WLPTimer.hpp"
#include "eng/core/Garbage.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Graphics.hpp"
#include "fl/display/Scene.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/GameHandler.hpp"
#include "play/PlayContext.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "screens/BoardPane.hpp"
#include "screens/OverlayLayers.hpp"
#include "screens/dialog/DialogConstants.hpp"
#include "screens/dialog/DialogWidgets.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"
#include "shell/audio/WlPAudio.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

namespace screens {
namespace {

// The board's height scale of the small and of the normal board.
constexpr double kSmallBoardScaleY = 0.7;
constexpr double kNormalBoardScaleY = 1.1;

// A dialog's texts are 0.8 of its board's width (the board's art, at any height scale).
double textWidthOn(const fl::Sprite& board) {
  return board.getWidth() * 0.8 * base::GLOBAL_SCALE_X();
}

// 4:3 tablets and the wide views show the dialogs a quarter larger.
bool isTabletOrWideView() {
  return !base::isPhoneFamily(base::deviceFamily());
}

// These are the two dialogs built with option controls; destroyDialog() writes the config when one
// of them goes.
bool savesSettings(const std::string& id) {
  return id == "options" || id == "pauseGame";
}

std::shared_ptr<shell::DialogParams> paramsOf(const fl::SceneOpenParams& open) {
  // The pointer form of any_cast yields null for data of another type instead of throwing, and the
  // second test turns away an empty shared_ptr, so callers get a record in every case.
  if (const auto* p = std::any_cast<std::shared_ptr<shell::DialogParams>>(&open.data); p && *p)
    return *p;
  return std::make_shared<shell::DialogParams>();  // no record: an empty message with a close
                                                   // button
}

// The time-out music cue fades out when the game-over dialog is left (nothing when it is silent).
void stopGameOverSound() {
  shell::SoundParams p;
  p.soundId = "game-over" + base::WLP::getSfxFormat();
  p.fadeOut = true;
  p.time = 1.5;
  shell::WlPAudio::stopSound(p);
}

base::GameMode currentGameMode() {
  // The query may be unset, in which case the mode falls back to arcade.
  const auto& query = play::playContext().flow.gameMode;
  return query ? query() : vantor::GAME_MODE_ARCADE;
}

}  // namespace

// The order matters: the builders place their sprites on layer_, take their art from the dialog
// sheet and read showCloseButton, so layers, assets and flag must all be ready before a builder
// runs.
void DialogScene::onCreate(fl::SceneOpenParams& open) {
  auto params = paramsOf(open);
  auto own = scene();
  backLayer_ = fl::make<fl::Layer>(fl::Params{{"scene", own}});
  layer_ = fl::make<fl::Layer>(fl::Params{{"scene", own}, {"touchEnabled", true}});
  backLayer_->fixScale();
  layer_->fixScale();
  addFrontLayers({backLayer_, layer_});
  if (isTabletOrWideView()) {
    // The size is read before the scale is set, as the shift below is worked out from the unscaled
    // width and height.
    const double w = layer_->getWidth(), h = layer_->getHeight();
    layer_->setScale(1.25, 1.25);
    // The layer scales about its top-left corner; moving it back by half the growth keeps it
    // centred (by all of it where the downscale fix doubled the layer already).
    const double share = base::GLOBAL_SCALE_X() == 2 ? 1 : 0.5;
    // At a width of 800 the layer grows by 200, so it moves left by 100 with a share of 0.5 and by
    // 200 with a share of 1.
    layer_->setLoc(layer_->loc().x - share * (1.25 * w - w),
                   layer_->loc().y - share * (1.25 * h - h));
  }
  shell::loadDialogAssets();

  const std::string& id = params->dialogId;
  // Overwrites whatever the opener set. These two dialogs want an answer through their own
  // buttons; the others can be dismissed.
  params->showCloseButton = id != "gameOver" && id != "yesNo";
  // An id that matches none of the names gets the plain message dialog, which is also where the
  // empty record from paramsOf() ends up.
  if (id == "credits")
    dialogs_.push_back(createCreditsDialog(params));
  else if (id == "options")
    dialogs_.push_back(createOptionsDialog(params));
  else if (id == "pauseGame")
    dialogs_.push_back(createPauseGameDialog(params));
  else if (id == "gameOver")
    dialogs_.push_back(createGameOverDialog(params));
  else if (id == "yesNo")
    dialogs_.push_back(createYesNoDialog(params));
  else if (id == "newGameConfirm")
    dialogs_.push_back(createNewGameConfirmationDialog(params));
  else
    dialogs_.push_back(createMessageDialog(params));
}

// Users go before what they use: the scroller and the dialog groups are disposed first, then the
// layers leave the front list, and the art is unloaded last. The collection at the end can then
// reclaim what was let go.
void DialogScene::onDestroy() {
  if (credits_.scroller) credits_.scroller->dispose();
  while (!dialogs_.empty()) {
    destroyDialog(dialogs_.back());
    dialogs_.pop_back();
  }
  removeFrontLayers({backLayer_, layer_});
  if (credits_.view) removeFrontLayers({credits_.view->layer()});
  credits_ = {};
  // The entry is cleared only while it still names this scene, so another dialog scene registered
  // in the meantime keeps its place.
  if (shell::gameScenes().dialog.lock() == scene()) shell::gameScenes().dialog.reset();
  shell::unloadDialogAssets();
  eng::collectGarbage();
}

// Saving here rather than in a click method covers every way out of the dialog, as onDestroy()
// passes each record through this method.
void DialogScene::destroyDialog(DialogRecord& record) {
  if (savesSettings(record.id)) shell::GameData::saveConfig(shell::gameConfig());
  if (record.group) record.group->dispose();
  record.basicDialog = {};
  record.options.reset();
}

bool DialogScene::hasCloseButton() const {
  return !dialogs_.empty() && dialogs_.back().basicDialog.btnClose != nullptr;
}

// Null while no dialog is built.
std::shared_ptr<shell::DialogParams> DialogScene::topDialogParams() const {
  return dialogs_.empty() ? nullptr : dialogs_.back().params;
}

// Returns false and changes nothing when the scene is gone, a transition is running or the scene
// is no longer among the open ones. Callers use the result as leave to go on, so a second tap
// during the closing does not run an action twice.
bool DialogScene::closeSelf(bool popOut) {
  auto own = scene();
  auto& sm = fl::SceneManager::get();
  const auto& open = sm.getScenes();
  if (!own || sm.isTransitioning() || std::find(open.begin(), open.end(), own) == open.end())
    return false;
  fl::SceneCloseParams close;
  close.closingScene = own;
  if (popOut) close.animation = std::string("popOut");
  sm.closeScene(close);
  return true;
}

// Binds a click method to its record. The module is held weakly because the buttons belong to its
// own scene and a strong reference would form a cycle; the record is held strongly, so it lasts as
// long as the button's callback.
std::function<void()> DialogScene::action(
    void (DialogScene::*method)(const std::shared_ptr<shell::DialogParams>&),
    const std::shared_ptr<shell::DialogParams>& params) {
  std::weak_ptr<DialogScene> weak = weak_from_this();
  return [weak, method, params] {
    // Held for the call: the action may close the scene, which drops the module.
    if (auto me = weak.lock()) ((*me).*method)(params);
  };
}

// ---- Building ----

std::shared_ptr<fl::Group> DialogScene::createDialogGroup() {
  return fl::make<fl::Group>(fl::Params{
      {"layer", layer_}, {"width", layer_->getViewWidth()}, {"height", layer_->getViewHeight()}});
}

// The common start of every dialog. Title and close button are made in here, so a builder that
// sets params->title must do so before this call.
DialogRecord DialogScene::beginDialog(const std::shared_ptr<shell::DialogParams>& params,
                                      double boardScaleY) {
  DialogRecord r;
  r.id = params->dialogId;
  r.params = params;
  r.group = createDialogGroup();
  r.basicDialog = createBasicDialog(params, *r.group, boardScaleY);
  return r;
}

BasicDialog DialogScene::createBasicDialog(const std::shared_ptr<shell::DialogParams>& params,
                                           fl::Group& group, double boardScaleY) {
  const DialogLayout& L = dialogLayout();
  // One dim serves the whole scene: without the flag each further dialog would darken the screen
  // again.
  if (!dimmed_) {
    dimmed_ = true;
    auto dim = fl::Graphics::make(fl::Params{{"layer", backLayer_},
                                             {"width", backLayer_->getViewWidth() + 1},
                                             {"height", backLayer_->getViewHeight() + 1}});
    dim->setPenColor(0, 0, 0, 1).fillRect();
    dim->setMayOverflow(true);  // a pixel past the edge, so no seam shows
    // The rectangle itself is opaque black; the half transparency comes from the layer's colour.
    backLayer_->setColor(0, 0, 0, 0.5);
  }

  BasicDialog d;
  d.scaleX = 1;
  d.scaleY = boardScaleY;
  d.board = shell::newSpriteFromSheet("DIALOG-BOARD.png", shell::getDialogAssetId(), layer_);
  d.board->setLoc(L.DIALOG_BOARD_POS_X, L.DIALOG_BOARD_POS_Y);
  d.board->setScale(d.scaleX, d.scaleY);
  group.addChild(d.board);
  d.textWidth = textWidthOn(*d.board);
  // Taken after setScale(), so title and close button follow the edges of the board as drawn,
  // whatever its height scale.
  const double boardW = d.board->getWidth() * std::abs(d.board->scl().x);
  const double boardH = d.board->getHeight() * std::abs(d.board->scl().y);

  if (params->title) {
    double w = d.board->getWidth();
    if (base::GLOBAL_SCALE_X() == 2 && base::WLP::isAndroidDownscale()) w *= 2;
    d.title = createDialogLabel(*params->title,
                                {DIALOG_TITLE_FONT, L.DIALOG_TITLE_FONT_SIZE, DIALOG_TITLE_COLOR},
                                w, 2 * L.DIALOG_TITLE_FONT_SIZE, layer_);
    d.title->setLoc(0, -boardH / 2 + base::layoutIPhoneAdjust(50));
    group.addChild(d.title);
  }

  if (params->showCloseButton) {
    d.btnClose = createDialogButton("CLOSE-BUTTON.png", layer_, 0, 0,
                                    action(&DialogScene::onCloseButton, params));
    // Must come before the placing below, which reads the enlarged size back from the button.
    d.btnClose->expandTouchArea(1.8, 1.8);
    // A board 400 high at scale 1.1 is drawn 440 high, so on the tablet set its top lies at 10 -
    // 220 = -210.
    const double right = L.DIALOG_BOARD_POS_X + boardW / 2;
    const double top = L.DIALOG_BOARD_POS_Y - boardH / 2;
    // A quarter of the enlarged touch size; the enlargement takes the global scale along, which
    // on a downscaled Android phone doubles it once more than the layer already does.
    const double quarter = layersDrawDoubled() ? 8 : 4;
    d.btnClose->setPos(right - d.btnClose->getWidth() / quarter,
                       top + d.btnClose->getHeight() / quarter);
    group.addChild(d.btnClose);
  }
  return d;
}

// Needs a record from beginDialog(), whose board sets the text's width and whose group takes the
// label.
std::shared_ptr<fl::TextLabel> DialogScene::addBodyText(DialogRecord& record,
                                                        const std::string& text) {
  const DialogLayout& L = dialogLayout();
  auto label = createDialogLabel(text, dialogBodyStyle(), record.basicDialog.textWidth,
                                 L.DIALOG_TEXT_SIZE_H, layer_);
  label->setLoc(L.DIALOG_TEXT_POS_X, L.DIALOG_TEXT_POS_Y);
  record.group->addChild(label);
  return label;
}

// The offsets are multiplied by the board's scale so the row keeps its place on the board: on the
// tablet set 170 becomes 119 on the small board at 0.7.
void DialogScene::addButtonRow(DialogRecord& record, const std::string& left,
                               std::function<void()> onLeft, const std::string& right,
                               std::function<void()> onRight) {
  const DialogLayout& L = dialogLayout();
  const double sx = record.basicDialog.scaleX, sy = record.basicDialog.scaleY;
  record.group->addChild(createDialogButton(left, layer_, L.DIALOG_BTN_LEFT_POS_X * sx,
                                            L.DIALOG_BTN_POS_Y * sy, std::move(onLeft)));
  record.group->addChild(createDialogButton(right, layer_, L.DIALOG_BTN_RIGHT_POS_X * sx,
                                            L.DIALOG_BTN_POS_Y * sy, std::move(onRight)));
}

// The title replaces any the opener gave.
DialogRecord DialogScene::createCreditsDialog(const std::shared_ptr<shell::DialogParams>& params) {
  params->title = "About Us";
  DialogRecord r = beginDialog(params, kNormalBoardScaleY);
  // The list's window is cut to the board's place on the screen, so the board must already be
  // built and placed.
  credits_ = createCreditsList(scene(), r.basicDialog.textWidth,
                               boardOnScreen(*layer_, *r.basicDialog.board));
  // The list has a layer of its own outside the dialog's group, which is why onDestroy() disposes
  // the scroller and removes this layer separately.
  addFrontLayers({credits_.view->layer()});
  return r;
}

DialogRecord DialogScene::createOptionsDialog(const std::shared_ptr<shell::DialogParams>& params) {
  DialogRecord r = beginDialog(params, kNormalBoardScaleY);
  r.options = OptionsControls::create(layer_, *r.basicDialog.board, *r.group);
  return r;
}

// An options dialog with two more buttons; closing it by the close click also resumes the game.
DialogRecord DialogScene::createPauseGameDialog(
    const std::shared_ptr<shell::DialogParams>& params) {
  DialogRecord r = createOptionsDialog(params);
  const DialogLayout& L = dialogLayout();
  // Lower than addButtonRow() would put them, to clear the sliders: where the adjustment leaves 36
  // as it is, the tablet row stands at 206 instead of 170 * 1.1 = 187.
  const double y = L.DIALOG_BTN_POS_Y + base::layoutIPhoneAdjust(36);
  r.group->addChild(createDialogButton("MENU-BUTTON.png", layer_, L.DIALOG_BTN_LEFT_POS_X, y,
                                       action(&DialogScene::onMenuClick, params)));
  r.group->addChild(createDialogButton("HELP-BUTTON.png", layer_, L.DIALOG_BTN_RIGHT_POS_X, y,
                                       action(&DialogScene::onHelpClick, params)));
  return r;
}

// The continue button here starts the same mode again through onRetryClick(); in the new-game
// dialog the same art runs the opener's callback.
DialogRecord DialogScene::createGameOverDialog(const std::shared_ptr<shell::DialogParams>& params) {
  DialogRecord r = beginDialog(params, kSmallBoardScaleY);
  addBodyText(r, params->msgTxt);
  addButtonRow(r, "MENU-BUTTON.png", action(&DialogScene::onMenuClick, params),
               "CONTINUE-BUTTON.png", action(&DialogScene::onRetryClick, params));
  return r;
}

DialogRecord DialogScene::createYesNoDialog(const std::shared_ptr<shell::DialogParams>& params) {
  // An unset smallBoard counts as true.
  DialogRecord r = beginDialog(
      params, params->smallBoard.value_or(true) ? kSmallBoardScaleY : kNormalBoardScaleY);
  addBodyText(r, params->msgTxt);
  addButtonRow(r, "YES-BUTTON.png", action(&DialogScene::onYesClick, params), "NO-BUTTON.png",
               action(&DialogScene::onNoClick, params));
  return r;
}

DialogRecord DialogScene::createNewGameConfirmationDialog(
    const std::shared_ptr<shell::DialogParams>& params) {
  // An empty optional equals neither mode, so a record without a mode gets the last title, as does
  // any mode besides these two.
  const std::optional<base::GameMode> mode = params->mode;
  params->title = mode == vantor::GAME_MODE_ARCADE    ? "Arcade"
                  : mode == vantor::GAME_MODE_ENDLESS ? "Zen"
                                                      : "Score Panic";
  DialogRecord r = beginDialog(params, kSmallBoardScaleY);
  addBodyText(r, "Continue the previous game\nor start a new game?");
  addButtonRow(r, "CONTINUE-BUTTON.png", action(&DialogScene::onDialogContClick, params),
               "NEW-GAME-BUTTON.png", action(&DialogScene::onDialogNewGameClick, params));
  return r;
}

DialogRecord DialogScene::createMessageDialog(const std::shared_ptr<shell::DialogParams>& params) {
  // The board is as tall as its text needs, between the small and the normal board: a short
  // message does not float in a large empty board, and the text stands in the middle below the
  // title. The text keeps the normal board's width.
  const DialogLayout& L = dialogLayout();
  // A sprite without a layer, made just to measure the art: the real board needs its scale at
  // creation, and that scale depends on the text's height.
  const auto board = shell::newSpriteFromSheet("DIALOG-BOARD.png", shell::getDialogAssetId());
  const double boardHeight = board->getHeight() * std::abs(board->scl().y);  // as at scale 1
  auto label = createDialogLabel(params->msgTxt, dialogBodyStyle(), textWidthOn(*board),
                                 L.DIALOG_TEXT_SIZE_H, nullptr);
  label->fitHeight();
  // An empty message counts as no height, whatever the fitted label would report.
  const double textHeight = params->msgTxt.empty() ? 0 : label->getHeight();
  // Clear of the board's rim (its pane is inset) and of the title, with air above and below.
  const bool titled = params->title && !params->title->empty();
  const double air = base::layoutIPhoneAdjust(70);
  const double top = titled ? base::layoutIPhoneAdjust(70) + 0.6 * L.DIALOG_TITLE_FONT_SIZE : air;
  const double bottom = air;
  // On the tablet set, where the adjustment leaves 70 as it is, a titled dialog has top = 70 + 0.6
  // * 32 = 89.2. With a text 200 high and a board of 400 the scale is 359.2 / 400 = 0.898; a text
  // of 100 gives 0.648, raised to 0.7.
  const double scaleY =
      std::clamp((top + textHeight + bottom) / boardHeight, kSmallBoardScaleY, kNormalBoardScaleY);
  DialogRecord r = beginDialog(params, scaleY);
  const double boardTop = L.DIALOG_BOARD_POS_Y - boardHeight * scaleY / 2;
  const double boardBottom = L.DIALOG_BOARD_POS_Y + boardHeight * scaleY / 2;
  label->setLayer(layer_);  // over the board, made after it
  // The middle of the strip between the two margins. For the board at 0.898 the edges are -169.6
  // and 189.6, so the label stands at (-80.4 + 119.6) / 2 = 19.6, a little below the board's
  // centre at 10 to leave room for the title.
  label->setLoc(L.DIALOG_TEXT_POS_X, (boardTop + top + boardBottom - bottom) / 2);
  r.group->addChild(label);
  return r;
}

// ---- Actions ----

void DialogScene::onCloseClick(std::shared_ptr<shell::DialogParams> params) {
  if (!params) return;
  // Taken now: the record's owner goes with the scene, and the callback runs once it has closed.
  auto callback = params->callback;
  // A close the scene manager would refuse (a transition runs) changes nothing.
  if (fl::SceneManager::get().isTransitioning()) return;
  // Comes after the transition test, so that the game does not start running again under a dialog
  // that has to stay.
  if (params->dialogId == "pauseGame") play::gameHandler().resumeGame();
  if (!closeSelf()) return;
  if (callback) callback();
}

// Serves the pause and the game-over dialog. The transition test comes first because ending the
// game cannot be taken back if the dialog is unable to close. The game is ended before the menu
// opens.
void DialogScene::onMenuClick(const std::shared_ptr<shell::DialogParams>&) {
  if (fl::SceneManager::get().isTransitioning()) return;
  stopGameOverSound();
  play::gameHandler().endGame(true);
  closeSelf();
  play::gameHandler().openMenuScene(true);
}

// Closing comes first and decides the rest: if it is refused, the cue plays on and no retry is
// scheduled.
void DialogScene::onRetryClick(const std::shared_ptr<shell::DialogParams>&) {
  if (!closeSelf(true)) return;
  stopGameOverSound();
  // On the engine clock, not the scene's: the scene is gone before the timer fires.
  base::WLPTimer::startTimer(1, [] {
    // The timer's lambda captures nothing, so it does not depend on this module. The mode is asked
    // for after endGame(false), which means the query must still answer once the game has ended.
    auto& handler = play::gameHandler();
    handler.endGame(false);
    handler.retryGame(currentGameMode());
  });
}

// The dialog stays open beneath the help.
void DialogScene::onHelpClick(const std::shared_ptr<shell::DialogParams>&) {
  play::gameHandler().showHelp();
}

// The callback is copied first, since closing may drop the button and with it the record that
// params refers to; params is not touched after the close. With dontCloseDialog set the callback
// runs while the dialog is still open; otherwise a refused close drops the click.
void DialogScene::onYesClick(const std::shared_ptr<shell::DialogParams>& params) {
  auto then = params->onYesClick;
  if (!params->dontCloseDialog && !closeSelf()) return;
  if (then) then();
}

// Keeps the same order as onYesClick(). Without a callback the button just closes the dialog.
void DialogScene::onNoClick(const std::shared_ptr<shell::DialogParams>& params) {
  auto then = params->onNoClick;
  if (!params->dontCloseDialog && !closeSelf()) return;
  if (then) then();
}

// Does not look at dontCloseDialog: the callback depends on a successful close.
void DialogScene::onDialogContClick(const std::shared_ptr<shell::DialogParams>& params) {
  auto then = params->onContinueGameClick;
  if (!closeSelf()) return;
  if (then) then();
}

// Touches no game state itself; starting afresh is left to the opener's callback, which runs after
// the close has been accepted.
void DialogScene::onDialogNewGameClick(const std::shared_ptr<shell::DialogParams>& params) {
  auto then = params->onNewGameClick;
  if (!closeSelf()) return;
  if (then) then();
}

// Must run before the scene is opened by name, as this is what ties DIALOG_SCENE to the module
// type.
void registerDialogScene() {
  fl::SceneManager::get().sceneFactory().modules().add<DialogScene>(shell::DIALOG_SCENE);
}

}  // namespace screens
