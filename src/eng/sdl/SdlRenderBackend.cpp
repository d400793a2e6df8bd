#include "eng/sdl/SdlRenderBackend.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// Dropped pixel copies leave large free blocks inside the heap, which glibc keeps resident until
// told otherwise; the pages go back to the system once per frame that dropped any (scene loads).
void returnFreePages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

bool everyPixelOpaque(const std::vector<uint8_t>& rgba) {
  for (size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] != 255) return false;
  return true;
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
// it can replace what lies below without blending, with the same result.
bool replacesBelow(const BlendMode& blend, bool opaqueTexture, const VertexSpan& span) {
  return opaqueTexture && span.opaque &&
         (blend == BlendMode::normal() || blend == BlendMode::premultiplied());
}

}  // namespace

SdlRenderBackend::~SdlRenderBackend() {
  for (auto& [id, up] : textures_)
    SDL_DestroyTexture(up.texture);
  if (backdrop_.texture) SDL_DestroyTexture(backdrop_.texture);
}

// The would-be backdrop of the frames before: the same picture at the same revision, laid the
// same way at the same scale.
bool SdlRenderBackend::seenBackdrop(const DrawCommand& cmd) const {
  const Backdrop& b = backdrop_;
  const SDL_FPoint s = scale();
  return cmd.texture && cmd.texture->id() == b.seenId &&
         cmd.texture->revision() == b.seenRevision && s.x == b.seenScale.x &&
         s.y == b.seenScale.y && cmd.vertices == b.seenVertices;
}

SDL_FPoint SdlRenderBackend::scale() const {
  SDL_FPoint s{};
  SDL_RenderGetScale(renderer_, &s.x, &s.y);
  return s;
}

bool SdlRenderBackend::drawKeptBackdrop(const DrawCommand& cmd) {
  if (!backdrop_.kept || !seenBackdrop(cmd) || cmd.texture->isReleased() ||
      SDL_GetRenderTarget(renderer_))
    return false;
  queueBackdropCopy();
  return true;
}

// The kept pixels cover the frame texel for texel.
void SdlRenderBackend::queueBackdropCopy() {
  const float w = static_cast<float>(frame_.w), h = static_cast<float>(frame_.h);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex quad[6] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}},
                              {{w, h}, white, {1, 1}}, {{0, 0}, white, {0, 0}},
                              {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
  std::vector<SDL_Vertex>& into = place({backdrop_.texture, SDL_BLENDMODE_NONE}, {0, 0, w, h});
  into.insert(into.end(), std::begin(quad), std::end(quad));
}

// A backdrop is kept only once it has stayed still a while: one that moves, fades, changes its
// pixels or its scale every frame keeps its own upload rather than be read back each frame.
bool SdlRenderBackend::stillBackdrop(const DrawCommand& cmd) {
  Backdrop& b = backdrop_;
  if (seenBackdrop(cmd)) return ++b.stillFrames >= kStillFramesToKeep;
  b.seenId = cmd.texture->id();
  b.seenRevision = cmd.texture->revision();
  b.seenScale = scale();
  b.seenVertices = cmd.vertices;
  b.stillFrames = 0;
  b.kept = false;
  return false;
}

// The backdrop was just drawn into the window as usual, first: the window holds it alone, and its
// pixels are read back into a plain texture, a band at a time so that no copy of the whole is held
// in memory. (A software rasterizer that samples a texture it has rendered into finishes its
// frame's work early, every frame it is drawn from.)
bool SdlRenderBackend::keepBackdrop(const DrawCommand& cmd) {
  const auto [sx, sy] = scale();
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  const int w = static_cast<int>(std::lround(frame_.w * sx)),
            h = static_cast<int>(std::lround(frame_.h * sy));
  // Only a frame that fills its viewport in whole window pixels is copied texel for texel.
  if (viewport.w != frame_.w || viewport.h != frame_.h || std::abs(frame_.w * sx - w) > 1e-3 ||
      std::abs(frame_.h * sy - h) > 1e-3 || SDL_GetRenderTarget(renderer_))
    return false;
  Backdrop& b = backdrop_;
  b.kept = false;
  if (!b.texture || b.w != w || b.h != h) {
    if (b.texture) SDL_DestroyTexture(b.texture);
    b.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!b.texture) return false;
    b.w = w;
    b.h = h;
    SDL_SetTextureScaleMode(b.texture, SDL_ScaleModeNearest);
  }
  flush();
  constexpr int kBandRows = 64;
  std::vector<uint8_t> band(size_t(w) * kBandRows * 4);
  for (int y = 0; y < h; y += kBandRows) {
    const SDL_Rect rows{0, y, w, std::min(kBandRows, h - y)};
    if (SDL_RenderReadPixels(renderer_, &rows, SDL_PIXELFORMAT_RGBA32, band.data(), w * 4) != 0 ||
        SDL_UpdateTexture(b.texture, &rows, band.data(), w * 4) != 0)
      return false;
  }
  b.kept = true;
  // The kept pixels stand in for the picture: its upload goes (it comes back should it move).
  auto it = textures_.find(cmd.texture->id());
  if (it != textures_.end()) {
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
  }
  return true;
}

