/*
 * Runs renderFrame over an in-memory raster target and reads the result back as single pixels or a
 * PNG file. The target exists only for a positive size, and ok() guards each use of it, so a
 * refused size gives zero pixels and failed saves.
 */
#include "eng/headless/SoftwareRenderer.hpp"

#include <png.h>

#include <optional>

#include "eng/core/Log.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/RasterBackend.hpp"

namespace eng::headless {

struct SoftwareRenderer::Impl {
  std::optional<RasterBackend> backend;
};

SoftwareRenderer::SoftwareRenderer(int width, int height) : impl_(std::make_unique<Impl>()) {
  if (width <= 0 || height <= 0) {
    log("SoftwareRenderer: cannot make a ", width, "x", height, " picture");
    return;
  }
  impl_->backend.emplace(width, height);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
SoftwareRenderer::~SoftwareRenderer() = default;

bool SoftwareRenderer::ok() const {
  return impl_->backend.has_value();
}

void SoftwareRenderer::render(const Display& display) {
  if (!ok()) return;
  renderFrame(display, *impl_->backend);
}

uint32_t SoftwareRenderer::pixel(int x, int y) const {
  if (!ok()) return 0;
  const RasterBackend& b = *impl_->backend;
  if (x < 0 || y < 0 || x >= b.width() || y >= b.height()) return 0;
  // Four bytes a pixel, row after row: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) *
  // 4 = 92.
  const uint8_t* p = b.pixels().data() + (static_cast<size_t>(y) * b.width() + x) * 4;
  return rgba(p[0], p[1], p[2], p[3]);
}

bool SoftwareRenderer::savePng(const std::string& path) const {
  return ok() && writePng(path, impl_->backend->width(), impl_->backend->height(),
                          impl_->backend->pixels());
}

bool renderToPng(const Display& display, const std::string& path) {
  SoftwareRenderer r(display.width(), display.height());
  if (!r.ok()) return false;
  r.render(display);
  return r.savePng(path);
}

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // libpng gets no buffer length, so the size must match exactly: 2x3 takes 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    log("SoftwareRenderer: pixel data does not match ", width, "x", height, " for ", path);
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // The zero stride tells libpng that the rows are tightly packed; on failure it leaves the reason
  // in image.message.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
    log("SoftwareRenderer: cannot write ", path, ": ", image.message);
    return false;
  }
  return true;
}

}  // namespace eng::headless
