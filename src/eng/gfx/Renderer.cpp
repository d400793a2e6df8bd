#include "eng/gfx/Renderer.hpp"

namespace eng {
namespace {

// Turns a prop's model-space triangles into window-space draw commands.
class PropSink : public DrawSink {
 public:
  PropSink(RenderBackend& backend, DrawCommand& proto, const Affine& toWnd)
      : backend_(backend), proto_(proto), toWnd_(toWnd) {}

  void triangles(const std::shared_ptr<Texture>& texture,
                 std::span<const Vertex> vertices) override {
    if (vertices.size() < 3) return;
    if (texture && texture->isReleased()) return;
    DrawCommand cmd;
    cmd.layer = proto_.layer;
    cmd.prop = proto_.prop;
    cmd.texture = texture;
    cmd.clip = proto_.clip;
    cmd.blend = proto_.blend;
    bool premul = texture && texture->premultiplied();
    if (premul && cmd.blend == BlendMode::normal()) cmd.blend = BlendMode::premultiplied();
    size_t n = vertices.size() - vertices.size() % 3;
    cmd.vertices.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      Vertex v = vertices[i];
      Vec2 p = toWnd_.apply(v.x, v.y);
      v.x = p.x;
      v.y = p.y;
      if (premul)
        v.color = {v.color.r * v.color.a, v.color.g * v.color.a, v.color.b * v.color.a, v.color.a};
      cmd.vertices.push_back(v);
    }
    backend_.draw(cmd);
  }

 private:
  RenderBackend& backend_;
  DrawCommand& proto_;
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

void renderLayer(const std::shared_ptr<Layer>& layer, RenderBackend& backend) {
  if (!layer || !layer->visible()) return;
  Rect layerClip = layer->clipRect();
  Color layerColor = layer->worldColor().clamped();
  Affine worldToWnd = layer->worldToWndTransform();
  for (auto& prop : layer->sortedProps()) {
    if (!prop->visible()) continue;
    DrawCommand proto;
    proto.layer = layer;
    proto.prop = prop;
    proto.blend = prop->blendMode();
    proto.clip = layerClip;
    if (auto& scissor = prop->scissorRect()) {
      auto clip = worldToWnd.applyBounds(scissor->rect.normalized()).intersected(layerClip);
      if (!clip) continue;
      proto.clip = *clip;
    }
    Color color = prop->worldColor().clamped() * layerColor;
    PropSink sink(backend, proto, worldToWnd * prop->worldTransform());
    prop->drawContent(color, sink);
  }
}

void renderFrame(const Display& display, RenderBackend& backend) {
  backend.begin(display.width(), display.height(), display.clearColor());
  for (auto& layer : display.renderList())
    renderLayer(layer, backend);
  backend.end();
}

}  // namespace eng