SDL_BlendMode SdlRenderBackend::sdlBlend(const BlendMode& mode) {
  if (mode == BlendMode::normal()) return SDL_BLENDMODE_BLEND;
  // The factors apply to alpha as to colour (one blend function for every channel), so a pass
  // can lower the target's alpha for a later one that reads it (the tutorial's spotlights).
  return SDL_ComposeCustomBlendMode(factor(mode.src), factor(mode.dst), SDL_BLENDOPERATION_ADD,
                                    factor(mode.src), factor(mode.dst), SDL_BLENDOPERATION_ADD);
}

bool SdlRenderBackend::supports(SDL_BlendMode mode) {
  if (mode == SDL_BLENDMODE_NONE || mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD ||
      mode == SDL_BLENDMODE_MOD || mode == SDL_BLENDMODE_MUL)
    return true;
  auto [it, fresh] = customSupport_.try_emplace(mode, false);
  if (fresh) it->second = SDL_SetRenderDrawBlendMode(renderer_, mode) == 0;
  return it->second;
}

void SdlRenderBackend::flush() {
  for (size_t i = 0; i < waiting_; ++i) {
    Pending& call = pending_[i];
    if (call.vertices.empty()) continue;  // its draws were cut away whole
    if (call.batch.texture)
      SDL_SetTextureBlendMode(call.batch.texture, call.batch.blend);
    else
      SDL_SetRenderDrawBlendMode(renderer_, call.batch.blend);
    if (SDL_RenderGeometry(renderer_, call.batch.texture, call.vertices.data(),
                           static_cast<int>(call.vertices.size()), nullptr, 0) != 0)
      log("Renderer: draw failed: ", SDL_GetError());
    ++thisFrame_.batches;
    thisFrame_.triangles += static_cast<int>(call.vertices.size() / 3);
  }
  waiting_ = 0;
}

bool SdlRenderBackend::Pending::meets(const Box& box) const {
  return bounds.meets(box) &&
         std::any_of(boxes.begin(), boxes.end(), [&box](const Box& b) { return b.meets(box); });
}

