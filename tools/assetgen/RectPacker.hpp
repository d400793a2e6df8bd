#pragma once
// Places rectangles in a strip of fixed width, each as low as it goes (the lowest bottom edge, then
// the leftmost), keeping every maximal free rectangle: a small frame fills the room beside a tall
// one instead of opening a row of its own, so the strip ends as low as the frames allow.
#include <optional>
#include <vector>

namespace assetgen {

struct PackedRect {
  int x, y;
};

class RectPacker {
 public:
  RectPacker(int width, int height);
  // Where a w x h rectangle goes, taken from the free space; none when it fits nowhere.
  std::optional<PackedRect> place(int w, int h);

 private:
  struct Free {
    int x, y, w, h;
  };
  void carve(const Free& used);
  std::vector<Free> free_;
};

}  // namespace assetgen
