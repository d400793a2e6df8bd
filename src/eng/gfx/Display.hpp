#pragma once
// What is on screen: the render list (layers drawn first to last, duplicates allowed, held
// strongly), the clear colour and the logical window size. One per run; tests reset it.
#include <memory>
#include <vector>

#include "eng/gfx/Color.hpp"
#include "eng/gfx/Layer.hpp"

namespace eng {

class Display {
 public:
  static Display& get();
  static Display& reset();

  void setRenderList(std::vector<std::shared_ptr<Layer>> layers) { layers_ = std::move(layers); }
  const std::vector<std::shared_ptr<Layer>>& renderList() const { return layers_; }
  void setClearColor(const Color& c) { clear_ = c; }
  const Color& clearColor() const { return clear_; }
  // Logical window size in pixels (what layers and input use).
  void setSize(int w, int h) { width_ = w, height_ = h; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::vector<std::shared_ptr<Layer>> layers_;
  Color clear_{0, 0, 0, 1};
  int width_ = 768;
  int height_ = 1024;
};

}  // namespace eng
