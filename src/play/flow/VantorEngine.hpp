#pragma once
// The one board engine (`vantorEngine`): a SwapEngine or a SliderEngine by ENGINE_TYPE, made once
// per run over a puzzle context wired to the play singletons, the sound catalogue and the atlas
// piece sprites, and set up again for each play scene.
#include <memory>

#include "puzzle/core/Match3.hpp"
#include "puzzle/core/PuzzleContext.hpp"
#include "puzzle/input/SwapTouch.hpp"

namespace play {

// The puzzle engine's world for the running game: the game flow's singletons as its services,
// the board geometry of the device profile, the catalogue's sounds and the atlas sprites.
std::shared_ptr<vantor::PuzzleContext> makePuzzleContext();

vantor::Match3& vantorEngine();
const std::shared_ptr<vantor::Match3>& vantorEnginePtr();

// The player's touches in touch units, to whichever game runs.
void processTouchesDown(const vantor::BoardTouch& touch);
void processTouchesMove(const vantor::BoardTouch& touch);
void processTouchesUp(const vantor::BoardTouch& touch);

// Sets the board engine up on the play scene's board and tutorial layers.
void initVantorEngine(std::shared_ptr<eng::Layer> boardLayer,
                      std::shared_ptr<eng::Layer> tutorialLayer);

}  // namespace play
