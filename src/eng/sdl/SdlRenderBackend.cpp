#include "eng/sdl/SdlRenderBackend.hpp"

#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "eng/core/Log.hpp"
#include "eng/gfx/Texture.hpp"

namespace eng::sdl {
namespace {

// Dropped pixel copies leave large free blocks inside the heap, which glibc keeps resident until
// told otherwise; the pages go back to the system once per frame that dropped any (scene loads).
void returnFreePages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

SdlRenderBackend::~SdlRenderBackend() {
  for (auto& [id, up] : textures_)
    SDL_DestroyTexture(up.texture);
  if (backdrop_.texture) SDL_DestroyTexture(backdrop_.texture);
}

// The backdrop of the frames before: the same picture at the same revision, laid the same way at
// the same scale.
bool SdlRenderBackend::seenBackdrop(const DrawBatcher::Backdrop& drawn) const {
  const Backdrop& b = backdrop_;
  const SDL_FPoint s = scale();
  return drawn.texture->id() == b.seenId && drawn.revision == b.seenRevision &&
         s.x == b.seenScale.x && s.y == b.seenScale.y && drawn.vertices == b.seenVertices;
}

SDL_FPoint SdlRenderBackend::scale() const {
  SDL_FPoint s{};
  SDL_RenderGetScale(renderer_, &s.x, &s.y);
  return s;
}

// The kept pixels cover the frame texel for texel.
bool SdlRenderBackend::drawKeptBackdrop(const DrawBatcher::Backdrop& drawn) {
  if (!backdrop_.kept || !seenBackdrop(drawn) || drawn.texture->isReleased() ||
      SDL_GetRenderTarget(renderer_))
    return false;
  const float w = static_cast<float>(frame_.w), h = static_cast<float>(frame_.h);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex quad[6] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}},
                              {{w, h}, white, {1, 1}}, {{0, 0}, white, {0, 0}},
                              {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
  send(backdrop_.texture, SDL_BLENDMODE_NONE, quad);
  return true;
}

// A backdrop is kept only once it has stayed still a while: one that moves, fades, changes its
// pixels or its scale every frame keeps its own upload rather than be read back each frame.
bool SdlRenderBackend::stillBackdrop(const DrawBatcher::Backdrop& drawn) {
  Backdrop& b = backdrop_;
  if (seenBackdrop(drawn)) return ++b.stillFrames >= kStillFramesToKeep;
  b.seenId = drawn.texture->id();
  b.seenRevision = drawn.revision;
  b.seenScale = scale();
  b.seenVertices = drawn.vertices;
  b.stillFrames = 0;
  b.kept = false;
  return false;
}

// The backdrop was just drawn into the window as usual, first: the window holds it alone, and its
// pixels are read back into a plain texture, a band at a time so that no copy of the whole is held
// in memory. (A software rasterizer that samples a texture it has rendered into finishes its
// frame's work early, every frame it is drawn from.)
bool SdlRenderBackend::keepBackdrop(const DrawBatcher::Backdrop& drawn) {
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
  auto it = textures_.find(drawn.texture->id());
  if (it != textures_.end()) {
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
  }
  return true;
}

void SdlRenderBackend::send(SDL_Texture* texture, SDL_BlendMode blend,
                            std::span<const SDL_Vertex> vertices) {
  if (texture)
    SDL_SetTextureBlendMode(texture, blend);
  else
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                         nullptr, 0) != 0)
    log("Renderer: draw failed: ", SDL_GetError());
  ++thisFrame_.batches;
  thisFrame_.triangles += static_cast<int>(vertices.size() / 3);
}

const SdlRenderBackend::Uploaded* SdlRenderBackend::textureFor(
    const std::shared_ptr<Texture>& tex) {
  auto it = textures_.find(tex->id());
  if (it != textures_.end()) {
    Uploaded& up = it->second;
    // The block written since the upload (a glyph page that took glyphs) goes up again.
    if (auto b = tex->changedSince(up.revision)) {
      const SDL_Rect rect{b->x, b->y, b->w, b->h};
      const uint8_t* from = tex->pixels().data() + (size_t(b->y) * tex->width() + b->x) * 4;
      if (SDL_UpdateTexture(up.texture, &rect, from, tex->width() * 4) != 0)
        log("Renderer: cannot upload a ", tex->width(), "x", tex->height(),
            " texture again: ", SDL_GetError());
      up.revision = tex->revision();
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
  tex->everyPixelOpaque();  // known from now on, when its pixels are gone
  const Uploaded& up = textures_[tex->id()] = {tex, t, tex->revision()};
  dropOnceUploaded(*tex);
  return &up;
}

void SdlRenderBackend::dropOnceUploaded(Texture& tex) {
  if (pixels_ != Pixels::DropOnceUploaded || !tex.hasPixelsInMemory()) return;
  tex.dropPixels();
  droppedThisFrame_ = droppedThisFrame_ || !tex.hasPixelsInMemory();
}

void SdlRenderBackend::begin(int width, int height, const Color& clear) {
  listed_.begin(width, height, clear);
}

void SdlRenderBackend::draw(const DrawCommand& cmd) {
  listed_.draw(cmd);
}

void SdlRenderBackend::end() {
  listed_.end();
  draw(listed_);
}

void SdlRenderBackend::draw(const DrawBatcher& frame) {
  frame_ = {0, 0, frame.width(), frame.height()};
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
  const SDL_Color clear = frame.clearColor();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);

  const DrawBatcher::Backdrop* backdrop =
      pixels_ == Pixels::DropOnceUploaded ? frame.backdrop() : nullptr;
  for (size_t i = 0; i < frame.batchCount(); ++i) {
    const DrawBatcher::Batch& call = frame.batch(i);
    if (call.vertices.empty()) continue;  // its draws were cut away whole
    const bool isBackdrop = i == 0 && backdrop;
    if (isBackdrop && drawKeptBackdrop(*backdrop)) continue;
    SDL_Texture* texture = nullptr;
    if (call.texture) {
      const Uploaded* up = call.texture->isReleased() ? nullptr : textureFor(call.texture);
      if (!up) continue;
      texture = up->texture;
    }
    send(texture, call.blend, call.vertices);
    // It cannot be kept here: ask again a while later, not each frame.
    if (isBackdrop && stillBackdrop(*backdrop) && !keepBackdrop(*backdrop))
      backdrop_.stillFrames = 0;
  }

  lastFrame_ = thisFrame_;
  if (droppedThisFrame_) {
    droppedThisFrame_ = false;
    returnFreePages();
  }
}

}  // namespace eng::sdl
