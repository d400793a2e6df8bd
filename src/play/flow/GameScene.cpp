/*
 * Ties the framework's scene callbacks to the game controller and the board engine. onCreate()
 * builds the layers and calls init(), onStart() then begins or continues a game with the flag and
 * mode read before, and onDestroy() takes the game down. Touches are dropped while there is no
 * engine or the game is over; the others are converted to touch units and passed on.
 */
#include "play/flow/GameScene.hpp"

#include <any>

#include "base/WLP.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Scene.hpp"
#include "fl/event/TouchEvents.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/GameHandler.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/GameSceneParams.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/hud/GameBoard.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"

namespace play {

namespace {

// The touch in touch units (board-layer units over the global scale), or none when the event is
// no touch or there is no board layer.
std::optional<vantor::BoardTouch> boardTouch(fl::Event& e) {
  auto* touch = dynamic_cast<fl::InputTouchEvent*>(&e);
  const auto& layer = gameBoard().boardlayer;
  if (!touch || !layer) return std::nullopt;
  auto world = layer->wndToWorld(touch->x, touch->y);
  if (!world) return std::nullopt;
  // Each axis is divided by its own scale: with a horizontal scale of 2, a world x of 300 becomes
  // 150.
  return vantor::BoardTouch{touch->idx,
                            {world->x / base::GLOBAL_SCALE_X(), world->y / base::GLOBAL_SCALE_Y()},
                            touch->tapCount};
}

// Between "Time Up" and a retry or the menu the board takes no moves.
bool takesMoves() {
  return playContext().vantorEngine && !levelManager().gameOver;
}

}  // namespace

void GameScene::onCreate(fl::SceneOpenParams& params) {
  auto s = scene();
  s->enableSensitiveTouch(true);
  backgroundLayer = fl::make<fl::Layer>(fl::Params{{"scene", s}});
  backgroundLayer->fixScale();
  controlLayer = fl::make<fl::Layer>(fl::Params{{"scene", s}, {"touchEnabled", true}});
  controlLayer->fixScale();
  // The pointer form of any_cast yields null instead of throwing when data holds another type or
  // nothing, so a scene opened without a record keeps the member defaults.
  if (auto* open = std::any_cast<std::shared_ptr<GameSceneParams>>(&params.data); open && *open) {
    newGame = (*open)->newGame.value_or(true);
    mode = (*open)->mode.value_or(vantor::GAME_MODE_ARCADE);
  }
  gameHandler().init(backgroundLayer, controlLayer, mode);
}

void GameScene::onStart() {
  if (newGame)
    gameHandler().newGame(mode);
  else
    gameHandler().continueGame(mode);
}

void GameScene::onDestroy() {
  gameHandler().destroy();
  shell::gameScenes().game.reset();
}

void GameScene::onTouchDown(fl::Event& e) {
  if (!takesMoves()) return;
  if (auto t = boardTouch(e)) processTouchesDown(*t);
}

void GameScene::onTouchMove(fl::Event& e) {
  if (!takesMoves()) return;
  if (auto t = boardTouch(e)) processTouchesMove(*t);
}

void GameScene::onTouchUp(fl::Event& e) {
  if (!takesMoves()) return;
  if (auto t = boardTouch(e)) processTouchesUp(*t);
}

// Takes the registry as an argument, so the scene can be registered in one other than the
// SceneManager's, which the overload below uses.
void registerPlayScenes(fl::SceneModuleRegistry& registry) {
  registry.add<GameScene>(shell::GAME_SCENE);
}

void registerPlayScenes() {
  registerPlayScenes(fl::SceneManager::get().sceneFactory().modules());
}

}  // namespace play
