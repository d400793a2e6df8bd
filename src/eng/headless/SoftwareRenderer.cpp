#include "eng/headless/SoftwareRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "eng/core/Log.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/sdl/SdlRenderBackend.hpp"

namespace eng::headless {
namespace {

bool writeSurface(SDL_Surface* surface, const std::string& path) {
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    log("SoftwareRenderer: cannot write ", path, ": ", IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace

struct SoftwareRenderer::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<sdl::SdlRenderBackend> backend;
  ~Impl() {
    backend.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

SoftwareRenderer::SoftwareRenderer(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!impl_->surface) {
    log("SoftwareRenderer: cannot make a ", width, "x", height, " picture: ", SDL_GetError());
    return;
  }
  impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) {
    log("SoftwareRenderer: ", SDL_GetError());
    return;
  }
  impl_->backend = std::make_unique<sdl::SdlRenderBackend>(impl_->renderer);
}

SoftwareRenderer::~SoftwareRenderer() = default;

bool SoftwareRenderer::ok() const {
  return impl_->backend != nullptr;
}

void SoftwareRenderer::render(const Display& display) {
  if (!ok()) return;
  renderFrame(display, *impl_->backend);
  SDL_RenderFlush(impl_->renderer);
}

uint32_t SoftwareRenderer::pixel(int x, int y) const {
  SDL_Surface* s = impl_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return rgba(p[0], p[1], p[2], p[3]);
}

bool SoftwareRenderer::savePng(const std::string& path) const {
  return impl_->surface && writeSurface(impl_->surface, path);
}

bool renderToPng(const Display& display, const std::string& path) {
  SoftwareRenderer r(display.width(), display.height());
  if (!r.ok()) return false;
  r.render(display);
  return r.savePng(path);
}

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    log("SoftwareRenderer: pixel data does not match ", width, "x", height, " for ", path);
    return false;
  }
  // The surface only borrows the bytes: nothing is copied and nothing is written to them.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    log("SoftwareRenderer: cannot make a ", width, "x", height, " picture: ", SDL_GetError());
    return false;
  }
  bool written = writeSurface(s, path);
  SDL_FreeSurface(s);
  return written;
}

}  // namespace eng::headless
