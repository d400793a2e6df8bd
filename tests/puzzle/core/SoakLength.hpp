#pragma once
// A soak's length and seed from the environment, so a long run is one command:
//   VANTOR_SOAK_MOVES=200000 VANTOR_SOAK_SEED=7 test_puzzle --gtest_filter='*Soak*'
// Without them each soak runs its own short default.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace vantor::testing {

inline std::optional<long long> soakEnv(const char* name) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (*end != '\0' || v < 0) return std::nullopt;
  return v;
}

// Moves (or operations) per seed.
inline int soakMoves(int fallback) {
  const auto v = soakEnv("VANTOR_SOAK_MOVES");
  return v ? static_cast<int>(*v) : fallback;
}

// The seeds to run: the one given, else the soak's own.
inline std::vector<uint64_t> soakSeeds(std::vector<uint64_t> fallback) {
  const auto v = soakEnv("VANTOR_SOAK_SEED");
  if (v) return {static_cast<uint64_t>(*v)};
  return fallback;
}

}  // namespace vantor::testing
