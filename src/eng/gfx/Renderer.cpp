#include "eng/gfx/Renderer.hpp"

namespace eng {
namespace {

// Turns a prop's model-space triangles into window-space draw commands. The command is the
// layer's one, reused from draw to draw (its layer, prop and clip already set), so a frame does not
// allocate a vertex list per draw.
class PropSink : public DrawSink {
 public:
  PropSink(RenderBackend& backend, DrawCommand& cmd, const Affine& toWnd)
      : backend_(backend), cmd_(cmd), blend_(cmd.blend), toWnd_(toWnd) {}

  void triangles(const std::shared_ptr<Texture>& texture,
                 std::span<const Vertex> vertices) override {
    if (vertices.size() < 3) return;
    if (texture && texture->isReleased()) return;
    DrawCommand& cmd = cmd_;
    cmd.texture = texture;
    bool premul = texture && texture->premultiplied();
    cmd.blend = premul && blend_ == BlendMode::normal() ? BlendMode::premultiplied() : blend_;
    size_t n = vertices.size() - vertices.size() % 3;
    cmd.vertices.resize(n);
    for (size_t i = 0; i < n; ++i) {
      Vertex& v = cmd.vertices[i];
      v = vertices[i];
      Vec2 p = toWnd_.apply(v.x, v.y);
      v.x = p.x;
      v.y = p.y;
      if (premul)
        v.color = {v.color.r * v.color.a, v.color.g * v.color.a, v.color.b * v.color.a, v.color.a};
    }
    backend_.draw(cmd);
  }

 private:
  RenderBackend& backend_;
  DrawCommand& cmd_;
  BlendMode blend_;
  Affine toWnd_;
};

bool readsTargetAlpha(BlendFactor f) {
  return f == BlendFactor::DstAlpha || f == BlendFactor::OneMinusDstAlpha;
}

}  // namespace

bool frameReadsTargetAlpha(const Display& display) {
  for (auto& layer : display.renderList()) {
    if (!layer || !layer->visible()) continue;
    if (layer->anyProp([](const Prop& prop) {
          const BlendMode blend = prop.blendMode();
          return prop.visible() && (readsTargetAlpha(blend.src) || readsTargetAlpha(blend.dst));
        }))
      return true;
  }
  return false;
}

namespace {

// A prop's world transform and colour, as Prop works them out. Props linked to one parent (a
// board's pieces) come in a row: the parent's own are worked out once for the row rather than
// once per prop, each a walk up its chain.
class WorldOfProps {
 public:
  struct World {
    Affine transform;
    Color color;
  };
  World of(const Prop& prop) {
    auto parent = prop.parent();
    if (!parent) return {prop.localTransform(), prop.color()};
    if (parent != parent_) {
      parent_ = std::move(parent);
      parentWorld_ = {parent_->worldTransform(), parent_->worldColor()};
    }
    return {parentWorld_.transform * prop.localTransform(), parentWorld_.color * prop.color()};
  }

 private:
  std::shared_ptr<Prop> parent_;
  World parentWorld_;
};

// `cmd` is reused from layer to layer, so that a frame allocates its vertex list once.
void renderLayer(const std::shared_ptr<Layer>& layer, RenderBackend& backend, DrawCommand& cmd) {
  if (!layer || !layer->visible()) return;
  Rect layerClip = layer->clipRect();
  Color layerColor = layer->worldColor().clamped();
  Affine worldToWnd = layer->worldToWndTransform();
  cmd.layer = layer;
  WorldOfProps world;
  layer->forEachInDrawOrder([&](const std::shared_ptr<Prop>& prop) {
    if (!prop->visible()) return;
    cmd.prop = prop;
    cmd.blend = prop->blendMode();
    cmd.clip = layerClip;
    if (auto& scissor = prop->scissorRect()) {
      auto clip = worldToWnd.applyBounds(scissor->rect.normalized()).intersected(layerClip);
      if (!clip) return;
      cmd.clip = *clip;
    }
    const auto [toWorld, worldColor] = world.of(*prop);
    Color color = worldColor.clamped() * layerColor;
    PropSink sink(backend, cmd, worldToWnd * toWorld);
    prop->drawContent(color, sink);
  });
}

}  // namespace

void renderFrame(const Display& display, RenderBackend& backend) {
  backend.begin(display.width(), display.height(), display.clearColor());
  DrawCommand cmd;
  for (auto& layer : display.renderList())
    renderLayer(layer, backend, cmd);
  backend.end();
}

}  // namespace eng
