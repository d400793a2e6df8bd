#include "eng/gfx/Texture.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <mutex>

#include "eng/core/Log.hpp"
#include "eng/gfx/ImageDecoders.hpp"
#include "eng/io/Files.hpp"

namespace eng {
namespace {
std::atomic<uint64_t> nextTextureId{1};

void quantize16(std::vector<uint8_t>& px) {
  // Keep the top 4 bits, replicated into the low ones (what a 4444 texture shows).
  for (auto& v : px)
    v = static_cast<uint8_t>((v & 0xF0) | (v >> 4));
}

void premultiply(std::vector<uint8_t>& px) {
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    unsigned a = px[i + 3];
    for (int k = 0; k < 3; ++k)
      px[i + k] = static_cast<uint8_t>((px[i + k] * a + 127) / 255);
  }
}

// Files past this size are no asset of ours.
constexpr size_t kMaxImageBytes = 64u << 20;

// A picture read from its file, or why there is none.
struct ReadPicture {
  std::optional<DecodedImage> image;
  std::string why;
};

// Logs nothing, so that it may run on any thread.
ReadPicture readPicture(const std::string& path) {
  // Read through the regular-file guard first: a FIFO, folder or device at the path (or a link to
  // one) is refused without a blocking open, and a missing file is refused like a damaged one.
  FileRead file = readRegularFile(path, kMaxImageBytes);
  if (!file.ok()) return {std::nullopt, file.reason.empty() ? "file not found" : file.reason};
  ReadPicture read;
  read.image = decodeWebp(file.data, read.why);
  if (!read.image && read.why.empty()) read.image = decodePng(file.data, read.why);
  if (!read.image && read.why.empty()) read.image = decodeJpeg(file.data, read.why);
  if (!read.image && read.why.empty()) read.why = "not a PNG, WebP or JPEG picture";
  return read;
}

// Pictures being decoded ahead, each until a decode of its file takes it or its handle goes.
struct DecodingAhead {
  std::string path;
  std::future<ReadPicture> read;
};
std::mutex aheadMutex;
std::vector<std::shared_ptr<DecodingAhead>> decodingAhead;

std::optional<ReadPicture> takeDecodedAhead(const std::string& path) {
  std::future<ReadPicture> read;
  {
    std::lock_guard lock(aheadMutex);
    auto it = std::find_if(decodingAhead.begin(), decodingAhead.end(),
                           [&path](const auto& a) { return a->path == path && a->read.valid(); });
    if (it == decodingAhead.end()) return std::nullopt;
    read = std::move((*it)->read);
  }
  return read.get();
}

std::optional<DecodedImage> decode(const std::string& path, Texture::LoadOptions options) {
  ReadPicture read = takeDecodedAhead(path).value_or(ReadPicture{});
  if (!read.image && read.why.empty()) read = readPicture(path);
  if (!read.image) {
    log("Texture: cannot load ", path, ": ", read.why);
    return std::nullopt;
  }
  std::optional<DecodedImage> decoded = std::move(read.image);
  if (options.quantize16) quantize16(decoded->rgba);
  if (options.premultiply) premultiply(decoded->rgba);
  return decoded;
}

// The size in a PNG's header (the first chunk is always IHDR), without decoding it.
std::optional<std::pair<int, int>> pngSize(const std::string& path) {
  static constexpr std::array<uint8_t, 16> kStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                     0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // Through the regular-file guard, so a FIFO at the path cannot block the load.
  const FileRead file = readRegularFileStart(path, 24);
  if (!file.ok() || file.data.size() < 24) return std::nullopt;
  const auto* head = reinterpret_cast<const uint8_t*>(file.data.data());
  if (!std::equal(kStart.begin(), kStart.end(), head)) return std::nullopt;
  auto word = [head](size_t at) {
    return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 |
           head[at + 3];
  };
  const uint32_t w = word(16), h = word(20);
  if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return std::nullopt;
  return std::pair{int(w), int(h)};
}

// The size in a WebP's header: the first chunk is the lossy or lossless frame, or the extended
// header with the canvas size, each within the first 30 bytes.
std::optional<std::pair<int, int>> webpSize(const std::string& path) {
  const FileRead file = readRegularFileStart(path, 30);
  if (!file.ok() || file.data.size() < 30) return std::nullopt;
  const auto* head = reinterpret_cast<const uint8_t*>(file.data.data());
  auto is = [head](size_t at, const char* tag) { return std::equal(tag, tag + 4, head + at); };
  if (!is(0, "RIFF") || !is(8, "WEBP")) return std::nullopt;
  auto le = [head](size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
      v = v << 8 | head[at + i];
    return v;
  };
  uint32_t w = 0, h = 0;
  if (is(12, "VP8 ") && head[23] == 0x9d && head[24] == 0x01 && head[25] == 0x2a) {
    w = le(26, 2) & 0x3fff, h = le(28, 2) & 0x3fff;
  } else if (is(12, "VP8L") && head[20] == 0x2f) {
    const uint32_t bits = le(21, 4);
    w = (bits & 0x3fff) + 1, h = (bits >> 14 & 0x3fff) + 1;
  } else if (is(12, "VP8X")) {
    w = le(24, 3) + 1, h = le(27, 3) + 1;
  }
  if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return std::nullopt;
  return std::pair{int(w), int(h)};
}

// The size in a JPEG's frame header, found by walking the segments before it (all within the
// first 64 KiB in any file of ours; past that the picture decodes at once).
std::optional<std::pair<int, int>> jpegSize(const std::string& path) {
  const FileRead file = readRegularFileStart(path, 64 << 10);
  if (!file.ok() || file.data.size() < 4) return std::nullopt;
  const auto* head = reinterpret_cast<const uint8_t*>(file.data.data());
  const size_t size = file.data.size();
  if (head[0] != 0xff || head[1] != 0xd8) return std::nullopt;
  auto be = [head](size_t at) { return uint32_t(head[at]) << 8 | head[at + 1]; };
  size_t at = 2;
  while (at + 9 <= size) {
    if (head[at] != 0xff) return std::nullopt;
    const uint8_t marker = head[at + 1];
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    const bool frame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      const uint32_t h = be(at + 5), w = be(at + 7);
      if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return std::nullopt;
      return std::pair{int(w), int(h)};
    }
    if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // image data before any frame
    at += 2 + be(at + 2);
  }
  return std::nullopt;
}

