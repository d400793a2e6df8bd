#include "eng/audio/Mp3Decoder.hpp"

#include <mpg123.h>

#include <cstdio>

namespace eng {
namespace {
// Before libmpg123 1.27 every process had to start the library once.
bool libraryStarted() {
  static const bool started = mpg123_init() == MPG123_OK;
  return started;
}
}  // namespace

std::unique_ptr<Mp3Decoder> Mp3Decoder::open(const std::string& path, std::string& error) {
  if (!libraryStarted()) {
    error = "the MP3 decoder does not start";
    return nullptr;
  }
  int status = MPG123_OK;
  mpg123_handle* handle = mpg123_new(nullptr, &status);
  if (!handle) {
    error = mpg123_plain_strerror(status);
    return nullptr;
  }
  // Our messages, not the library's; tags skipped, not read (a damaged one may claim any size);
  // mono 16-bit at whatever rate the file has (the device converts the rate).
  mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2, 0);
  mpg123_format_none(handle);
  mpg123_format2(handle, 0, MPG123_MONO, MPG123_ENC_SIGNED_16);
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_open(handle, path.c_str()) != MPG123_OK ||
      mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
      channels != MPG123_MONO || encoding != MPG123_ENC_SIGNED_16) {
    error = mpg123_strerror(handle);
    mpg123_delete(handle);
    return nullptr;
  }
  return std::unique_ptr<Mp3Decoder>(new Mp3Decoder(handle, static_cast<int>(rate)));
}

Mp3Decoder::~Mp3Decoder() {
  mpg123_delete(handle_);
}

int64_t Mp3Decoder::countFrames() {
  if (mpg123_scan(handle_) != MPG123_OK) return 0;
  const off_t frames = mpg123_length(handle_);
  return frames > 0 ? frames : 0;
}

size_t Mp3Decoder::read(std::span<int16_t> out) {
  size_t written = 0;
  // A read may give only part of what was asked, or nothing but the news of the format; a few
  // reads in a row that give nothing (a damaged file) end the pass rather than spin.
  for (int idle = 0; written < out.size() && idle < 4;) {
    size_t bytes = 0;
    const int status = mpg123_read(handle_, out.data() + written,
                                   (out.size() - written) * sizeof(int16_t), &bytes);
    written += bytes / sizeof(int16_t);
    if (status != MPG123_OK && status != MPG123_NEW_FORMAT) break;
    idle = bytes == 0 ? idle + 1 : 0;
  }
  return written;
}

bool Mp3Decoder::rewind() {
  return mpg123_seek(handle_, 0, SEEK_SET) >= 0;
}

}  // namespace eng
