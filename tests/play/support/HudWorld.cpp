/*
 * Sets up the play screen's layers and HUD over a headless world, without a play scene. makeLayers
 * creates the five layers and hands them to the display, and initHud then loads the textures
 * before the shared background manager and game board are initialised on those layers. Both steps
 * take their scale from playBoardScale, so board and background agree.
 */
#include "HudWorld.hpp"

#include "base/DeviceClass.hpp"
#include "base/WLP.hpp"
#include "eng/gfx/Display.hpp"
#include "fl/core/Make.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/BoardLayerScale.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/stage/BackgroundManager.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/assets/EffectTextures.hpp"

namespace vantor::testing {

double playBoardScale() {
  return play::boardScale();
}

HudWorld::HudWorld(const HudDevice& d)
    : world(WorldOptions{d.engineType, d.osBrand, d.width, d.height, 1, ""}) {}

// The world resets the play and effects contexts (and every other) as it goes.
HudWorld::~HudWorld() = default;

void HudWorld::makeLayers() {
  background = fl::make<fl::Layer>();
  board = fl::make<fl::Layer>();
  hud = fl::make<fl::Layer>();
  control = fl::make<fl::Layer>();
  tutorial = fl::make<fl::Layer>();
  play::scaleBoardLayer(*board, playBoardScale());
  eng::Display::get().setRenderList({background, board, hud, control, tutorial});
}

void HudWorld::initHud(base::GameMode mode) {
  // Layers a test has already made are kept, so pointers it holds stay current.
  if (!board) makeLayers();
  shell::loadGameAssets();
  shell::loadAnimTextures();
  const double s = playBoardScale();
  play::backgroundManager().init(background, s, s);
  play::gameBoard().init(hud, board, control, mode);
  play::gameBoard().setGameMode(mode);
}

}  // namespace vantor::testing
