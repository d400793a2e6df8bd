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
    if (cmd.texture != texture) cmd.texture = texture;  // a run of one picture counts no shares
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
bool readsTargetAlpha(const BlendMode& blend) {
  return readsTargetAlpha(blend.src) || readsTargetAlpha(blend.dst);
}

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

// `cmd` is reused from layer to layer, so that a frame allocates its vertex list once. True when a
// visible prop blends by the target's alpha (drawn or cut away whole by its scissor).
bool renderLayer(const std::shared_ptr<Layer>& layer, RenderBackend& backend, DrawCommand& cmd) {
  if (!layer || !layer->visible()) return false;
  bool readsAlpha = false;
  Rect layerClip = layer->clipRect();
  Color layerColor = layer->worldColor().clamped();
  Affine worldToWnd = layer->worldToWndTransform();
  cmd.layer = layer.get();
  WorldOfProps world;
  layer->forEachInDrawOrder([&](const std::shared_ptr<Prop>& prop) {
    if (!prop->visible()) return;
    cmd.prop = prop.get();
    cmd.blend = prop->blendMode();
    readsAlpha = readsAlpha || readsTargetAlpha(cmd.blend);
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
  return readsAlpha;
}

}  // namespace

bool renderFrame(const Display& display, RenderBackend& backend) {
  backend.begin(display.width(), display.height(), display.clearColor());
  DrawCommand cmd;
  bool readsAlpha = false;
  for (auto& layer : display.renderList())
    readsAlpha = renderLayer(layer, backend, cmd) || readsAlpha;
  backend.end();
  return readsAlpha;
}

}  // namespace eng
