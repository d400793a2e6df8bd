#include "eng/audio/SoundFile.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "eng/audio/Mp3Decoder.hpp"
#include "eng/io/Files.hpp"

namespace eng {
namespace {
using Samples = std::vector<int16_t>;

// A WAV file holds at most this much: ten minutes of 48 kHz stereo in 32-bit samples.
constexpr size_t kMaxWavBytes = 256u << 20;

bool isWav(const std::string& path) {
  const FileRead head = readRegularFileStart(path, 12);
  return head.ok() && head.data.size() == 12 && head.data.compare(0, 4, "RIFF") == 0 &&
         head.data.compare(8, 4, "WAVE") == 0;
}

// Every chunk of the WAV ends within the file. SDL sizes its buffer by what a chunk's header
// says, so a damaged header would have it reserve gigabytes for a file of a few bytes.
bool chunksFitFile(const std::string& bytes) {
  const auto* data = reinterpret_cast<const Uint8*>(bytes.data());
  const uint64_t size = bytes.size();
  uint64_t at = 12;  // past "RIFF", its size and "WAVE"
  bool fits = size >= at;
  while (fits && at + 8 <= size) {
    const Uint8* head = data + at;
    const uint64_t length = head[4] | head[5] << 8 | head[6] << 16 | uint64_t{head[7]} << 24;
    at += 8 + length + (length & 1);  // chunks are padded to even lengths
    fits = at - (length & 1) <= size;
  }
  return fits;
}

// Samples in any format SDL knows, as mono 16-bit at the device's rate; refused when that would
// be longer than a sound may decode to.
std::optional<Samples> toDeviceFormat(SDL_AudioFormat format, int channels, int rate,
                                      const void* data, size_t bytes, std::string& error) {
  const size_t frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<size_t>(channels);
  if (frameBytes == 0 || rate <= 0) {
    error = "no sample format";
    return std::nullopt;
  }
  if (static_cast<double>(bytes / frameBytes) / rate > kMaxDecodedSeconds) {
    error = "longer than a sound may be";
    return std::nullopt;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, 1,
                        kMixRate) < 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // The conversion works in place in a buffer large enough for every step of it.
  std::vector<Uint8> buffer(bytes * static_cast<size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
  Samples samples(outBytes / sizeof(int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
  return samples;
}

std::optional<Samples> decodeWav(const std::string& path, std::string& error) {
  const FileRead file = readRegularFile(path, kMaxWavBytes);
  if (!file.ok()) {
    error = file.reason.empty() ? "file not found" : file.reason;
    return std::nullopt;
  }
  if (!chunksFitFile(file.data)) {
    error = "damaged: a part of it runs past its end";
    return std::nullopt;
  }
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  SDL_RWops* in = SDL_RWFromConstMem(file.data.data(), static_cast<int>(file.data.size()));
  if (!SDL_LoadWAV_RW(in, 1, &spec, &data, &bytes)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  auto samples = toDeviceFormat(spec.format, spec.channels, spec.freq, data, bytes, error);
  SDL_FreeWAV(data);
  return samples;
}

std::optional<Samples> decodeMp3(Mp3Decoder& decoder, int64_t frames, std::string& error) {
  if (static_cast<double>(frames) / decoder.rate() > kMaxDecodedSeconds) {
    error = "longer than a sound may be";
    return std::nullopt;
  }
  if (!decoder.rewind()) {
    error = "it does not read from its start";
    return std::nullopt;
  }
  // Room for the counted length and no more, should the frames decode to more than their headers
  // said.
  Samples native(static_cast<size_t>(frames));
  native.resize(decoder.read(native));
  return toDeviceFormat(AUDIO_S16SYS, 1, decoder.rate(), native.data(),
                        native.size() * sizeof(int16_t), error);
}

// How many samples SDL's rate converter holds back until more come.
constexpr size_t kConverterReach = 512;

// A long MP3 decoding as it plays, its rate converted to the device's as it goes.
class Mp3StreamSource final : public PcmSource {
 public:
  explicit Mp3StreamSource(std::unique_ptr<Mp3Decoder> decoder) : decoder_(std::move(decoder)) {
    if (decoder_->rate() != kMixRate)
      resampler_ = SDL_NewAudioStream(AUDIO_S16SYS, 1, decoder_->rate(), AUDIO_S16SYS, 1, kMixRate);
  }
  Mp3StreamSource(const Mp3StreamSource&) = delete;
  Mp3StreamSource& operator=(const Mp3StreamSource&) = delete;
  ~Mp3StreamSource() override {
    if (resampler_) SDL_FreeAudioStream(resampler_);
  }
  bool usable() const { return decoder_->rate() == kMixRate || resampler_; }

  size_t read(std::span<int16_t> out) override {
    if (!resampler_) return decoder_->read(out);
    size_t written = 0;
    while (written < out.size()) {
      const int got =
          SDL_AudioStreamGet(resampler_, out.data() + written,
                             static_cast<int>((out.size() - written) * sizeof(int16_t)));
      if (got > 0) written += static_cast<size_t>(got) / sizeof(int16_t);
      if (written == out.size() || flushed_ || got < 0) break;
      size_t fed = decoder_->read(feed_);
      if (fed == 0) {
        // The file ended. The converter holds back the last samples it was given (its filter's
        // reach) and drops them when flushed: silence in their place lets the sound's own end out.
        fed = kConverterReach;
        std::fill_n(feed_.begin(), fed, int16_t{0});
        flushed_ = true;
      }
      if (SDL_AudioStreamPut(resampler_, feed_.data(), static_cast<int>(fed * sizeof(int16_t))) !=
          0)
        flushed_ = true;
      if (flushed_) SDL_AudioStreamFlush(resampler_);
    }
    return written;
  }

  bool rewind() override {
    if (resampler_) SDL_AudioStreamClear(resampler_);
    flushed_ = false;
    return decoder_->rewind();
  }

 private:
  std::unique_ptr<Mp3Decoder> decoder_;
  SDL_AudioStream* resampler_ = nullptr;
  bool flushed_ = false;
  std::array<int16_t, 1152> feed_{};  // one MP3 frame's samples
};
}  // namespace

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path, double streamFromSeconds,
                                           std::string& error) {
  auto file = std::unique_ptr<SoundFile>(new SoundFile);
  file->path_ = path;
  std::optional<Samples> samples;
  if (isWav(path)) {
    samples = decodeWav(path, error);
  } else {
    std::string why;
    auto decoder = Mp3Decoder::open(path, why);
    const int64_t frames = decoder ? decoder->countFrames() : 0;
    if (frames == 0) {
      error = "not a WAV or MP3 file" + (why.empty() ? "" : " (" + why + ")");
      return nullptr;
    }
    file->seconds_ = static_cast<double>(frames) / decoder->rate();
    if (file->seconds_ >= streamFromSeconds) return file;
    samples = decodeMp3(*decoder, frames, error);
  }
  if (!samples) return nullptr;
  if (samples->empty()) {
    error = "no sound in it";
    return nullptr;
  }
  file->seconds_ = static_cast<double>(samples->size()) / kMixRate;
  file->samples_ = std::make_shared<const Samples>(std::move(*samples));
  return file;
}

std::unique_ptr<PcmSource> SoundFile::start(std::string& error) const {
  if (samples_) return std::make_unique<PcmBufferSource>(samples_);
  auto decoder = Mp3Decoder::open(path_, error);
  if (!decoder) return nullptr;
  auto source = std::make_unique<Mp3StreamSource>(std::move(decoder));
  if (!source->usable()) {
    error = SDL_GetError();
    return nullptr;
  }
  return source;
}

}  // namespace eng