std::vector<SDL_Vertex>& SdlRenderBackend::place(const Batch& batch, const Box& box) {
  // The latest call of the batch within reach, then whether any call after it meets the box (a
  // picture the frame has not drawn yet looks over none of them).
  size_t at = waiting_;
  for (size_t i = waiting_; i > 0 && waiting_ - i < kLookBack; --i) {
    if (pending_[i - 1].batch == batch) {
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
    fresh.batch = batch;
    fresh.vertices.clear();
    fresh.boxes.clear();
    fresh.bounds = box;
  }
  Pending& call = pending_[at];
  call.boxes.push_back(box);
  call.bounds = {std::min(call.bounds.x0, box.x0), std::min(call.bounds.y0, box.y0),
                 std::max(call.bounds.x1, box.x1), std::max(call.bounds.y1, box.y1)};
  return call.vertices;
}

const SdlRenderBackend::Uploaded* SdlRenderBackend::textureFor(
    const std::shared_ptr<Texture>& tex) {
  auto it = textures_.find(tex->id());
  if (it != textures_.end()) {
    Uploaded& up = it->second;
    // The block written since the upload (a glyph page that took glyphs) goes up again, after
    // the draws waiting to go out (they may use the page).
    if (auto b = tex->changedSince(up.revision)) {
      flush();
      const SDL_Rect rect{b->x, b->y, b->w, b->h};
      const uint8_t* from = tex->pixels().data() + (size_t(b->y) * tex->width() + b->x) * 4;
      if (SDL_UpdateTexture(up.texture, &rect, from, tex->width() * 4) != 0)
        log("Renderer: cannot upload a ", tex->width(), "x", tex->height(),
            " texture again: ", SDL_GetError());
      up.revision = tex->revision();
      up.opaque = false;  // a page being written is not looked over again
      dropOnceUploaded(*tex);
    }
    return &up;
  }
  const std::vector<uint8_t>& pixels = tex->pixels();
  if (tex->isReleased()) return nullptr;  // its file no longer reads
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     tex->width(), tex->height());
  if (!t) {
    log("Renderer: cannot make a ", tex->width(), "x", tex->height(), " texture: ", SDL_GetError());
    return nullptr;
  }
  if (SDL_UpdateTexture(t, nullptr, pixels.data(), tex->width() * 4) != 0) {
    log("Renderer: cannot upload a ", tex->width(), "x", tex->height(),
        " texture: ", SDL_GetError());
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureScaleMode(
      t, tex->filter() == Texture::Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const Uploaded& up = textures_[tex->id()] = {tex, t, tex->revision(), everyPixelOpaque(pixels)};
  dropOnceUploaded(*tex);
  return &up;
}

void SdlRenderBackend::dropOnceUploaded(Texture& tex) {
  if (pixels_ != Pixels::DropOnceUploaded || !tex.hasPixelsInMemory()) return;
  tex.dropPixels();
  droppedThisFrame_ = droppedThisFrame_ || !tex.hasPixelsInMemory();
}

void SdlRenderBackend::begin(int width, int height, const Color& clear) {
  frame_ = {0, 0, width, height};
  firstDraw_ = true;
  thisFrame_ = {};
  // Uploads of textures that no longer exist are dropped.
  for (auto it = textures_.begin(); it != textures_.end();) {
    auto owner = it->second.owner.lock();
    if (!owner || owner->isReleased()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, byte(clear.r), byte(clear.g), byte(clear.b), byte(clear.a));
  SDL_RenderClear(renderer_);
}

void SdlRenderBackend::draw(const DrawCommand& cmd) {
  if (cmd.vertices.empty()) return;
  const bool first = std::exchange(firstDraw_, false);
  if (first && pixels_ == Pixels::DropOnceUploaded && drawKeptBackdrop(cmd)) return;
  const Uploaded* up = nullptr;
  if (cmd.texture) {
    if (cmd.texture->isReleased()) return;
    up = textureFor(cmd.texture);
    if (!up) return;
  }
  SDL_Texture* tex = up ? up->texture : nullptr;
  int x0 = std::max(static_cast<int>(std::floor(cmd.clip.xMin)), 0),
      y0 = std::max(static_cast<int>(std::floor(cmd.clip.yMin)), 0);
  int x1 = std::min(static_cast<int>(std::ceil(cmd.clip.xMax)), frame_.w),
      y1 = std::min(static_cast<int>(std::ceil(cmd.clip.yMax)), frame_.h);
  if (x1 <= x0 || y1 <= y0) return;
  const VertexSpan span = spanOf(cmd.vertices);
  const bool cutsNothing = span.xMin >= x0 && span.xMax <= x1 && span.yMin >= y0 && span.yMax <= y1;
  const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};

  // The background fills the window every frame: unblended, it costs the rasterizer far less.
  SDL_BlendMode blend =
      replacesBelow(cmd.blend, up && up->opaque, span) ? SDL_BLENDMODE_NONE : sdlBlend(cmd.blend);
  float opacity = 1;
  if (!supports(blend)) {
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
  std::vector<SDL_Vertex>& call = place({tex, blend}, box);
  std::vector<SDL_Vertex>& into = cutsNothing ? call : cut_;
  if (!cutsNothing) cut_.clear();
  for (const Vertex& v : cmd.vertices)
    into.push_back(sdlVertex(v, opacity));
  if (!cutsNothing) clipTriangles(cut_, clip, call);

  const bool coversFrame =
      span.xMin <= 0 && span.yMin <= 0 && span.xMax >= frame_.w && span.yMax >= frame_.h;
  if (first && pixels_ == Pixels::DropOnceUploaded && blend == SDL_BLENDMODE_NONE && coversFrame &&
      SDL_RectEquals(&clip, &frame_) && stillBackdrop(cmd) && !keepBackdrop(cmd))
    backdrop_.stillFrames = 0;  // it cannot be kept here: ask again a while later, not each frame
}

void SdlRenderBackend::end() {
  flush();
  lastFrame_ = thisFrame_;
  if (droppedThisFrame_) {
    droppedThisFrame_ = false;
    returnFreePages();
  }
}

}  // namespace eng::sdl
