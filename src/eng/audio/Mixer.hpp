#pragma once
// The sound device's mixing, free of any device: voices read mono 16-bit samples at the device's
// rate from their sources, and the mixer sums them at their gains into one clamped buffer. The
// device calls mix() from its audio thread; everything else runs under the device's lock.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace eng {

// The device's rate: every source gives its samples at this rate.
constexpr int kMixRate = 44100;

// What a voice plays: one pass of samples from its start.
class PcmSource {
 public:
  virtual ~PcmSource() = default;
  // Fills from the current place; fewer samples than asked (0 at the end) means the pass ended.
  virtual size_t read(std::span<int16_t> out) = 0;
  // Back to the start for another pass; false when it cannot.
  virtual bool rewind() = 0;
};

// A sound decoded whole, shared by the voices playing it.
class PcmBufferSource final : public PcmSource {
 public:
  explicit PcmBufferSource(std::shared_ptr<const std::vector<int16_t>> samples)
      : samples_(std::move(samples)) {}
  size_t read(std::span<int16_t> out) override;
  bool rewind() override {
    at_ = 0;
    return true;
  }

 private:
  std::shared_ptr<const std::vector<int16_t>> samples_;
  size_t at_ = 0;
};

// One playing sound: its place in the current pass, looping, paused and gain (0..1).
class MixVoice {
 public:
  MixVoice(std::unique_ptr<PcmSource> source, bool loop, float gain)
      : source_(std::move(source)), loop_(loop), gain_(gain) {}

  // Writes the voice's next samples and returns how many: fewer than asked once it ends, none
  // while paused.
  size_t render(std::span<int16_t> out);

  bool ended() const { return ended_; }
  int64_t framesIntoPass() const { return intoPass_; }
  float gain() const { return gain_; }
  void setGain(float gain) { gain_ = gain; }
  void setPaused(bool paused) { paused_ = paused; }
  // Off: the voice ends with its current pass.
  void setLoop(bool loop) { loop_ = loop; }

 private:
  std::unique_ptr<PcmSource> source_;
  bool loop_;
  float gain_;
  bool paused_ = false;
  bool ended_ = false;
  int64_t intoPass_ = 0;
};

// Adds samples at a gain into a running sum.
void accumulate(std::span<float> sum, std::span<const int16_t> samples, float gain);
// The sum as 16-bit samples, rounded and clamped to their range.
void saturate(std::span<const float> sum, std::span<int16_t> out);

// The voices by id and the buffers their sum passes through.
class Mixer {
 public:
  explicit Mixer(size_t bufferSamples)
      : sum_(std::max<size_t>(bufferSamples, 1)), scratch_(sum_.size()) {}

  void add(int id, std::unique_ptr<MixVoice> voice) { voices_[id] = std::move(voice); }
  MixVoice* find(int id) const;
  // Hands the voice back, so that it is destroyed outside the device's lock.
  std::unique_ptr<MixVoice> remove(int id);
  // Every voice that ended, likewise handed back.
  std::vector<std::unique_ptr<MixVoice>> removeEnded();

  // The next samples of every voice, summed; silence where none plays.
  void mix(std::span<int16_t> out);

 private:
  std::map<int, std::unique_ptr<MixVoice>> voices_;
  std::vector<float> sum_;
  std::vector<int16_t> scratch_;
};

}  // namespace eng
