#pragma once
// An MP3 file read through libmpg123: mono 16-bit samples at the file's own rate, from the file
// as they are needed. Each playing voice has its own decoder.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace eng {

class Mp3Decoder {
 public:
  // Null, with the reason in error, when the file is not an MP3 that decodes.
  static std::unique_ptr<Mp3Decoder> open(const std::string& path, std::string& error);
  ~Mp3Decoder();
  Mp3Decoder(const Mp3Decoder&) = delete;
  Mp3Decoder& operator=(const Mp3Decoder&) = delete;

  int rate() const { return rate_; }
  // The frames of the whole file, read from every frame's header (a walk through the file); 0
  // when they cannot be counted.
  int64_t countFrames();
  // Fills from the current place; fewer than asked (0 at the end or on damage) ends the pass.
  size_t read(std::span<int16_t> out);
  bool rewind();

 private:
  Mp3Decoder(mpg123_handle_struct* handle, int rate) : handle_(handle), rate_(rate) {}
  mpg123_handle_struct* handle_;
  int rate_;
};

}  // namespace eng
