/*
 * Writes WAVs and damaged files to temporary paths, opens them as SoundFile and checks length,
 * samples and refusals. The second argument of open is a length in seconds that decides between
 * two forms: shorter files are decoded whole into samples(), longer ones stream. Either way
 * start() gives a source of its own to each voice, and the tests read that source directly or
 * through a Mixer.
 */
#include "eng/audio/SoundFile.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "SoundFixtures.hpp"

namespace {

using Samples = std::vector<int16_t>;
// As the length limit for open, infinity is never exceeded, so even a long track is decoded whole.
constexpr double kNever = std::numeric_limits<double>::infinity();

Samples readAll(eng::PcmSource& source, size_t limit) {
  Samples all, chunk(4096);
  // A read shorter than the chunk marks the end of the source. The limit is checked between chunks
  // only, so the result may run past it by less than one chunk; it is there to stop a source that
  // never ends.
  while (all.size() < limit) {
    const size_t n = source.read(chunk);
    all.insert(all.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
    if (n < chunk.size()) break;
  }
  return all;
}

// What the device sends out of one voice of the file at a volume.
Samples mixedAt(const eng::SoundFile& file, float gain, size_t count) {
  std::string error;
  eng::Mixer mixer(1024);
  mixer.add(1, std::make_unique<eng::MixVoice>(file.start(error), false, gain));
  Samples out(count);
  mixer.mix(out);
  return out;
}

TEST(SoundFile, AWavMixesToItsOwnSamplesAndToHalfThemAtHalfVolume) {
  const auto path = soundtest::tempPath("known.wav");
  const Samples samples = soundtest::ramp(3000);
  soundtest::writeFile(path, soundtest::wavBytes(samples, eng::kMixRate));
  std::string error;
  auto file = eng::SoundFile::open(path, 15, error);
  ASSERT_TRUE(file) << error;
  EXPECT_FALSE(file->streams());
  EXPECT_DOUBLE_EQ(file->seconds(), 3000.0 / eng::kMixRate);
  EXPECT_EQ(mixedAt(*file, 1, samples.size()), samples);
  Samples half;
  for (int16_t s : samples)
    half.push_back(static_cast<int16_t>(s / 2));
  EXPECT_EQ(mixedAt(*file, 0.5f, samples.size()), half);
  std::filesystem::remove(path);
}

TEST(SoundFile, AWavAtAnotherRateKeepsItsLength) {
  const auto path = soundtest::tempPath("slow.wav");
  soundtest::writeFile(path, soundtest::wavBytes(soundtest::ramp(22050), 22050));
  std::string error;
  auto file = eng::SoundFile::open(path, 15, error);
  ASSERT_TRUE(file) << error;
  EXPECT_NEAR(file->seconds(), 1.0, 0.001);
  // One second at 22050 Hz becomes about one second's worth of frames at the mix rate; the 50
  // frames allow for the edges of the rate conversion.
  EXPECT_NEAR(static_cast<double>(file->samples()->size()), eng::kMixRate, 50);
  std::filesystem::remove(path);
}

TEST(SoundFile, DamagedFilesAreRefusedWithAReason) {
  const std::string wav = soundtest::wavBytes(soundtest::ramp(2000), eng::kMixRate);
  std::string noise(4096, 0);
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (char& c : noise)
    c = static_cast<char>(random());
  std::string hugeData = wav;
  // Byte 40 is where the data chunk's size stands: 12 bytes of RIFF header, 24 of format chunk and
  // the 4 letters of "data" come before it.
  hugeData.replace(40, 4, "\xf0\xff\xff\xff");  // a data chunk of 4 GiB in a file of 4 KiB
  // The header-only file still announces 4000 bytes of samples. The long one is well formed but
  // holds 66000 frames at 100 Hz, which is 660 s, so length alone gets it refused.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut.wav", wav.substr(0, wav.size() / 2)},
      {"huge.wav", hugeData},
      {"header-only.wav", wav.substr(0, 44)},
      {"eleven-minutes.wav", soundtest::wavBytes(soundtest::ramp(66000), 100)},
      {"noise.mp3", noise},
      {"empty.mp3", ""},
  };
  for (const auto& c : cases) {
    const auto path = soundtest::tempPath(c.name);
    soundtest::writeFile(path, c.bytes);
    std::string error;
    EXPECT_FALSE(eng::SoundFile::open(path, 15, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    std::filesystem::remove(path);
  }
}

TEST(SoundFile, ALongMp3StreamsToItsLengthOnEachOfItsVoices) {
  const auto track = soundtest::assetPath("audio/track1.mp3");
  if (track.empty()) GTEST_SKIP() << "no generated assets";
  std::string error;
  auto streamed = eng::SoundFile::open(track, 15, error);
  ASSERT_TRUE(streamed) << error;
  ASSERT_TRUE(streamed->streams());
  ASSERT_GT(streamed->seconds(), 15);
  const auto frames = static_cast<size_t>(streamed->seconds() * eng::kMixRate);
  auto first = streamed->start(error), second = streamed->start(error);
  ASSERT_TRUE(first && second) << error;
  // The limit is twice the expected length, so a stream that ran on too long would fail the length
  // check below instead of being cut to fit. Reading the sources one after the other also shows
  // that the first does not use up the second.
  const Samples a = readAll(*first, 2 * frames), b = readAll(*second, 2 * frames);
  EXPECT_NEAR(static_cast<double>(a.size()), static_cast<double>(frames), 0.01 * eng::kMixRate);
  EXPECT_EQ(a, b);
  // Another pass from the start sounds as the first did.
  ASSERT_TRUE(first->rewind());
  Samples again(4096), opening(a.begin(), a.begin() + 4096);
  again.resize(first->read(again));
  EXPECT_EQ(again, opening);
  // Decoded whole, it is the same sound.
  auto whole = eng::SoundFile::open(track, kNever, error);
  ASSERT_TRUE(whole) << error;
  EXPECT_FALSE(whole->streams());
  EXPECT_NEAR(whole->seconds(), streamed->seconds(), 0.01);
  EXPECT_NEAR(static_cast<double>(whole->samples()->size()), static_cast<double>(a.size()), 64);
}

}  // namespace
