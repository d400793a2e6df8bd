/*
 * Hands out positions in a fixed area from a list of the largest free rectangles, which may
 * overlap one another. place picks one, and carve then rebuilds the list around the used space.
 * Each result therefore depends on the placements before it.
 */
#include "RectPacker.hpp"

#include <algorithm>
#include <tuple>

namespace assetgen {

RectPacker::RectPacker(int width, int height) : free_{{0, 0, width, height}} {}

std::optional<PackedRect> RectPacker::place(int w, int h) {
  const Free* best = nullptr;
  for (const Free& f : free_)
    if (w <= f.w && h <= f.h && (!best || std::tie(f.y, f.x) < std::tie(best->y, best->x)))
      best = &f;
  if (!best) return std::nullopt;
  // Copied out before carve runs, because carve rebuilds the list that best points into.
  const PackedRect at{best->x, best->y};
  carve({at.x, at.y, w, h});
  return at;
}

// Splits every free rectangle the used one overlaps into the up to four maximal ones around it,
// then drops those another contains.
void RectPacker::carve(const Free& u) {
  std::vector<Free> next;
  for (const Free& f : free_) {
    if (u.x >= f.x + f.w || u.x + u.w <= f.x || u.y >= f.y + f.h || u.y + u.h <= f.y) {
      next.push_back(f);
      continue;
    }
    if (u.x > f.x) next.push_back({f.x, f.y, u.x - f.x, f.h});
    if (u.x + u.w < f.x + f.w) next.push_back({u.x + u.w, f.y, f.x + f.w - u.x - u.w, f.h});
    if (u.y > f.y) next.push_back({f.x, f.y, f.w, u.y - f.y});
    if (u.y + u.h < f.y + f.h) next.push_back({f.x, u.y + u.h, f.w, f.y + f.h - u.y - u.h});
  }
  auto inside = [](const Free& a, const Free& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  };
  free_.clear();
  for (size_t i = 0; i < next.size(); ++i) {
    bool contained = false;
    // Of two equal rectangles the earlier one stays, thanks to j < i; without that test each would
    // drop the other.
    for (size_t j = 0; j < next.size() && !contained; ++j)
      contained = j != i && inside(next[i], next[j]) && (!inside(next[j], next[i]) || j < i);
    if (!contained) free_.push_back(next[i]);
  }
}

}  // namespace assetgen
