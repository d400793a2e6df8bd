#pragma once
// Match finding around one centre cell: four rays gather the runs that can line up with the
// centre, the wildcard (102) joining any colour and even two colours at once.
#include <cstdint>
#include <optional>

#include "puzzle/rules/BoardView.hpp"
#include "puzzle/rules/FixedList.hpp"

namespace vantor {

// A ray never holds more than the seven other cells of its line, borrowed wildcards included.
using RayList = FixedList<CellIndex, 7>;
// Room for every cell of the board plus the wildcards a record may list twice.
using MatchCellList = FixedList<CellIndex, 80>;

struct IgnoreRays {
  bool up = false, down = false, left = false, right = false;
};

// The side of `cell` that faces `partner` (its swap partner), to be ignored.
IgnoreRays sideToward(CellIndex cell, CellIndex partner);

struct FindMatchResult {
  int value = 0;
  int lVal = 0, rVal = 0, uVal = 0, dVal = 0;
  bool left = false, right = false, up = false, down = false;
  int vCount = 0, hCount = 0;
  RayList l, r, u, d;  // nearest first, borrowed wildcards appended
};

struct MatchedObject {
  CellIndex index;
  MatchCellList indexList;  // the centre first
  int colorValue = 0;
  int directionCount[4] = {0, 0, 0, 0};
  int directionVal[4] = {0, 0, 0, 0};
};

// Answers nothing when no ray belongs to a match (or the centre is empty). The centre need not
// be ready; the neighbours must.
std::optional<FindMatchResult> findMatch(const BoardView& board, CellIndex index, int matchMin,
                                         IgnoreRays ignore = {});

std::optional<MatchedObject> checkMatch(const BoardView& board, CellIndex index, int matchMin,
                                        IgnoreRays ignore = {});

// obj1 extended by obj2's cells (counted by what the board holds now); nothing when obj2 is
// nothing. obj2's list is emptied.
std::optional<MatchedObject> mergeMatchedObjects(const BoardView& board,
                                                 std::optional<MatchedObject> obj1,
                                                 std::optional<MatchedObject>& obj2);

// The cells that may centre a match (bit row * 8 + col): every match lines up matchMin
// consecutive cells of one row or column through its centre, so a cell in no run of that length
// that could line up (wildcards included) needs no four-ray search. A superset: the search
// decides. Every cell for matchMin above 3.
uint64_t matchCandidates(const BoardView& board, int matchMin);

constexpr uint64_t cellBit(int row, int col) {
  return uint64_t{1} << (row * BOARD_COLS + col);
}

// The sweep: rows 0-7, columns 0-7, each match consumed at once by `consume(board, match)`,
// which must empty the match's cells on the board (and may place what the match earned) before
// the sweep goes on. Answers whether a match was found.
template <class Consume>
bool checkMatches(BoardView& board, int matchMin, Consume&& consume) {
  bool found = false;
  uint64_t candidates = matchCandidates(board, matchMin);
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      if (!(candidates & cellBit(r, c)) || board.at(r, c).isEmpty()) continue;
      if (auto m = checkMatch(board, CellIndex(r, c), matchMin)) {
        found = true;
        consume(board, *m);
        candidates = matchCandidates(board, matchMin);  // the board changed
      }
    }
  return found;
}

// True when the board holds a match anywhere (a read-only sweep).
bool hasAnyMatch(const BoardView& board, int matchMin);

}  // namespace vantor
