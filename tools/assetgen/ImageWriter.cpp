/*
 * Encodes a canvas as PNG, WebP or JPEG and stores it on disk. writeImage picks an encoder from
 * the file's extension; each encoder first takes 8-bit pixels from the canvas and then opens its
 * target through openForWrite, which creates missing folders. PNG and JPEG rows stream into the
 * open file, while WebP is compressed in memory and written in one go.
 */
#include "ImageWriter.hpp"

#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {
// unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Folders come first because fopen does not create them. Mode "wb" empties a file that already
// exists.
File openForWrite(const std::string& path) {
  makeParentDirs(path);
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) throw std::runtime_error("cannot write " + path);
  return f;
}
}  // namespace

void makeParentDirs(const std::string& path) {
  std::filesystem::path p(path);
  // A bare file name has an empty parent path, which create_directories must not be given.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

void writePng(const std::string& path, const Canvas& c, Alpha alpha) {
  std::vector<uint8_t> px = alpha == Alpha::Straight ? c.rgba8() : c.rgba8Premultiplied();
  File f = openForWrite(path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here. The pixels and the file are created before this
  // point, so the throw releases both.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png encoding failed: " + path);
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, c.width(), c.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  for (int y = 0; y < c.height(); ++y)
    png_write_row(png, px.data() + static_cast<size_t>(y) * c.width() * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

void writeWebp(const std::string& path, const Canvas& c, Alpha alpha) {
  std::vector<uint8_t> px = alpha == Alpha::Straight ? c.rgba8() : c.rgba8Premultiplied();
  WebPConfig config;
  WebPPicture pic;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&pic))
    throw std::runtime_error("webp setup failed");
  config.quality = 92;
  config.method = 4;
  config.exact = 1;  // keep the colour under transparent pixels (black for additive drawing)
  pic.use_argb = 1;
  pic.width = c.width();
  pic.height = c.height();
  WebPMemoryWriter mem;
  WebPMemoryWriterInit(&mem);
  pic.writer = WebPMemoryWrite;
  pic.custom_ptr = &mem;
  // The stride is in bytes, four per pixel. The encoder runs only if the import succeeded.
  bool ok = WebPPictureImportRGBA(&pic, px.data(), c.width() * 4) && WebPEncode(&config, &pic);
  // The compressed bytes live in mem, so the picture can be freed before the result is checked, on
  // both paths.
  WebPPictureFree(&pic);
  if (!ok) {
    WebPMemoryWriterClear(&mem);
    throw std::runtime_error("webp encoding failed: " + path);
  }
  // Opened only after encoding succeeded, so a failed encode leaves an existing file untouched.
  File f = openForWrite(path);
  ok = std::fwrite(mem.mem, 1, mem.size, f.get()) == mem.size;
  WebPMemoryWriterClear(&mem);
  if (!ok) throw std::runtime_error("cannot write " + path);
}

void writeJpeg(const std::string& path, const Canvas& c, int quality) {
  std::vector<uint8_t> rgba = c.rgba8Premultiplied();
  std::vector<uint8_t> rgb(static_cast<size_t>(c.width()) * c.height() * 3);
  // Drops each fourth byte: pixel 2 moves from bytes 8-10 to bytes 6-8.
  for (size_t i = 0, n = rgb.size() / 3; i < n; ++i)
    for (int k = 0; k < 3; ++k)
      rgb[i * 3 + k] = rgba[i * 4 + k];
  File f = openForWrite(path);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f.get());
  cinfo.image_width = c.width();
  cinfo.image_height = c.height();
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so it is set before this call.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  // jpeg_write_scanlines advances next_scanline, which ends the loop.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = rgb.data() + static_cast<size_t>(cinfo.next_scanline) * c.width() * 3;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
}

void writeImage(const std::string& path, const Canvas& c) {
  // The comparison is exact, so ".JPG", ".jpeg" or no extension at all gives a PNG.
  auto ext = std::filesystem::path(path).extension().string();
  if (ext == ".webp")
    writeWebp(path, c);
  else if (ext == ".jpg")
    writeJpeg(path, c);
  else
    writePng(path, c);
}

}  // namespace assetgen
