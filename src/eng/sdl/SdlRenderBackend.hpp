#pragma once
// Draws render commands on an SDL renderer with SDL_RenderGeometry. Textures are uploaded on first
// use, again when their pixels changed since, and dropped when their texture object is gone. A
// window's backend also lets each texture read from a file drop its memory copy once uploaded
// (the renderer holds the picture); one that renders a single picture (a screenshot) leaves them,
// as the next such backend uploads again.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "eng/gfx/RenderBackend.hpp"

namespace eng::sdl {

class SdlRenderBackend : public RenderBackend {
 public:
  enum class Pixels { Keep, DropOnceUploaded };
  explicit SdlRenderBackend(SDL_Renderer* renderer, Pixels pixels = Pixels::Keep)
      : renderer_(renderer), pixels_(pixels) {}
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void begin(int width, int height, const Color& clear) override;
  void draw(const DrawCommand& command) override;
  void end() override;

 private:
  struct Uploaded {
    std::weak_ptr<Texture> owner;
    SDL_Texture* texture;
    uint64_t revision;  // of the pixels uploaded
  };
  SDL_Texture* textureFor(const std::shared_ptr<Texture>& texture);
  SDL_BlendMode sdlBlend(const BlendMode& mode);
  SDL_Renderer* renderer_;
  Pixels pixels_;
  std::unordered_map<uint64_t, Uploaded> textures_;
  std::vector<SDL_Vertex> scratch_;
  bool customBlendWarned_ = false;
  bool droppedThisFrame_ = false;
};

}  // namespace eng::sdl
