#include "eng/sdl/DrawBatcher.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "eng/core/Log.hpp"
#include "eng/gfx/Texture.hpp"
#include "eng/sdl/TriangleClip.hpp"

namespace eng::sdl {
namespace {

SDL_BlendFactor factor(BlendFactor f) {
  switch (f) {
    case BlendFactor::Zero:
      return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One:
      return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SrcColor:
      return SDL_BLENDFACTOR_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha:
      return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstColor:
      return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::OneMinusDstColor:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    case BlendFactor::DstAlpha:
      return SDL_BLENDFACTOR_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
  }
  return SDL_BLENDFACTOR_ONE;
}

// Rounds half up, as lround does for these non-negative values, without its library call: four
// per vertex add up in a frame.
Uint8 byte(double v) {
  return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
}
// SDL_RenderGeometry draws nothing at all when any coordinate lies outside [0, 1].
float uv(double v) {
  return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

// A vertex as SDL takes it, its alpha scaled by `opacity`.
SDL_Vertex sdlVertex(const Vertex& v, float opacity) {
  return {{static_cast<float>(v.x), static_cast<float>(v.y)},
          {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a * opacity)},
          {uv(v.u), uv(v.v)}};
}

// What one pass over a draw's vertices tells: their box (window pixels) and whether every one is
// fully opaque.
struct VertexSpan {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool opaque = true;
};
VertexSpan spanOf(const std::vector<Vertex>& vertices) {
  VertexSpan s{vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y};
  for (const Vertex& v : vertices) {
    s.xMin = std::min(s.xMin, v.x);
    s.xMax = std::max(s.xMax, v.x);
    s.yMin = std::min(s.yMin, v.y);
    s.yMax = std::max(s.yMax, v.y);
    s.opaque = s.opaque && v.color.a >= 1;
  }
  return s;
}

// A fully opaque draw of an opaque picture, in a mode that then leaves the picture's own pixels:
// it can replace what lies below without blending, with the same result. A picture not read yet
// is read where it is uploaded, one at a time, not here: until then it blends, to the same pixels.
bool replacesBelow(const BlendMode& blend, const Texture* texture, const VertexSpan& span) {
  return texture && span.opaque &&
         (blend == BlendMode::normal() || blend == BlendMode::premultiplied()) &&
         texture->knownOpaque();
}

}  // namespace

BlendSupport BlendSupport::all() {
  BlendSupport s;
  for (auto& row : s.custom_)
    row.fill(true);
  return s;
}

BlendSupport BlendSupport::of(SDL_Renderer* renderer) {
  BlendSupport s;
  for (size_t src = 0; src < kFactors; ++src)
    for (size_t dst = 0; dst < kFactors; ++dst)
      s.custom_[src][dst] =
          SDL_SetRenderDrawBlendMode(renderer, sdlMode({static_cast<BlendFactor>(src),
                                                        static_cast<BlendFactor>(dst)})) == 0;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  return s;
}

SDL_BlendMode BlendSupport::sdlMode(const BlendMode& mode) {
  if (mode == BlendMode::normal()) return SDL_BLENDMODE_BLEND;
  // The factors apply to alpha as to colour (one blend function for every channel), so a pass
  // can lower the target's alpha for a later one that reads it (the tutorial's spotlights).
  return SDL_ComposeCustomBlendMode(factor(mode.src), factor(mode.dst), SDL_BLENDOPERATION_ADD,
                                    factor(mode.src), factor(mode.dst), SDL_BLENDOPERATION_ADD);
}

bool BlendSupport::supports(const BlendMode& mode) const {
  return mode == BlendMode::normal() ||
         custom_[static_cast<size_t>(mode.src)][static_cast<size_t>(mode.dst)];
}

bool DrawBatcher::Pending::meets(const Box& box) const {
  return bounds.meets(box) &&
         std::any_of(boxes.begin(), boxes.end(), [&box](const Box& b) { return b.meets(box); });
}

std::vector<SDL_Vertex>& DrawBatcher::place(const std::shared_ptr<Texture>& texture,
                                            SDL_BlendMode blend, const Box& box) {
  // The latest call of the batch within reach, then whether any call after it meets the box (a
  // picture the frame has not drawn yet looks over none of them).
  size_t at = waiting_;
  for (size_t i = waiting_; i > 0 && waiting_ - i < kLookBack; --i) {
    const Pending& call = pending_[i - 1];
    if (call.batch.texture == texture && call.batch.blend == blend && !call.alone) {
      at = i - 1;
      break;
    }
  }
  if (at < waiting_) {
    const auto first = pending_.begin() + static_cast<std::ptrdiff_t>(at + 1),
               last = pending_.begin() + static_cast<std::ptrdiff_t>(waiting_);
    if (std::any_of(first, last, [&box](const Pending& call) { return call.meets(box); }))
      at = waiting_;
  }
  if (at == waiting_) {
    if (pending_.size() == waiting_) pending_.emplace_back();
    Pending& fresh = pending_[waiting_++];
    fresh.batch.texture = texture;
    fresh.batch.blend = blend;
    fresh.batch.vertices.clear();
    fresh.boxes.clear();
    fresh.bounds = box;
    fresh.alone = false;
  }
  Pending& call = pending_[at];
  call.boxes.push_back(box);
  call.bounds = {std::min(call.bounds.x0, box.x0), std::min(call.bounds.y0, box.y0),
                 std::max(call.bounds.x1, box.x1), std::max(call.bounds.y1, box.y1)};
  return call.batch.vertices;
}

void DrawBatcher::begin(int width, int height, const Color& clear) {
  frame_ = {0, 0, width, height};
  clear_ = {byte(clear.r), byte(clear.g), byte(clear.b), byte(clear.a)};
  firstDraw_ = true;
  hasBackdrop_ = false;
  backdrop_.texture.reset();
  // The calls of the frame before let go of their pictures (their rooms stay for this frame).
  for (size_t i = 0; i < waiting_; ++i)
    pending_[i].batch.texture.reset();
  waiting_ = 0;
}

void DrawBatcher::draw(const DrawCommand& cmd) {
  if (cmd.vertices.empty()) return;
  const bool first = std::exchange(firstDraw_, false);
  if (cmd.texture && cmd.texture->isReleased()) return;
  int x0 = std::max(static_cast<int>(std::floor(cmd.clip.xMin)), 0),
      y0 = std::max(static_cast<int>(std::floor(cmd.clip.yMin)), 0);
  int x1 = std::min(static_cast<int>(std::ceil(cmd.clip.xMax)), frame_.w),
      y1 = std::min(static_cast<int>(std::ceil(cmd.clip.yMax)), frame_.h);
  if (x1 <= x0 || y1 <= y0) return;
  const VertexSpan span = spanOf(cmd.vertices);
  const bool cutsNothing = span.xMin >= x0 && span.xMax <= x1 && span.yMin >= y0 && span.yMax <= y1;
  const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};

