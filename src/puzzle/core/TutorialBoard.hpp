#pragma once
// Lays a fixed grid over the pieces of a tutorial fill: each piece keeps its place in the deal
// (its corner and visibility) and takes the grid's value.
#include "puzzle/core/Vantor.hpp"

namespace vantor {

void layTutorialGrid(Vantor& core, const ValueGrid& grid, int pieceGroup);

}  // namespace vantor
