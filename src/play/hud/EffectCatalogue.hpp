#pragma once
// The board adapter over the run's effect catalogue (`particleHelper`) that the puzzle context
// takes in place of the recording effects, so every burst shows on the real board. The play screen
// fills the catalogue's caches when it is set up and empties them when it goes.
#include <memory>

#include "effects/EffectsContext.hpp"
#include "puzzle/feedback/BoardEffects.hpp"
#include "puzzle/rules/BoardGeometry.hpp"

namespace play {

using vantor::particleHelper;

// Effects drawn by the run's catalogue, clipped to this board for the board-rotate blast.
std::shared_ptr<vantor::BoardEffects> makeBoardEffects(const vantor::BoardGeometry& geometry);

}  // namespace play