  // The background fills the window every frame: unblended, it costs the rasterizer far less.
  const bool replaces = replacesBelow(cmd.blend, cmd.texture.get(), span);
  SDL_BlendMode blend = replaces ? SDL_BLENDMODE_NONE : BlendSupport::sdlMode(cmd.blend);
  float opacity = 1;
  if (!replaces && !support_.supports(cmd.blend)) {
    // Software renderers know only the fixed modes: take the nearest one. A pass that only lowers
    // the target's alpha for a later pass (zero source, colour kept) has none and is left out; a
    // pass weighted by the target's alpha cannot read it, so it is laid at half opacity, which
    // dims what lies below and keeps it visible rather than covering it.
    if (cmd.blend.src == BlendFactor::Zero && cmd.blend.dst == BlendFactor::OneMinusSrcColor)
      return;
    if (cmd.blend.dst == BlendFactor::OneMinusDstAlpha || cmd.blend.dst == BlendFactor::DstAlpha)
      opacity = 0.5f;
    blend = SDL_BLENDMODE_BLEND;
    if (cmd.blend.dst == BlendFactor::One) blend = SDL_BLENDMODE_ADD;
    if (cmd.blend.src == BlendFactor::DstColor && cmd.blend.dst == BlendFactor::Zero)
      blend = SDL_BLENDMODE_MOD;
    if (!customBlendWarned_) {
      log("Renderer: custom blend modes are not supported here; using the nearest fixed mode");
      customBlendWarned_ = true;
    }
  }

  // Cut by its clip or the frame's edge, the draw is cut here and still joins its neighbours.
  const Box box{std::max<double>(span.xMin, x0) - 1, std::max<double>(span.yMin, y0) - 1,
                std::min<double>(span.xMax, x1) + 1, std::min<double>(span.yMax, y1) + 1};
  std::vector<SDL_Vertex>& call = place(cmd.texture, blend, box);
  std::vector<SDL_Vertex>& into = cutsNothing ? call : cut_;
  if (!cutsNothing) cut_.clear();
  for (const Vertex& v : cmd.vertices)
    into.push_back(sdlVertex(v, opacity));
  if (!cutsNothing) clipTriangles(cut_, clip, call);

  const bool coversFrame =
      span.xMin <= 0 && span.yMin <= 0 && span.xMax >= frame_.w && span.yMax >= frame_.h;
  if (first && replaces && coversFrame && SDL_RectEquals(&clip, &frame_)) {
    pending_[waiting_ - 1].alone = true;
    hasBackdrop_ = true;
    backdrop_.texture = cmd.texture;
    backdrop_.revision = cmd.texture->revision();
    backdrop_.vertices = cmd.vertices;
  }
}

void DrawBatcher::end() {
  // A picture written while the frame was listed (a glyph drawn for the first time) goes up as it
  // stands now.
  for (size_t i = 0; i < waiting_; ++i) {
    Batch& batch = pending_[i].batch;
    batch.revision = batch.texture ? batch.texture->revision() : 0;
  }
}

bool DrawBatcher::repeats(const DrawBatcher& before) const {
  if (!SDL_RectEquals(&frame_, &before.frame_) ||
      std::memcmp(&clear_, &before.clear_, sizeof clear_) != 0 || waiting_ != before.waiting_ ||
      hasBackdrop_ != before.hasBackdrop_)
    return false;
  for (size_t i = 0; i < waiting_; ++i) {
    const Batch &now = pending_[i].batch, &then = before.pending_[i].batch;
    if (now.texture != then.texture || now.revision != then.revision || now.blend != then.blend ||
        now.vertices.size() != then.vertices.size() ||
        std::memcmp(now.vertices.data(), then.vertices.data(),
                    now.vertices.size() * sizeof(SDL_Vertex)) != 0)
      return false;
  }
  return true;
}

}  // namespace eng::sdl
