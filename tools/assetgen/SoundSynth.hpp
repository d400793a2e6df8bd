#pragma once
// Synthesized effects and music loops, as mono float samples.
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kEffectRate = 44100;
inline constexpr int kMusicRate = 22050;

// The effect of that name; throws for an unknown name.
std::vector<float> synthEffect(const std::string& name);
// A seamless loop of kMusicSeconds for "menu", "track1", "track2" or "track3".
std::vector<float> synthMusic(const std::string& name);

}  // namespace assetgen
