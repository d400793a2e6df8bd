/*
 * Runs whole games for the tests, from opening the play scene to touches on the board and the
 * dialogs that follow. SetUp() builds the world and registers the real play scenes, but puts
 * recorders in place of the dialog, help, menu and reward scenes. These write to one shared
 * record, from which openDialog() and the methods built on it learn what the game asked for. A
 * test calls startGame() first, since the engine and its core are reached only through the running
 * game.
 */
#include "GameWorld.hpp"

#include "fl/manager/SceneManager.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/GameHandler.hpp"
#include "play/flow/GameScene.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/VantorEngine.hpp"
#include "puzzle/controllers/SliderEngine.hpp"
#include "puzzle/controllers/SwapEngine.hpp"
#include "puzzle/rules/SliderRules.hpp"
#include "puzzle/rules/SwapRules.hpp"
#include "shell/app/EnginePause.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/save/SavedState.hpp"

namespace vantor::testing {

namespace {

class RecordingDialog : public fl::SceneModule {
 public:
  void onCreate(fl::SceneOpenParams& params) override {
    // The pointer form of any_cast gives null for another type instead of throwing, so a scene
    // opened with other data is simply not recorded.
    if (auto* p = std::any_cast<std::shared_ptr<shell::DialogParams>>(&params.data))
      sceneRecord().dialogs.push_back(*p);
  }
};

class RecordingHelp : public fl::SceneModule {
 public:
  void onCreate(fl::SceneOpenParams& params) override {
    if (auto* p = std::any_cast<std::shared_ptr<shell::HelpParams>>(&params.data))
      sceneRecord().helps.push_back(*p);
  }
};

class RecordingMenu : public fl::SceneModule {
 public:
  void onCreate(fl::SceneOpenParams&) override { ++sceneRecord().menus; }
};

class RecordingReward : public fl::SceneModule {
 public:
  void onCreate(fl::SceneOpenParams&) override { ++sceneRecord().rewards; }
};

}  // namespace

// One record for the whole process, created on first use; SetUp() empties it so that no test sees
// the scenes of the one before.
SceneRecord& sceneRecord() {
  static SceneRecord record;
  return record;
}

// Only stores the choices. The world is built in SetUp(), so a derived fixture can still change
// the brand or the screen size in its constructor.
GameWorld::GameWorld(const std::string& type, uint64_t s, bool tutorial)
    : engineType(type), seed(s), firstGameTutorial(tutorial) {}

void GameWorld::SetUp() {
  // The skip returns from here, which leaves world null.
  if (!vantor::testing::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images";
  vantor::WorldOptions options;
  options.engineType = engineType;
  options.seed = seed;
  options.osBrand = osBrand;
  options.screenWidth = screenWidth;
  options.screenHeight = screenHeight;
  world = std::make_unique<vantor::testing::Harness>(options);
  if (!firstGameTutorial) shell::savedState().set("showedTutorial", true);
  sceneRecord() = SceneRecord{};
  auto& modules = fl::SceneManager::get().sceneFactory().modules();
  play::registerPlayScenes();
  modules.add<RecordingDialog>(shell::DIALOG_SCENE);
  modules.add<RecordingHelp>(shell::HELP_SCENE);
  modules.add<RecordingMenu>(shell::MENU_SCENE);
  modules.add<RecordingReward>(shell::REWARD_SCENE);
}

// The world resets every layer as it goes, the scenes first (the play scene's teardown ends its
// game).
GameWorld::~GameWorld() = default;

// A failed ASSERT leaves only this method, not the test that called it. Only a dialog with the id
// "msg" is closed; another one stays open for the test to find.
void GameWorld::startGame(base::GameMode mode, bool newGame) {
  play::gameHandler().openGameScene(mode, newGame);
  ASSERT_TRUE(runUntilReady()) << "the first board never came";
  // An arcade phase never explained before brings its message first.
  if (auto shown = openDialog(); shown && shown->dialogId == "msg") closeDialog();
  // The level starts once the engine polls its readiness.
  world->runFor(0.2);
}

vantor::Match3& GameWorld::engine() {
  return play::vantorEngine();
}

vantor::Vantor& GameWorld::core() {
  return *engine().coreEngine;
}

bool GameWorld::runUntilReady(double limit) {
  return world->runUntil(
      [this] {
        // The checks run from left to right, so the engine and its core are tested for null before
        // use; both may still be absent in the first frames.
        const auto& e = play::playContext().vantorEngine;
        return e && e->coreEngine && e->isStateReady() && e->coreEngine->isBoardReady(true);
      },
      limit);
}

// Row by row: the cell at row r and column c is at index r * BOARD_COLS + c.
std::vector<int> GameWorld::boardValues() {
  std::vector<int> v;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      v.push_back(core().cell(r, c).value);
  return v;
}

// Finds a legal move with the rules' own hint search and plays it through the touch handlers, as a
// player would. False means that the board offers no move and nothing was touched.
bool GameWorld::playHintedMove() {
  const BoardGeometry& g = engine().context().geometry;
  auto touch = [&g](Point p) {
    // Piece positions are divided by the global scale to get touch coordinates: at a scale of 2, a
    // piece at x = 100 is touched at 50.
    return BoardTouch{1, {p.x / g.globalScaleX, p.y / g.globalScaleY}, 1};
  };
  if (engine().context().engineType == EngineType::Swap) {
    const auto hint = swap::findHint(core().view());
    if (!hint) return false;
    play::processTouchesDown(touch(g.getPiecePos(hint->first.row, hint->first.col)));
    play::processTouchesMove(touch(g.getPiecePos(hint->second.row, hint->second.col)));
    play::processTouchesUp(touch(g.getPiecePos(hint->second.row, hint->second.col)));
    return true;
  }
  const auto hint = slider::showSlideModeHint(core().view());
  if (!hint) return false;
  Point p = g.getPiecePos(hint->index.row, hint->index.col);
  const Point to = g.getPiecePos(hint->desIndex.row, hint->desIndex.col);
  play::processTouchesDown(touch(p));
  // The drag is cut into 16 equal moves, so a distance of 64 goes in moves of 4 and ends on the
  // target, where the finger is lifted.
  constexpr int steps = 16;
  const double dx = (to.x - p.x) / steps, dy = (to.y - p.y) / steps;
  for (int i = 0; i < steps; ++i) {
    p.x += dx;
    p.y += dy;
    play::processTouchesMove(touch(p));
  }
  play::processTouchesUp(touch(p));
  return true;
}

std::shared_ptr<shell::DialogParams> GameWorld::openDialog() const {
  auto top = fl::SceneManager::get().getCurrentScene();
  // The record keeps closed dialogs too, so its last entry counts only while a dialog is the top
  // scene.
  if (!top || top->name() != shell::DIALOG_SCENE || sceneRecord().dialogs.empty()) return nullptr;
  return sceneRecord().dialogs.back();
}

void GameWorld::closeDialog() {
  // Read before closing, because openDialog() returns null once the scene is gone. The callback
  // comes last, after the game has resumed from a pause.
  auto params = openDialog();
  ASSERT_TRUE(params);
  fl::SceneManager::get().closeScene();
  if (params->dialogId == "pauseGame") play::gameHandler().resumeGame();
  if (params->callback) params->callback();
}

void GameWorld::retryFromTimeUp() {
  ASSERT_TRUE(openDialog());
  fl::SceneManager::get().closeScene();
  // Lets a second pass after the dialog closes, before the old game ends and the next one starts
  // in the same mode.
  world->runFor(1);
  play::gameHandler().endGame(false);
  play::gameHandler().retryGame(play::levelManager().getGameMode());
}

void GameWorld::menuFromDialog() {
  ASSERT_TRUE(openDialog());
  // Here the game ends while the dialog is still open, the reverse of the order in
  // retryFromTimeUp().
  play::gameHandler().endGame(true);
  fl::SceneManager::get().closeScene();
  play::gameHandler().openMenuScene(true);
}

std::optional<play::GameSave> GameWorld::savedGame(base::GameMode mode) const {
  return play::loadGameSave(mode);
}

}  // namespace vantor::testing
