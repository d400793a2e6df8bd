#include "puzzle/rules/SwapRules.hpp"

#include <utility>

#include "puzzle/rules/MatchFinder.hpp"

namespace vantor::swap {

namespace {

constexpr int W = MULTI_COLOR_PIECE_VALUE;

struct Found {
  CellIndex first, second;
};

// Pair pattern per side: the gap two steps away and three candidates around it.
struct PairPattern {
  int gr, gc;
  int cand[3][2];
};
constexpr PairPattern kPairs[4] = {
    {0, -2, {{-1, -2}, {1, -2}, {0, -3}}},  // left
    {0, 2, {{-1, 2}, {1, 2}, {0, 3}}},      // right
    {-2, 0, {{-2, -1}, {-2, 1}, {-3, 0}}},  // up
    {2, 0, {{2, -1}, {2, 1}, {3, 0}}},      // down
};
// T patterns: neighbours A and B on opposite sides, mover M.
constexpr int kTs[4][3][2] = {
    {{-1, 0}, {1, 0}, {0, 1}},
    {{0, -1}, {0, 1}, {1, 0}},
    {{-1, 0}, {1, 0}, {0, -1}},
    {{0, -1}, {0, 1}, {-1, 0}},
};

// The T shapes worth playing out: three equal pieces, or two equal ones and the wildcard.
bool tCandidate(int a, int m, int b) {
  if (a <= 0 || m <= 0 || b <= 0) return false;  // the arrow never points at an empty cell
  return (a == m && m == b) || (a == m && b == W) || (a == b && m == W) || (m == b && a == W);
}

// The scan: rows 7 to 0, columns 0 to 7, ready cells only; pairs before Ts. A pattern counts only
// when its move, played, makes a line, so the move test and the hint never disagree with the swap
// (three equal power-ups in a T match nothing; a wildcard moved between two equal colours does).
std::optional<Found> scan(const BoardView& board, int matchMin, bool forHint) {
  for (int r = BOARD_ROWS - 1; r >= 0; --r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      if (!board.at(r, c).isReady()) continue;
      if (auto f = findMatch(board, CellIndex(r, c), matchMin - 1)) {
        const bool set[4] = {f->left, f->right, f->up, f->down};
        const int val[4] = {f->lVal, f->rVal, f->uVal, f->dVal};
        for (int side = 0; side < 4; ++side) {
          if (!set[side]) continue;
          const PairPattern& p = kPairs[side];
          const CellIndex gap(r + p.gr, c + p.gc);
          // The hint's arrow ends on the gap, so a gap off the board or empty shows nothing.
          if (forHint && (!isValidPieceIndex(gap) || board.at(gap).isEmpty())) continue;
          for (const auto& d : p.cand) {
            const int cr = r + d[0], cc = c + d[1];
            if (!isValidPieceIndex(cr, cc)) continue;
            // An empty candidate has nothing to move (and would equal a colourless side's 0).
            const int v = board.value(cr, cc);
            const CellIndex candidate(cr, cc);
            if (v > 0 && (v == val[side] || v == W) &&
                exchangeMakesLine(board, candidate, gap, matchMin))
              return Found{candidate, gap};
          }
        }
      }
      for (const auto& t : kTs) {
        const int ar = r + t[0][0], ac = c + t[0][1], br = r + t[1][0], bc = c + t[1][1];
        const int mr = r + t[2][0], mc = c + t[2][1];
        if (!isValidPieceIndex(ar, ac) || !isValidPieceIndex(br, bc) || !isValidPieceIndex(mr, mc))
          continue;
        const CellIndex cell(r, c), mover(mr, mc);
        if (tCandidate(board.value(ar, ac), board.value(mover), board.value(br, bc)) &&
            exchangeMakesLine(board, mover, cell, matchMin))
          return Found{cell, mover};
      }
    }
  return std::nullopt;
}

}  // namespace

bool exchangeMakesLine(const BoardView& board, CellIndex from, CellIndex to, int matchMin) {
  BoardView played = board;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      played.at(r, c).busy = false;
  std::swap(played.at(from), played.at(to));
  auto lineAt = [&](CellIndex at, CellIndex partner) {
    auto m = checkMatch(played, at, matchMin, sideToward(at, partner));
    return m && !m->indexList.empty();
  };
  return lineAt(to, from) || lineAt(from, to);
}

bool checkAvailableMoves(const BoardView& board, int matchMin) {
  return scan(board, matchMin, false).has_value();
}

std::optional<std::pair<CellIndex, CellIndex>> findHint(const BoardView& board, int matchMin) {
  auto f = scan(board, matchMin, true);
  if (!f) return std::nullopt;
  return std::make_pair(f->first, f->second);
}

const ValueGrid& tutorialGrid() {
  static const ValueGrid grid = {{
      {2, 1, 2, 4, 7, 1, 6, 4},
      {4, 7, 2, 6, 7, 4, 4, 2},
      {7, 6, 6, 5, 6, 6, 7, 7},
      {2, 7, 4, 5, 4, 4, 2, 2},
      {7, 1, 5, 7, 2, 5, 7, 4},
      {4, 1, 5, 2, 1, 6, 7, 7},
      {7, 6, 6, 7, 1, 4, 1, 4},
      {6, 7, 4, 2, 5, 6, 7, 4},
  }};
  return grid;
}

TutorialInfo tutorialInfo() {
  TutorialInfo t;
  t.index1 = {1, 3};
  t.desIndex1 = {2, 3};
  t.index2 = {3, 2};
  t.desIndex2 = {3, 3};
  t.indices = {{{1, 3}, {2, 3}}, {{3, 2}, {3, 3}}};
  return t;
}

}  // namespace vantor::swap
