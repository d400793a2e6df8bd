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
  std::shared_ptr<const Layer> layer;
  std::shared_ptr<const Prop> prop;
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
