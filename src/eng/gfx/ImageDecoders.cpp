#include "eng/gfx/ImageDecoders.hpp"

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include <csetjmp>
#include <cstdio>

namespace eng {
namespace {

bool acceptedSize(uint64_t w, uint64_t h, std::string& why) {
  if (w > 0 && h > 0 && w * h <= kMaxImagePixels) return true;
  why = "a " + std::to_string(w) + "x" + std::to_string(h) + " picture is no picture of ours";
  return false;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the decoder with the message kept.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegFailed(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

}  // namespace

std::optional<DecodedImage> decodeWebp(const std::string& bytes, std::string& why) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  int w = 0, h = 0;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WEBP") != 0)
    return std::nullopt;
  if (!WebPGetInfo(data, bytes.size(), &w, &h)) {
    why = "not a WebP picture libwebp reads";
    return std::nullopt;
  }
  if (!acceptedSize(w, h, why)) return std::nullopt;
  DecodedImage out{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
  if (!WebPDecodeRGBAInto(data, bytes.size(), out.rgba.data(), out.rgba.size(), w * 4)) {
    why = "damaged WebP data";
    return std::nullopt;
  }
  return out;
}

std::optional<DecodedImage> decodePng(const std::string& bytes, std::string& why) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.compare(0, 8, kSignature, 8) != 0) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    why = image.message;
    return std::nullopt;
  }
  if (!acceptedSize(image.width, image.height, why)) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  DecodedImage out{int(image.width), int(image.height), {}};
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    why = image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

std::optional<DecodedImage> decodeJpeg(const std::string& bytes, std::string& why) {
  if (bytes.size() < 3 || bytes.compare(0, 3, "\xff\xd8\xff") != 0) return std::nullopt;
  // Nothing with a destructor is made between the setjmp and the end of decoding, so the jump
  // back from an error skips none.
  DecodedImage out;
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegFailed;
  // A warning is damaged data libjpeg decodes past (a cut file's missing rows come out grey):
  // counted, so that such a picture is refused rather than drawn half.
  errors.manager.emit_message = [](j_common_ptr i, int level) {
    if (level < 0) ++i->err->num_warnings;
  };
  if (setjmp(errors.jump)) {
    why = errors.message;
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  if (!acceptedSize(info.image_width, info.image_height, why)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.width = int(info.output_width), out.height = int(info.output_height);
  out.rgba.resize(size_t(out.width) * out.height * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgba.data() + size_t(info.output_scanline) * out.width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  const bool damaged = errors.manager.num_warnings > 0;
  jpeg_destroy_decompress(&info);
  if (damaged) {
    why = "damaged JPEG data";
    return std::nullopt;
  }
  return out;
}

}  // namespace eng