// The size read from the header of a picture whose decoding can wait.
std::optional<std::pair<int, int>> headerSize(const std::string& path) {
  if (auto size = pngSize(path)) return size;
  if (auto size = webpSize(path)) return size;
  return jpegSize(path);
}

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, bool premultiplied)
    : width_(width),
      height_(height),
      pixels_(std::move(rgba)),
      premultiplied_(premultiplied),
      id_(nextTextureId++) {}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<uint8_t> rgba,
                                             bool premultiplied) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    log("Texture: pixel data does not match ", width, "x", height);
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, std::move(rgba), premultiplied);
}

std::shared_ptr<Texture> Texture::painted(int width, int height,
                                          std::function<std::vector<uint8_t>()> paint) {
  if (width <= 0 || height <= 0 || !paint) return nullptr;
  auto tex = std::make_shared<Texture>(width, height, std::vector<uint8_t>{}, false);
  tex->paint_ = std::move(paint);
  tex->dropped_ = true;  // painted on first need, as after a drop
  return tex;
}

std::shared_ptr<void> Texture::decodeAhead(const std::string& path) {
  auto ahead = std::make_shared<DecodingAhead>(
      DecodingAhead{path, std::async(std::launch::async, readPicture, path)});
  {
    std::lock_guard lock(aheadMutex);
    decodingAhead.push_back(ahead);
  }
  // The handle's end takes the entry out; a decode still running is waited for there.
  return std::shared_ptr<void>(ahead.get(), [ahead](void*) {
    std::lock_guard lock(aheadMutex);
    std::erase(decodingAhead, ahead);
  });
}

std::shared_ptr<Texture> Texture::load(const std::string& path, LoadOptions options) {
  std::shared_ptr<Texture> tex;
  if (auto size = options.deferDecode ? headerSize(path) : std::nullopt) {
    tex = std::make_shared<Texture>(size->first, size->second, std::vector<uint8_t>{},
                                    options.premultiply);
    tex->dropped_ = true;  // read on first need, as after a drop
  } else {
    auto decoded = decode(path, options);
    if (!decoded) return nullptr;
    tex = std::make_shared<Texture>(decoded->width, decoded->height, std::move(decoded->rgba),
                                    options.premultiply);
  }
  tex->path_ = path;
  tex->source_ = Source{path, options};
  return tex;
}

void Texture::release() {
  released_ = true;
  dropped_ = false;
  std::vector<uint8_t>().swap(pixels_);
}

void Texture::dropPixels() {
  if ((!source_ && !paint_) || released_) return;
  dropped_ = true;
  std::vector<uint8_t>().swap(pixels_);
}

bool Texture::writePixels(int x, int y, int w, int h, const uint8_t* rgba) {
  if (source_ || released_ || w <= 0 || h <= 0 || x < 0 || y < 0 || w > width_ - x ||
      h > height_ - y)
    return false;
  const size_t row = static_cast<size_t>(w) * 4;
  for (int r = 0; r < h && !dropped_; ++r)
    std::copy_n(rgba + r * row, row,
                pixels_.begin() + (static_cast<size_t>(y + r) * width_ + x) * 4);
  writes_.push_back({x, y, w, h});
  if (opaque_) opaque_ = false;
  return true;
}

bool Texture::everyPixelOpaque() const {
  if (!opaque_) {
    const std::vector<uint8_t>& rgba = pixels();
    bool all = true;
    for (size_t i = 3; i < rgba.size() && all; i += 4)
      all = rgba[i] == 255;
    opaque_ = all;
  }
  return *opaque_ && !released_;
}

std::optional<Texture::Block> Texture::changedSince(uint64_t revision) const {
  if (revision >= writes_.size()) return std::nullopt;
  int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
  for (size_t i = revision; i < writes_.size(); ++i) {
    const Block& b = writes_[i];
    x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.w), y1 = std::max(y1, b.y + b.h);
  }
  return Block{x0, y0, x1 - x0, y1 - y0};
}

const std::vector<uint8_t>& Texture::pixels() const {
  if (!dropped_) return pixels_;
  dropped_ = false;
  if (paint_) {
    pixels_ = paint_();
    if (pixels_.size() != size_t(width_) * height_ * 4) {
      log("Texture: a painted picture does not match its ", width_, "x", height_, " size");
      std::vector<uint8_t>().swap(pixels_);
      released_ = true;
    }
    return pixels_;
  }
  auto decoded = decode(source_->path, source_->options);
  if (decoded && decoded->width == width_ && decoded->height == height_) {
    pixels_ = std::move(decoded->rgba);
  } else {
    // Changed or gone since it was read: drawing something else in its place would be wrong.
    log("Texture: ", source_->path, " no longer reads as its ", width_, "x", height_,
        " picture; it draws nothing");
    released_ = true;
  }
  return pixels_;
}

}  // namespace eng
