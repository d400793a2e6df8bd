#pragma once
// Turns a frame's render commands into the calls an SDL renderer draws them with
// (SDL_RenderGeometry): commands of one picture and blend go in one call (a clip cuts its draw's
// triangles before they go), and an opaque picture laid fully opaque goes without blending. A
// command joins the last call of its picture and blend even when other calls came between, so long
// as it touches none of their pixels: every pixel still sees its draws in their order, and a
// software rasterizer pays for each change of texture or blend.
// It makes no SDL call, so a window lists its next frame here on a thread of its own while the
// renderer shows the last one; the backend (SdlRenderBackend) then uploads and draws the calls.
#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

#include "eng/gfx/RenderBackend.hpp"

namespace eng::sdl {

// Which of the blend modes the engine names a renderer draws: the fixed ones always, each custom
// one as the renderer answered when asked on its own thread.
class BlendSupport {
 public:
  // Every mode (for a renderer known to draw them all).
  static BlendSupport all();
  static BlendSupport of(SDL_Renderer* renderer);
  // The mode an engine blend draws with on an SDL renderer.
  static SDL_BlendMode sdlMode(const BlendMode& mode);
  bool supports(const BlendMode& mode) const;

 private:
  static constexpr size_t kFactors = 10;
  std::array<std::array<bool, kFactors>, kFactors> custom_{};  // [src][dst]
};

class DrawBatcher : public RenderBackend {
 public:
  explicit DrawBatcher(BlendSupport support) : support_(support) {}
  const BlendSupport& blendSupport() const { return support_; }

  void begin(int width, int height, const Color& clear) override;
  void draw(const DrawCommand& command) override;
  void end() override;

  // One call of the frame, in order.
  struct Batch {
    std::shared_ptr<Texture> texture;  // null: plain colour
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices;  // empty when its draws were cut away whole
    uint64_t revision = 0;             // of the picture, as the frame ended
  };
  size_t batchCount() const { return waiting_; }
  const Batch& batch(size_t i) const { return pending_[i].batch; }

  // The frame's first draw when it covers the whole frame with an opaque picture, unblended and
  // unclipped: a window may keep its pixels. It stands alone in the first call.
  struct Backdrop {
    std::shared_ptr<Texture> texture;
    uint64_t revision = 0;
    std::vector<Vertex> vertices;  // as the command gave them
  };
  const Backdrop* backdrop() const { return hasBackdrop_ ? &backdrop_ : nullptr; }

  // Whether this frame draws exactly what `before` drew: the same size and clear colour, and the
  // same calls, of the same pictures at the same revisions, with the same vertices. Its pixels are
  // then those already shown. `before` holds its pictures, so no other picture can be at one of
  // theirs.
  bool repeats(const DrawBatcher& before) const;

  int width() const { return frame_.w; }
  int height() const { return frame_.h; }
  // The colour the frame is cleared to, as the renderer takes it.
  SDL_Color clearColor() const { return clear_; }

 private:
  // The logical pixels a draw may touch, a pixel's margin around its triangles.
  struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  };
  // A call of the frame, with the box of each draw in it.
  struct Pending {
    Batch batch;
    std::vector<Box> boxes;
    Box bounds;
    bool alone = false;  // the backdrop's: no later draw joins it
    bool meets(const Box& box) const;
  };
  // The calls a draw looks back over for one of its own picture and blend.
  static constexpr size_t kLookBack = 8;
  // Where a draw over `box` goes: the latest call of its picture and blend (within the last
  // kLookBack) when no call after that one meets the box, else a new call.
  std::vector<SDL_Vertex>& place(const std::shared_ptr<Texture>& texture, SDL_BlendMode blend,
                                 const Box& box);

  BlendSupport support_;
  std::vector<Pending> pending_;  // the frame's calls (kept from frame to frame)
  size_t waiting_ = 0;            // how many of them this frame holds
  std::vector<SDL_Vertex> cut_;   // a draw's triangles before they are cut to its clip
  SDL_Rect frame_{};              // the frame's own rectangle, logical pixels
  SDL_Color clear_{};
  bool firstDraw_ = true;  // no draw of this frame has been seen yet
  bool customBlendWarned_ = false;
  Backdrop backdrop_;
  bool hasBackdrop_ = false;
};

}  // namespace eng::sdl
