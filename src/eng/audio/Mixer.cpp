/*
 * Turns many playing voices into one 16-bit stream. For each piece of output, mix() clears a float
 * sum, has each voice render from its source into the shared scratch buffer, adds those samples at
 * the voice's gain and clamps the total once at the end. Ended voices stay in the map, adding
 * nothing, until remove() or removeEnded() hands them to the caller.
 */
#include "eng/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

size_t PcmBufferSource::read(std::span<int16_t> out) {
  const size_t n = std::min(out.size(), samples_->size() - at_);
  std::copy_n(samples_->begin() + static_cast<std::ptrdiff_t>(at_), n, out.begin());
  at_ += n;
  return n;
}

size_t MixVoice::render(std::span<int16_t> out) {
  size_t written = 0;
  while (!paused_ && !ended_ && written < out.size()) {
    const size_t n = source_->read(out.subspan(written));
    written += n;
    intoPass_ += static_cast<int64_t>(n);
    // A pass that ends exactly here is noticed on the next call: its read gives 0 while intoPass_
    // is still above 0, so a looping voice rewinds rather than counting as empty.
    if (written == out.size()) break;
    // The pass ended. A pass that gave nothing at all would loop forever without a sound.
    if (!loop_ || (intoPass_ == 0 && n == 0) || !source_->rewind()) {
      ended_ = true;
    } else {
      intoPass_ = 0;
    }
  }
  return written;
}

void accumulate(std::span<float> sum, std::span<const int16_t> samples, float gain) {
  const size_t n = std::min(sum.size(), samples.size());
  for (size_t i = 0; i < n; ++i)
    sum[i] += static_cast<float>(samples[i]) * gain;
}

void saturate(std::span<const float> sum, std::span<int16_t> out) {
  const size_t n = std::min(sum.size(), out.size());
  for (size_t i = 0; i < n; ++i) {
    // Clamped before the cast, since converting an out-of-range float is undefined: two samples of
    // 30000 at gain 1 sum to 60000 and come out as 32767.
    const float s = std::clamp(std::nearbyint(sum[i]), -32768.0f, 32767.0f);
    out[i] = static_cast<int16_t>(s);
  }
}

MixVoice* Mixer::find(int id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : it->second.get();
}

std::unique_ptr<MixVoice> Mixer::remove(int id) {
  auto node = voices_.extract(id);
  return node ? std::move(node.mapped()) : nullptr;
}

std::vector<std::unique_ptr<MixVoice>> Mixer::removeEnded() {
  std::vector<std::unique_ptr<MixVoice>> ended;
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second->ended()) {
      ended.push_back(std::move(it->second));
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  return ended;
}

void Mixer::mix(std::span<int16_t> out) {
  // In pieces of the buffers' size, should the device ask for more at once.
  while (!out.empty()) {
    const size_t n = std::min(out.size(), sum_.size());
    std::span<float> sum(sum_.data(), n);
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (const auto& [id, voice] : voices_) {
      const size_t got = voice->render(std::span<int16_t>(scratch_.data(), n));
      // Only the got samples are added; the rest of scratch_ may still hold another voice's sound.
      accumulate(sum, std::span<const int16_t>(scratch_.data(), got), voice->gain());
    }
    saturate(sum, out.first(n));
    out = out.subspan(n);
  }
}

}  // namespace eng
