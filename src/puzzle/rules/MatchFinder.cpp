#include "puzzle/rules/MatchFinder.hpp"

namespace vantor {

namespace {

constexpr int W = MULTI_COLOR_PIECE_VALUE;

// One ray from the centre (value c) in direction (dr, dc); answers the ray's colour.
int scanRay(const BoardView& board, CellIndex from, int dr, int dc, int c, RayList& out) {
  int colour = 0;
  int r = from.row + dr, col = from.col + dc;
  for (; isValidPieceIndex(r, col); r += dr, col += dc) {
    const CellContent& n = board.at(r, col);
    if (!n.isReady()) break;
    const int v = n.value;
    if (v != W && v > MAX_DESTROYABLE_VAL) break;
    if (v == c) {
      if (v <= MAX_DESTROYABLE_VAL) colour = c;  // two wildcards join without a colour
    } else {
      const int s = v == W ? c : (c == W ? v : 0);
      if (s == 0) break;
      if (colour > 0 && s <= MAX_PIECES && s != colour) break;
      colour = s;
    }
    out.push(CellIndex(r, col));
  }
  return colour;
}

// Whether `n` consecutive cells (values v[0..n-1]) could line up around one of them: all hold a
// piece, and apart from wildcards they hold one value; or, with a wildcard among them, colours
// and rocks of which at most one is a colour (a wildcard's ray takes rocks after its colour).
bool runMayMatch(const int* v, int n) {
  int first = 0, other = 0, colours = 0;
  bool wildcard = false, high = false;
  for (int i = 0; i < n; ++i) {
    const int x = v[i];
    if (x <= 0) return false;
    if (x == W) {
      wildcard = true;
      continue;
    }
    high |= x > MAX_DESTROYABLE_VAL;
    if (x <= MAX_PIECES && x != first && x != other) ++colours;
    if (first == 0)
      first = x;
    else if (x != first && other == 0)
      other = x;
    else if (x != first && x != other)
      return false;  // a third value: no ray takes three
  }
  if (other == 0) return true;
  return wildcard && !high && colours <= 1;
}

// The leading wildcards of a ray, appended to `to` farthest first.
bool borrowWildcards(const BoardView& board, const RayList& from, RayList& to, int needed) {
  std::size_t w = 0;
  while (w < from.size() && board.value(from[w]) == W)
    ++w;
  if (w == 0 || static_cast<int>(to.size() + w) <= needed) return false;
  for (std::size_t i = w; i-- > 0;)
    to.push(from[i]);
  return true;
}

// The axis rules for one pair of opposite rays (a before b: up/down or left/right).
void settleAxis(const BoardView& board, int c, int needed, RayList& a, RayList& b, int aVal,
                int bVal, bool& aSet, bool& bSet, int& count) {
  const int na = static_cast<int>(a.size()), nb = static_cast<int>(b.size());
  if (aVal == bVal) {
    count = na + nb;
    if (count > needed) aSet = bSet = true;
    return;
  }
  if (na > needed) aSet = true, count = na;
  if (nb > needed) bSet = true, count = nb;
  if (na > 0 && nb > 0 && na + nb > needed && (aVal == 0 || bVal == 0)) {
    aSet = bSet = true;
    count = na + nb;
  }
  // Wildcard borrowing: the first ray's wildcards are offered to the second ray first; only a
  // second ray still unmatched lends its own to the first.
  if (c == W && na > 0 && nb > 0) {
    if (borrowWildcards(board, a, b, needed)) {
      bSet = true;
      count = static_cast<int>(b.size());
    }
    if (!bSet && borrowWildcards(board, b, a, needed)) {
      aSet = true;
      count = static_cast<int>(a.size());
    }
  }
}

void moveRay(RayList& ray, MatchCellList& into) {
  while (!ray.empty())
    into.push(ray.pop());
}

}  // namespace

IgnoreRays sideToward(CellIndex cell, CellIndex partner) {
  IgnoreRays ig;
  if (partner.row < cell.row) ig.up = true;
  if (partner.row > cell.row) ig.down = true;
  if (partner.col < cell.col) ig.left = true;
  if (partner.col > cell.col) ig.right = true;
  return ig;
}

std::optional<FindMatchResult> findMatch(const BoardView& board, CellIndex index, int matchMin,
                                         IgnoreRays ignore) {
  const CellContent& centre = board.at(index);
  if (centre.isEmpty()) return std::nullopt;
  FindMatchResult f;
  const int c = centre.value;
  f.value = c;
  if (!ignore.up) f.uVal = scanRay(board, index, -1, 0, c, f.u);
  if (!ignore.down) f.dVal = scanRay(board, index, 1, 0, c, f.d);
  if (!ignore.left) f.lVal = scanRay(board, index, 0, -1, c, f.l);
  if (!ignore.right) f.rVal = scanRay(board, index, 0, 1, c, f.r);
  const int needed = matchMin - 2;
  settleAxis(board, c, needed, f.u, f.d, f.uVal, f.dVal, f.up, f.down, f.vCount);
  settleAxis(board, c, needed, f.l, f.r, f.lVal, f.rVal, f.left, f.right, f.hCount);
  if (!(f.up || f.down || f.left || f.right)) return std::nullopt;
  return f;
}

std::optional<MatchedObject> checkMatch(const BoardView& board, CellIndex index, int matchMin,
                                        IgnoreRays ignore) {
  auto found = findMatch(board, index, matchMin, ignore);
  if (!found) return std::nullopt;
  FindMatchResult& f = *found;
  const int nl = static_cast<int>(f.l.size()), nr = static_cast<int>(f.r.size());
  const int nu = static_cast<int>(f.u.size()), nd = static_cast<int>(f.d.size());

  MatchedObject m;
  m.index = index;
  m.indexList.push(index);
  if (f.left) moveRay(f.l, m.indexList), m.colorValue = f.lVal;
  if (f.right) moveRay(f.r, m.indexList), m.colorValue = f.rVal;
  if (f.up) moveRay(f.u, m.indexList), m.colorValue = f.uVal;
  if (f.down) moveRay(f.d, m.indexList), m.colorValue = f.dVal;

  const int c = f.value;
  if (c != W) {
    m.directionCount[0] = static_cast<int>(m.indexList.size());
    m.directionVal[0] = c;
    m.colorValue = c;
    return m;
  }
  // A wildcard centre gives each colour group its own slot; the comparisons read the ray
  // colours as found, also those of rays that did not match.
  int* cnt = m.directionCount;
  int* val = m.directionVal;
  if (f.up && f.uVal > 0) cnt[0] = nu, val[0] = f.uVal;
  if (f.down && f.dVal > 0) {
    if (f.dVal == f.uVal)
      cnt[0] += nd;
    else
      cnt[1] = nd, val[1] = f.dVal;
  }
  if (f.left && f.lVal > 0) {
    if (f.lVal == f.uVal)
      cnt[0] += nl;
    else if (f.lVal == f.dVal)
      cnt[1] += nl;
    else
      cnt[2] = nl, val[2] = f.lVal;
  }
  if (f.right && f.rVal > 0) {
    if (f.rVal == f.uVal)
      cnt[0] += nr;
    else if (f.rVal == f.dVal)
      cnt[1] += nr;
    else if (f.rVal == f.lVal)
      cnt[2] += nr;
    else
      cnt[3] = nr, val[3] = f.rVal;
  }
  for (int i = 0; i < 4; ++i)
    if (cnt[i] > 0) ++cnt[i];
  return m;
}

std::optional<MatchedObject> mergeMatchedObjects(const BoardView& board,
                                                 std::optional<MatchedObject> obj1,
                                                 std::optional<MatchedObject>& obj2) {
  if (!obj2) return std::nullopt;
  if (!obj1) {
    obj1.emplace();
    obj1->index = obj2->index;
    obj1->colorValue = obj2->colorValue;
  }
  MatchedObject& a = *obj1;
  MatchedObject& b = *obj2;
  if (a.indexList.empty()) {
    while (!b.indexList.empty())
      a.indexList.push(b.indexList.pop());
    for (int i = 0; i < 4; ++i) {
      a.directionCount[i] = b.directionCount[i];
      a.directionVal[i] = b.directionVal[i];
    }
    return obj1;
  }
  // First the cells that obj1 lists drop out of obj2; then every remaining entry moves, so a
  // cell that obj2 lists twice (a shared wildcard) moves and counts twice.
  const MatchCellList listed = a.indexList;
  auto listedInA = [&listed](CellIndex cell) {
    for (CellIndex x : listed)
      if (x == cell) return true;
    return false;
  };
  while (!b.indexList.empty()) {
    const CellIndex cell = b.indexList.pop();
    if (listedInA(cell)) continue;
    a.indexList.push(cell);
    const int v = board.value(cell);
    int slot = -1;
    for (int i = 3; i >= 0 && slot < 0; --i)
      if (a.directionVal[i] == v) slot = i;
    if (slot < 0)
      for (int i = 3; i >= 0 && slot < 0; --i)
        if (a.directionVal[i] == 0) slot = i, a.directionVal[i] = v, a.directionCount[i] = 0;
    if (slot >= 0) ++a.directionCount[slot];
  }
  return obj1;
}

uint64_t matchCandidates(const BoardView& board, int matchMin) {
  const int n = matchMin < 2 ? 1 : matchMin;
  if (n > 3) return ~uint64_t{0};
  uint64_t may = 0;
  if (n == 1) {
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        if (!board.at(r, c).isEmpty()) may |= cellBit(r, c);
    return may;
  }
  // One line of eight at a time: a run of equal pieces passes at once, a run with a wildcard
  // takes the full test, anything else (the common case) fails on the first comparison.
  const uint64_t runBits = n == 2 ? 0b11 : 0b111;
  auto scanLine = [&](const int* v, auto bitOf) {
    for (int i = 0; i + n <= 8; ++i) {
      const int* w = v + i;
      const bool equal = w[0] > 0 && w[0] == w[1] && (n == 2 || w[1] == w[2]);
      const bool wild = w[0] == W || w[1] == W || (n == 3 && w[2] == W);
      if (!equal && !(wild && runMayMatch(w, n))) continue;
      may |= bitOf(i, runBits);
    }
  };
  int v[8];
  for (int r = 0; r < BOARD_ROWS; ++r) {
    for (int c = 0; c < BOARD_COLS; ++c)
      v[c] = board.value(r, c);
    scanLine(v, [r](int i, uint64_t bits) { return bits << (r * BOARD_COLS + i); });
  }
  // A column run sets one bit per row.
  const uint64_t columnBits = n == 2 ? 0x101 : 0x10101;
  for (int c = 0; c < BOARD_COLS; ++c) {
    for (int r = 0; r < BOARD_ROWS; ++r)
      v[r] = board.value(r, c);
    scanLine(v, [c, columnBits](int i, uint64_t) { return columnBits << (i * BOARD_COLS + c); });
  }
  return may;
}

bool hasAnyMatch(const BoardView& board, int matchMin) {
  const uint64_t candidates = matchCandidates(board, matchMin);
  if (!candidates) return false;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      if ((candidates & cellBit(r, c)) && findMatch(board, CellIndex(r, c), matchMin)) return true;
  return false;
}

}  // namespace vantor
