#pragma once
// A soak's length and seed from the environment, so a long run is one command:
//   VANTOR_SOAK_MOVES=200000 VANTOR_SOAK_SEED=7 test_puzzle --gtest_filter='*Soak*'
// Without them each soak runs its own short default. Every run says on standard output what it
// plays ("soak seed 7, 200000 moves"), so a long run's log shows what it covered.
#include <cstdint>
#include <cstdio>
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

struct SoakRun {
  uint64_t seed;
  int moves;
};

// The runs of a soak (its seeds, each with its length), announced as they are handed out.
inline std::vector<SoakRun> soakRuns(std::vector<uint64_t> seeds, int moves) {
  std::vector<SoakRun> runs;
  for (uint64_t seed : soakSeeds(std::move(seeds))) {
    runs.push_back({seed, soakMoves(moves)});
    std::printf("soak seed %llu, %d moves\n", static_cast<unsigned long long>(seed),
                runs.back().moves);
  }
  std::fflush(stdout);
  return runs;
}

// The seed of a soak whose length is fixed by what it tests.
inline uint64_t soakSeed(uint64_t seed) {
  seed = soakSeeds({seed}).front();
  std::printf("soak seed %llu\n", static_cast<unsigned long long>(seed));
  std::fflush(stdout);
  return seed;
}

}  // namespace vantor::testing
