/*
 * Builds a board without booting the game: two layers with a background and the board, then a
 * PuzzleContext filled with quiet managers and recording sounds and effects, then the core and the
 * Match3 that work on that context. The context is filled before the core and Match3 receive it,
 * and the deal is started last. The caller gets all of it as one opaque owner.
 */
#include "BoardScene.hpp"

#include <string>

#include "QuietGameFlow.hpp"
#include "base/DeviceFamily.hpp"
#include "base/Scalers.hpp"
#include "base/WLP.hpp"
#include "eng/gfx/Display.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "play/flow/BoardLayerScale.hpp"
#include "puzzle/core/Match3.hpp"
#include "puzzle/feedback/RecordingBoardEffects.hpp"
#include "puzzle/feedback/RecordingPuzzleSounds.hpp"
#include "puzzle/rules/PieceGroups.hpp"
#include "puzzle/shell/AtlasPieceSpriteFactory.hpp"
#include "puzzle/shell/DeviceBoard.hpp"
#include "puzzle/variants/VantorSlider.hpp"
#include "puzzle/variants/VantorSwap.hpp"
#include "shell/assets/AssetCatalogue.hpp"

namespace vantor {
namespace {

// Owns all parts of the scene together. Members are released from the last to the first, so match3
// and core let go before the context and the layers do.
struct BoardScene {
  std::shared_ptr<fl::Layer> backgroundLayer, boardLayer;
  std::shared_ptr<fl::Sprite> background;
  std::shared_ptr<PuzzleContext> context;
  std::shared_ptr<Vantor> core;
  std::shared_ptr<Match3> match3;
};

bool isWideScreen() {
  return base::deviceFamily() == base::DeviceFamily::Wide;
}

// The first background of the game's order, over-scaled by the board's scale; off the wide
// screens it sits a little above the centre.
std::shared_ptr<fl::Sprite> placeBackground(const std::shared_ptr<fl::Layer>& layer,
                                            EngineType engine, double s) {
  // The number of the list's first entry becomes part of the file name: an entry of 3 gives
  // "background3", then the asset suffix and ".jpg".
  const std::string file = "images/play-screen/backgrounds/background" +
                           std::to_string(backgroundList(engine)[0]) + base::ASSET_SUFFIX() +
                           ".jpg";
  auto sprite = fl::make<fl::Sprite>(fl::Params{{"texture", file}, {"layer", layer}});
  // The picture is larger than the window on purpose; the layout audit skips props marked this way
  // in its off-view check.
  sprite->setMayOverflow(true);
  // Multiplies the scale the sprite already has instead of replacing it: with s at 0.8 the factor
  // is 1.0, with s at 1 it is 1.25.
  sprite->setScl(sprite->scl().x * 1.25 * s, sprite->scl().y * 1.25 * s);
  if (!isWideScreen()) sprite->setLoc(0, -base::layoutIPhoneAdjust(20));
  return sprite;
}

// Any engine type other than Slider gets the swap core.
std::shared_ptr<Vantor> makeCore(EngineType engine, std::shared_ptr<PuzzleContext> context) {
  if (engine == EngineType::Slider) return std::make_shared<VantorSlider>(std::move(context));
  return std::make_shared<VantorSwap>(std::move(context));
}

}  // namespace

std::shared_ptr<void> buildBoardScene(HeadlessWorld&) {
  auto scene = std::make_shared<BoardScene>();
  const EngineType engine = engineTypeOfBuild();
  const double s = play::boardScale();
  shell::loadGameAssets();

  scene->backgroundLayer = fl::make<fl::Layer>();
  scene->backgroundLayer->fixScale();
  scene->background = placeBackground(scene->backgroundLayer, engine, s);
  scene->boardLayer = fl::make<fl::Layer>();
  scene->boardLayer->fixScale();
  play::scaleBoardLayer(*scene->boardLayer, s);
  // Layers are drawn in list order, so the board must come after the background to lie on top of
  // it.
  eng::Display::get().setRenderList({scene->backgroundLayer, scene->boardLayer});

  // A reference to the scene's own member, so what is set below is set in the context that the
  // scene keeps alive.
  auto& ctx = scene->context = std::make_shared<PuzzleContext>();
  applyDeviceProfile(*ctx);
  ctx->levelManagerService = std::make_shared<QuietLevelManager>();
  ctx->pointsManagerService = std::make_shared<QuietPointsManager>();
  ctx->comboTrackerService = std::make_shared<QuietComboTracker>();
  ctx->arcadeManagerService = std::make_shared<QuietArcadeManager>();
  ctx->endlessModeManagerService = std::make_shared<QuietEndlessModeManager>();
  ctx->gameHandlerService = std::make_shared<QuietGameHandler>();
  ctx->sounds = std::make_shared<RecordingPuzzleSounds>();
  ctx->effects = std::make_shared<RecordingBoardEffects>();
  ctx->sprites = std::make_shared<AtlasPieceSpriteFactory>(ctx->geometry);

  scene->core = makeCore(engine, ctx);
  scene->match3 = std::make_shared<Match3>(ctx);
  scene->match3->init(scene->boardLayer, scene->core, eng::Layer::make());
  scene->core->fillBoard(true, FILL_BOARD_TYPE_DEAL);
  // The conversion to shared_ptr<void> keeps the deleter of BoardScene, so its members are still
  // released properly.
  return scene;
}

}  // namespace vantor
