#pragma once
// Sound files the audio tests write: temporary names of their own, mono 16-bit WAVs and raw bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace soundtest {

// One name per process: several test runs may share the machine's temporary folder.
inline std::string tempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("vantor-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

// Even samples, so that half of each is exact.
inline std::vector<int16_t> ramp(int frames) {
  std::vector<int16_t> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i)
    samples[static_cast<size_t>(i)] = static_cast<int16_t>((i % 50) * 400 - 10000);
  return samples;
}

// The file's bytes as they are.
inline std::string wavBytes(const std::vector<int16_t>& samples, int rate) {
  std::string out;
  auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<uint32_t>(samples.size() * 2);
  out += "RIFF";
  u32(36 + bytes);
  out += "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(static_cast<uint32_t>(rate)), u32(static_cast<uint32_t>(rate) * 2),
      u16(2), u16(16);
  out += "data";
  u32(bytes);
  out.append(reinterpret_cast<const char*>(samples.data()), bytes);
  return out;
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A generated asset's path; empty without the generated assets.
inline std::string assetPath(const std::string& name) {
  const char* assets = std::getenv("VANTOR_ASSET_DIR");
  if (!assets) return {};
  auto path = std::filesystem::path(assets) / name;
  return std::filesystem::exists(path) ? path.string() : std::string();
}

}  // namespace soundtest
