#include "play/flow/GameController.hpp"

#include <algorithm>
#include <cmath>

#include "base/DeviceClass.hpp"
#include "base/WLP.hpp"
#include "eng/core/Engine.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/ActionScope.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/BoardLayerScale.hpp"
#include "play/flow/GameSave.hpp"
#include "play/flow/GameSceneParams.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/PopInScene.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/level/PointsManager.hpp"
#include "play/level/TimerManager.hpp"
#include "play/stage/BackgroundManager.hpp"
#include "play/stage/CameraManager.hpp"
#include "play/stage/MusicManager.hpp"
#include "services/RewardHelper.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/EnginePause.hpp"
#include "shell/app/GameHooks.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneCloseHandlers.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/assets/EffectTextures.hpp"
#include "shell/audio/VantorAudio.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

namespace play {

namespace {

class PuzzleGameHandler : public vantor::GameHandler {
 public:
  void saveGame() override { gameHandler().saveGame(); }
  bool showedTutorial() override { return shell::isStateSet("showedTutorial"); }
  void setShowedTutorial() override {
    shell::savedState().set("showedTutorial", true);
    shell::GameData::saveState(shell::savedState());
  }
  bool autoHint() override {
    const eng::TValue& v = shell::savedState()["autoHint"];
    return v.isNil() || v.boolean();
  }
};

shell::SoundParams menuMusic() {
  shell::SoundParams p;
  p.soundFile = "menu";
  p.soundExt = base::WLP::getMusicFormat();
  p.channelType = shell::CHANNEL_MUSIC;
  return p;
}

// After the scene manager's frame: a scene closed in that frame resumes the game in the same one.
constexpr int kHoldFrameHookOrder = fl::SceneManager::kFrameHookOrder + 1;

// The board is being dealt or cleared (or waits for its deal).
bool boardInTransition(const vantor::Vantor& core) {
  return core.isStateInit() || core.isStateSetupBoard() || core.isStateLevelUp();
}

bool engineReady() {
  const auto& engine = playContext().vantorEngine;
  return engine && engine->isStateReady() && !shell::gameScenes().game.expired() &&
         !levelManager().gameOver;
}

// The menu and the play scene replace each other; every scene standing over the one that goes
// (dialogs, help, the reward page, the rock message) goes first, so the replaced scene is the top
// one and no scene of the left screen stays open under the new one.
void closeOverlayScenes() {
  auto& sm = fl::SceneManager::get();
  for (const char* name : {shell::DIALOG_SCENE, shell::HELP_SCENE, shell::REWARD_SCENE}) {
    if (!sm.findSceneByName(name)) continue;
    fl::SceneCloseParams close;
    close.closingScene = std::string(name);
    sm.closeScene(close);
  }
}

}  // namespace

std::shared_ptr<vantor::GameHandler> puzzleGameHandler() {
  return std::make_shared<PuzzleGameHandler>();
}

void installFlowHooks() {
  auto& q = playContext().flow;
  q.gameMode = [] { return levelManager().getGameMode(); };
  q.isCountdownFrozen = [] { return timerManager().isFrozen; };
  q.isEngineReady = engineReady;
  q.isShowingFirstTutorial = [] {
    const auto& engine = playContext().vantorEngine;
    return engine && engine->showingFirstTutorial;
  };
  auto& hooks = shell::gameHooks();
  hooks.saveGame = [] { gameHandler().saveGame(); };
  hooks.pauseGame = [] { gameHandler().pauseGame(); };
  hooks.isEngineReady = engineReady;
}

void GameController::setEnginePaused(bool paused) {
  isEnginePaused = paused;
  shell::enginePauseState().isEnginePaused = paused;
}

void GameController::openGameScene(base::GameMode mode, bool newGame) {
  shell::vantorAudio().stopMusic(menuMusic());
  fl::SceneOpenParams open;
  open.animation = "fade";
  open.data = std::make_shared<GameSceneParams>(GameSceneParams{newGame, mode});
  closeOverlayScenes();
  if (auto scene = fl::SceneManager::get().openNextScene(shell::GAME_SCENE, std::move(open)))
    shell::gameScenes().game = scene;
}

void GameController::openMenuScene(std::optional<bool> isPlaying) {
  setEnginePaused(false);
  // A game left from the pause dialog: its frozen actions are dropped, never run.
  shell::abandonEnginePause();
  shell::SoundParams music = menuMusic();
  music.loop = true;
  shell::vantorAudio().playMusic(music);
  if (isPlaying.value_or(false) && !levelManager().gameOver) levelManager().submitScore();
  fl::SceneOpenParams open;
  open.animation = "fade";
  closeOverlayScenes();
  if (auto scene = fl::SceneManager::get().openNextScene(shell::MENU_SCENE, std::move(open)))
    shell::gameScenes().menu = scene;
}

void GameController::init(LayerPtr backgroundLayer, LayerPtr controlLayer, base::GameMode mode) {
  std::shared_ptr<fl::Scene> scene = backgroundLayer ? backgroundLayer->getScene() : nullptr;
  if (scene) playScope().attach(scene->actionScope());
  shell::loadAnimTextures();
  auto makeLayer = [&scene](bool touch) {
    fl::Params params{{"scene", scene}};
    if (touch) params.set("touchEnabled", true);
    auto layer = fl::make<fl::Layer>(params);
    layer->fixScale();
    return layer;
  };
  auto boardLayer = makeLayer(false);
  auto hudLayer = makeLayer(true);
  auto tutorialLayer = makeLayer(false);
  controlLayer_ = controlLayer;
  tutorialLayer_ = tutorialLayer;
  auto& sm = fl::SceneManager::get();
  if (controlLayer) sm.addFrontLayer(controlLayer);
  sm.addFrontLayer(tutorialLayer);

  const double s = boardScale();
  scaleBoardLayer(*boardLayer, s);
  backgroundManager().init(backgroundLayer, s, s);
  gameBoard().init(hudLayer, boardLayer, controlLayer, mode);
  // The pieces are frames of the play-screen atlas (nothing when it is loaded already).
  shell::loadGameAssets();
  initVantorEngine(boardLayer, tutorialLayer);
  levelManager().init(boardLayer);
  cameraManager().init({hudLayer, boardLayer, controlLayer, tutorialLayer});
  installFlowHooks();
}

void GameController::countGameStart() {
  eng::TValue& state = shell::savedState();
  state.set("rewardCheckCount", state["rewardCheckCount"].number(0) + 1);
  shell::GameData::saveState(state);
}

void GameController::newGame(base::GameMode mode) {
  isGameRunning = true;
  levelManager().setGameMode(mode);
  vantorEngine().newGame();
  countGameStart();
}

void GameController::continueGame(base::GameMode mode) {
  isGameRunning = true;
  levelManager().setGameMode(mode);
  std::optional<GameSave> save = loadGameSave(mode);
  // A continued game never shows the first-game tutorial, also when it falls back to a new one.
  shell::savedState().set("showedTutorial", true);
  if (save && !save->levelData.gameOver) {
    auto& engine = vantorEngine();
    // A game saved between levels has no board: the level starts on a fresh deal.
    if (save->boardData.board.empty()) {
      vantor::BoardView fresh;
      vantor::fillBoard(fresh, *engine.context().random, engine.coreEngine->matchMin);
      save->boardData = vantor::getSaveBoardData(fresh);
    }
    vantor::Match3::SavedGame saved;
    saved.loadLevelData = [&save] { levelManager().loadLevelData(save->levelData); };
    saved.loadPointData = [&save] { pointsManager().loadData(save->pointData); };
    saved.boardData = &save->boardData;
    engine.loadGame(saved);
  } else {
    vantorEngine().newGame();
  }
  countGameStart();
}

void GameController::retryGame(base::GameMode mode) {
  isGameRunning = true;
  levelManager().setGameMode(mode);
  vantorEngine().retryGame();
}

void GameController::saveGame() {
  if (!isGameRunning) return;
  auto& lm = levelManager();
  auto& engine = vantorEngine();
  GameSave save;
  if (!lm.gameOver && (lm.levelCompleted || boardInTransition(*engine.coreEngine))) {
    // The file holds what a loaded board's deal is restoring.
    if (engine.isLoadingGame && !lm.levelCompleted) return;
    // Between levels the save is the next level's start, so a continue never resumes a
    // finished level or a half-dealt board.
    save.levelData = lm.getNextLevelStartData();
  } else {
    save.levelData = lm.getSaveLevelData();
    save.pointData = pointsManager().getSavePointData();
    save.boardData = engine.getSaveBoardData();
  }
  writeGameSave(lm.getGameMode(), save);
}

void GameController::endGame(bool save) {
  if (save) saveGame();
  auto& engine = vantorEngine();
  if (engine.coreEngine) engine.endGame();
  shell::vantorAudio().stopCountdownSound();
  musicManager().stop();
  isGameRunning = false;
}

void GameController::pauseGame() {
  // Nothing over a finished game, a pause in force, or the gap after "Time Up".
  if (!isGameRunning || isEnginePaused || levelManager().gameOver) return;
  shell::pauseEngine();
  setEnginePaused(true);
  shell::newThreadWhenPauseEngine([self = weak_from_this()] {
    if (popInScene(shell::DIALOG_SCENE, popInDialog("pauseGame", "Game Paused"),
                   shell::gameScenes().dialog))
      return;
    // Refused: no dialog would ever resume the game.
    if (auto me = self.lock()) me->setEnginePaused(false);
    shell::resumeEngine();
  });
}

void GameController::resumeGame() {
  setEnginePaused(false);
  shell::resumeEngine();
}

void GameController::showHelp() {
  shell::pauseEngine();
  shell::newThreadWhenPauseEngine([self = weak_from_this()] {
    auto params = std::make_shared<shell::HelpParams>();
    params->dialogId = "pauseGame";
    params->title = "Game Paused";
    params->resumeEngine = true;
    if (popInScene(shell::HELP_SCENE, params, shell::gameScenes().help)) return;
    auto me = self.lock();
    if (!me || !me->isEnginePaused) shell::resumeEngine();
  });
}

bool GameController::canContinue(base::GameMode mode) {
  auto save = loadGameSave(mode);
  return save && !save->levelData.gameOver;
}

std::optional<std::vector<services::RewardRecord>> GameController::checkRewards() {
  eng::TValue& state = shell::savedState();
  if (!state["rewardCheckCount"].isNumber()) state.set("rewardCheckCount", 0);
  const double count = state["rewardCheckCount"].number();
  if (count == 0 || std::fmod(count, 10) != 0) return std::nullopt;
  std::vector<services::RewardRecord> offers;
  bool anyEnabled = false;
  const auto list = services::rewardHelper().getAvailableRewards();
  for (int i = 1; i <= list.length(); ++i) {
    offers.push_back(*list.objectAtIndex(i));
    anyEnabled = anyEnabled || offers.back().enable;
  }
  if (!anyEnabled) return std::nullopt;
  return offers;
}

void GameController::showRewardScene(const std::vector<services::RewardRecord>& rewards) {
  if (!shell::gameScenes().reward.expired()) return;
  holdGameUnder(popInScene(shell::REWARD_SCENE,
                           std::make_shared<std::vector<services::RewardRecord>>(rewards),
                           shell::gameScenes().reward));
}

bool GameController::holdGame() {
  if (!isGameRunning || isEnginePaused || shell::isEnginePauseInForce() ||
      levelManager().gameOver || shell::gameScenes().game.expired())
    return false;
  shell::pauseEngine();
  setEnginePaused(true);
  return true;
}

void GameController::holdGameUnder(const std::shared_ptr<fl::Scene>& scene) {
  if (!scene) return;
  // Checked every frame, outside the action tree the pause freezes: a pause of another owner in
  // force when the scene opened (the rock message) hands over to this hold once it ends, and the
  // game resumes when the scene has gone.
  auto held = std::make_shared<bool>(holdGame());
  eng::Engine::get().addFrameHook(
      kHoldFrameHookOrder,
      [self = weak_from_this(), watched = std::weak_ptr<fl::Scene>(scene), held] {
        auto me = self.lock();
        if (!me) return false;
        const auto& open = fl::SceneManager::get().getScenes();
        auto s = watched.lock();
        if (s && std::find(open.begin(), open.end(), s) != open.end()) {
          if (!*held) *held = me->holdGame();
          return true;
        }
        if (*held && me->isEnginePaused) me->resumeGame();
        return false;
      });
}

void GameController::destroy() {
  // A game still running when its scene goes ends here, so no board action outlives it.
  if (isGameRunning) endGame(false);
  shell::unloadAnimTextures();
  gameBoard().remove();
  cameraManager().destroy();
  backgroundManager().unloadBackground();
  auto& sm = fl::SceneManager::get();
  if (controlLayer_) sm.removeFrontLayer(controlLayer_);
  if (tutorialLayer_) sm.removeFrontLayer(tutorialLayer_);
  controlLayer_ = nullptr;
  tutorialLayer_ = nullptr;
  playScope().close();
}

}  // namespace play
