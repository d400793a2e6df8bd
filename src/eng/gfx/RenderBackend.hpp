#pragma once
// What the renderer hands a backend: one command per prop draw call, already in window pixels.
#include <memory>
#include <optional>
#include <vector>

#include "eng/gfx/BlendMode.hpp"
#include "eng/gfx/Color.hpp"
#include "eng/gfx/DrawSink.hpp"
#include "eng/gfx/Geometry.hpp"

namespace eng {

class Layer;
class Prop;

struct DrawCommand {
  // Whose draw it is: the scene's own, alive while the frame is drawn. The walk takes no share in
  // them, which would cost two atomic counts a draw.
  const Layer* layer = nullptr;
  const Prop* prop = nullptr;
  std::shared_ptr<Texture> texture;  // null: plain colour
  std::vector<Vertex> vertices;      // triangles, window pixels, colour already final
  BlendMode blend;
  Rect clip;  // window pixels; nothing outside is drawn
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // A frame of `width` x `height` logical pixels cleared to `clear`.
  virtual void begin(int width, int height, const Color& clear) = 0;
  virtual void draw(const DrawCommand& command) = 0;
  virtual void end() = 0;
};

}  // namespace eng
