#pragma once
// A picture held as RGBA8 pixels in memory; backends upload it on first draw. Loading needs no GPU,
// so tests know every texture's size headless. A window's backend lets a texture read from a file,
// or one that paints itself, drop its memory copy once uploaded; whatever asks for the pixels
// later (an upload after a lost device, a screenshot) gets them read or painted again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Texture {
 public:
  struct LoadOptions {
    bool quantize16 = false;   // reduce to 16-bit colour (4 bits per channel)
    bool premultiply = false;  // multiply colour by alpha; drawn with premultiplied blending
    // Only the size is read now and the pixels when first asked for (most pictures a scene
    // names are drawn later or never); a picture whose header does not give it decodes at once.
    bool deferDecode = false;
  };
  enum class Filter { Linear, Nearest };

  // PNG, WebP or JPEG; null when the file does not open or decode (the reason is logged).
  static std::shared_ptr<Texture> load(const std::string& path, LoadOptions options);
  static std::shared_ptr<Texture> load(const std::string& path) { return load(path, {}); }
  // Starts decoding the picture at `path` on a thread of its own (the first frame's picture, while
  // the window opens): the first decode of that file takes these pixels instead of decoding
  // again. Whatever no decode has taken is let go with the returned handle.
  static std::shared_ptr<void> decodeAhead(const std::string& path);
  // From RGBA8 bytes in memory order (r, g, b, a), rows top to bottom.
  static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<uint8_t> rgba,
                                             bool premultiplied = false);
  // A picture made in memory whose pixels `paint` makes (width x height RGBA8) whenever they are
  // asked for: it holds none until then and may drop them again. Blocks written later must be
  // in what `paint` makes by then (it paints from the same store the writer fills).
  static std::shared_ptr<Texture> painted(int width, int height,
                                          std::function<std::vector<uint8_t>()> paint);

  Texture(int width, int height, std::vector<uint8_t> rgba, bool premultiplied);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& path() const { return path_; }
  // The path a cache files it under (empty once the cache lets it go).
  void setPath(std::string path) { path_ = std::move(path); }
  void setFilter(Filter filter) { filter_ = filter; }
  Filter filter() const { return filter_; }
  bool premultiplied() const { return premultiplied_; }
  // Frees the pixels; the object stays valid (its size too) and draws nothing from then on.
  void release();
  bool isReleased() const { return released_; }
  // The pixels, read again from the file (or painted again) when they were dropped. A file that
  // no longer reads as a picture of this size releases the texture (logged): empty pixels,
  // nothing drawn.
  const std::vector<uint8_t>& pixels() const;
  // Lets go of the memory copy (a backend holds the picture); only a texture read from a file or
  // painted, which can make it again, does.
  void dropPixels();
  bool hasPixelsInMemory() const { return !pixels_.empty(); }
  // Every pixel has alpha 255: found from the pixels when first asked (reading them if dropped)
  // and kept, so the answer outlives a drop; a write after that makes it false rather than look
  // again. False once released.
  bool everyPixelOpaque() const;
  // The same, known without reading or painting the pixels (from an earlier answer, or the pixels
  // in memory); false where it is not.
  bool knownOpaque() const { return (opaque_ || hasPixelsInMemory()) && everyPixelOpaque(); }
  // Copies a w x h block of RGBA8 (rows top to bottom) to (x, y) of a texture made in memory and
  // counts a new revision, so backends upload it again (a painted one without its pixels in memory
  // only counts it). False (nothing written) for a texture read from a file or released, or a
  // block outside the picture.
  bool writePixels(int x, int y, int w, int h, const uint8_t* rgba);
  // Grows with every change of the pixels after creation; a backend holding an upload of an older
  // revision uploads again.
  uint64_t revision() const { return writes_.size(); }
  // The pixel block (x, y, w, h) covering every write after that revision; empty when none.
  struct Block {
    int x = 0, y = 0, w = 0, h = 0;
  };
  std::optional<Block> changedSince(uint64_t revision) const;
  // Unique per texture for the whole run, so backends can cache uploads safely.
  uint64_t id() const { return id_; }

 private:
  struct Source {
    std::string path;
    LoadOptions options;
  };
  int width_;
  int height_;
  // Read again on demand after a drop, so a const reader may fill them in.
  mutable std::vector<uint8_t> pixels_;
  std::optional<Source> source_;  // the file it was read from
  std::function<std::vector<uint8_t>()> paint_;
  bool premultiplied_;
  mutable bool dropped_ = false;
  mutable bool released_ = false;
  mutable std::optional<bool> opaque_;
  Filter filter_ = Filter::Linear;
  std::string path_;
  uint64_t id_;
  std::vector<Block> writes_;  // the block of each revision, in order: its count is the revision
};

}  // namespace eng
