#pragma once
// Draws a frame's calls (as DrawBatcher lists them) on an SDL renderer with SDL_RenderGeometry.
// As a render backend it lists each frame itself and draws it at the frame's end; a window lists
// its frames on another thread and hands them over (draw(const DrawBatcher&)).
// Textures are uploaded on first use, again when their pixels changed since, and dropped when their
// texture object is gone. A window's backend also lets each texture read from a file or painted (a
// glyph page) drop its memory copy once uploaded (the renderer holds the picture); one that renders
// a single picture (a screenshot) leaves them, as the next such backend uploads again. A window's
// backend also keeps the frame's backdrop (a first draw that covers the frame with an opaque
// picture) as the window showed it once, and copies it texel for texel while it stays still:
// sampling the scaled picture anew each frame costs a software rasterizer a fifth of its time.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "eng/gfx/RenderBackend.hpp"
#include "eng/sdl/DrawBatcher.hpp"

namespace eng::sdl {

class SdlRenderBackend : public RenderBackend {
 public:
  enum class Pixels { Keep, DropOnceUploaded };
  // The frames a window's backdrop stays as it is before it is kept.
  static constexpr int kStillFramesToKeep = 30;
  explicit SdlRenderBackend(SDL_Renderer* renderer, Pixels pixels = Pixels::Keep)
      : renderer_(renderer), pixels_(pixels), listed_(BlendSupport::of(renderer)) {}
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void begin(int width, int height, const Color& clear) override;
  void draw(const DrawCommand& command) override;
  void end() override;
  // Draws a frame listed elsewhere (for this renderer's blend modes).
  void draw(const DrawBatcher& frame);
  // The renderer's blend modes, as asked once when the backend was made.
  const BlendSupport& blendSupport() const { return listed_.blendSupport(); }

  // What the last finished frame sent to the renderer (for the desktop timings).
  struct FrameCounts {
    int batches = 0;    // SDL_RenderGeometry calls
    int triangles = 0;  // in all of them
  };
  FrameCounts lastFrame() const { return lastFrame_; }

 private:
  struct Uploaded {
    std::weak_ptr<Texture> owner;
    SDL_Texture* texture;
    uint64_t revision;  // of the pixels uploaded
  };
  const Uploaded* textureFor(const std::shared_ptr<Texture>& texture);
  // A window's backend lets the texture's memory copy go (when it can make it again).
  void dropOnceUploaded(Texture& texture);
  void send(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices);
  SDL_FPoint scale() const;  // the renderer's, logical to window pixels
  bool seenBackdrop(const DrawBatcher::Backdrop& backdrop) const;
  // The frame's backdrop drawn from the kept pixels when they hold it; false: draw it as usual.
  bool drawKeptBackdrop(const DrawBatcher::Backdrop& backdrop);
  // Keeps the backdrop, just drawn, first: the window's pixels, read back; the picture's own
  // upload goes.
  bool keepBackdrop(const DrawBatcher::Backdrop& backdrop);
  // Counts the frames a backdrop has stayed as it is; true once that is long enough.
  bool stillBackdrop(const DrawBatcher::Backdrop& backdrop);
  SDL_Renderer* renderer_;
  Pixels pixels_;
  DrawBatcher listed_;  // the frame drawn through this backend as a render backend
  std::unordered_map<uint64_t, Uploaded> textures_;
  SDL_Rect frame_{};  // the frame's own rectangle, logical pixels
  bool droppedThisFrame_ = false;
  FrameCounts thisFrame_, lastFrame_;
  struct Backdrop {
    SDL_Texture* texture = nullptr;  // a plain texture, not a render target
    int w = 0, h = 0;                // window pixels
    // The backdrop of the frames before, and how long it stayed.
    uint64_t seenId = 0, seenRevision = 0;
    SDL_FPoint seenScale{};
    std::vector<Vertex> seenVertices;
    int stillFrames = 0;
    bool kept = false;  // the texture holds the one seen
  } backdrop_;
};

}  // namespace eng::sdl
