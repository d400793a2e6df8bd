#pragma once
// Draws render commands on an SDL renderer with SDL_RenderGeometry, commands of one texture and
// blend in one call (a clip cuts its draw's triangles before they go); an opaque picture laid fully
// opaque goes without blending. A command joins the last call of its texture and blend even when
// other calls came between, so long as it touches none of their pixels: every pixel still sees its
// draws in their order, and a software rasterizer pays for each change of texture or blend.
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
#include <unordered_map>

#include "eng/gfx/RenderBackend.hpp"

namespace eng::sdl {

class SdlRenderBackend : public RenderBackend {
 public:
  enum class Pixels { Keep, DropOnceUploaded };
  // The frames a window's backdrop stays as it is before it is kept.
  static constexpr int kStillFramesToKeep = 30;
  explicit SdlRenderBackend(SDL_Renderer* renderer, Pixels pixels = Pixels::Keep)
      : renderer_(renderer), pixels_(pixels) {}
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void begin(int width, int height, const Color& clear) override;
  void draw(const DrawCommand& command) override;
  void end() override;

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
    bool opaque;        // every pixel uploaded has alpha 255
  };
  // What draws share to go out as one SDL_RenderGeometry call.
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    bool operator==(const Batch&) const = default;
  };
  // The logical pixels a draw may touch, a pixel's margin around its triangles.
  struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  };
  // A call of the frame waiting to go out, with the box of each draw in it.
  struct Pending {
    Batch batch;
    std::vector<SDL_Vertex> vertices;
    std::vector<Box> boxes;
    Box bounds;
    bool meets(const Box& box) const;
  };
  // The calls a draw looks back over for one of its own texture and blend.
  static constexpr size_t kLookBack = 8;
  const Uploaded* textureFor(const std::shared_ptr<Texture>& texture);
  // A window's backend lets the texture's memory copy go (when it can make it again).
  void dropOnceUploaded(Texture& texture);
  SDL_BlendMode sdlBlend(const BlendMode& mode);
  // The renderer draws with the mode (the fixed ones always; custom ones asked once each).
  bool supports(SDL_BlendMode mode);
  // Sends the waiting calls, in order.
  void flush();
  SDL_FPoint scale() const;  // the renderer's, logical to window pixels
  bool seenBackdrop(const DrawCommand& command) const;
  // The frame's first draw, from the kept backdrop when it holds this draw; false: draw it as
  // usual.
  bool drawKeptBackdrop(const DrawCommand& command);
  // Keeps a first draw that covers the frame with an opaque picture, just drawn, as the backdrop:
  // the window's pixels, read back; the picture's own upload goes.
  bool keepBackdrop(const DrawCommand& command);
  // Counts the frames a would-be backdrop has stayed as it is; true once that is long enough.
  bool stillBackdrop(const DrawCommand& command);
  void queueBackdropCopy();
  // Where a draw of `batch` over `box` goes: the latest waiting call of its batch (within the last
  // kLookBack) when no call after that one meets the box, else a new call.
  std::vector<SDL_Vertex>& place(const Batch& batch, const Box& box);
  SDL_Renderer* renderer_;
  Pixels pixels_;
  std::unordered_map<uint64_t, Uploaded> textures_;
  std::vector<Pending> pending_;  // the frame's waiting calls (kept from frame to frame)
  size_t waiting_ = 0;            // how many of them this frame holds
  std::vector<SDL_Vertex> cut_;   // a draw's triangles before they are cut to its clip
  SDL_Rect frame_{};              // the frame's own rectangle, logical pixels
  std::unordered_map<int, bool> customSupport_;
  bool customBlendWarned_ = false;
  bool droppedThisFrame_ = false;
  bool firstDraw_ = true;  // no draw of this frame has been seen yet
  FrameCounts thisFrame_, lastFrame_;
  struct Backdrop {
    SDL_Texture* texture = nullptr;  // a plain texture, not a render target
    int w = 0, h = 0;                // window pixels
    // The would-be backdrop of the frames before, and how long it stayed.
    uint64_t seenId = 0, seenRevision = 0;
    SDL_FPoint seenScale{};
    std::vector<Vertex> seenVertices;
    int stillFrames = 0;
    bool kept = false;  // the texture holds the one seen
  } backdrop_;
};

}  // namespace eng::sdl
