#pragma once
// The first-game tutorial's description, built by each game's rules.
#include <vector>

#include "puzzle/rules/BoardView.hpp"

namespace vantor {

struct TutorialInfo {
  CellIndex index1, desIndex1;                  // step 1: the piece of index1 goes to desIndex1
  CellIndex index2, desIndex2;                  // step 2
  std::vector<std::vector<CellIndex>> indices;  // cells lit per step; step 3 is appended later
};

}  // namespace vantor
