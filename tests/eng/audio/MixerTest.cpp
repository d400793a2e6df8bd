/*
 * Feeds short hand-written sample runs through MixVoice and Mixer and compares the output sample
 * by sample. A voice reads a PCM source, tracks its place in the current pass and reports when it
 * has ended. The mixer sums its voices under their ids and keeps an ended one until removeEnded
 * hands it back.
 */
#include "eng/audio/Mixer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Samples = std::vector<int16_t>;

std::unique_ptr<eng::MixVoice> voiceOf(Samples samples, bool loop, float gain = 1) {
  auto shared = std::make_shared<const Samples>(std::move(samples));
  return std::make_unique<eng::MixVoice>(std::make_unique<eng::PcmBufferSource>(shared), loop,
                                         gain);
}

Samples rendered(eng::MixVoice& voice, size_t count) {
  Samples out(count, -1);
  // The voice returns how many frames it wrote and the buffer is cut to that, so a short or empty
  // result means the voice ran out or is paused.
  out.resize(voice.render(out));
  return out;
}

TEST(Mixer, SumsVoicesAtTheirGainsAndClampsToTheSampleRange) {
  struct Case {
    int16_t a, b;
    float gainA, gainB;
    int16_t mixed;
  };
  // In the fourth case two halves of 32767 must give 32767 again; cutting each half to 16383
  // before adding would give 32766.
  const Case cases[] = {
      {1000, 2000, 1, 1, 3000},       {30000, 10000, 1, 1, 32767},
      {-30000, -10000, 1, 1, -32768}, {32767, 32767, 0.5f, 0.5f, 32767},
      {1000, -3000, 0.5f, 1, -2500},  {1000, 2000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    eng::Mixer mixer(4);
    mixer.add(1, voiceOf(Samples(4, c.a), false, c.gainA));
    mixer.add(2, voiceOf(Samples(4, c.b), false, c.gainB));
    Samples out(4);
    mixer.mix(out);
    EXPECT_EQ(out, Samples(4, c.mixed)) << c.a << " + " << c.b;
  }
}

TEST(Mixer, AVoiceThatEndsMidBufferLeavesSilenceAndIsHandedBack) {
  // The device may ask for more than the mixer's buffers hold at once.
  eng::Mixer mixer(2);
  mixer.add(7, voiceOf({5, 6, 7}, false));
  Samples out(5, -1);
  mixer.mix(out);
  EXPECT_EQ(out, (Samples{5, 6, 7, 0, 0}));
  // The ended voice can still be found by its id here, because mixing alone does not drop it.
  ASSERT_TRUE(mixer.find(7)->ended());
  EXPECT_EQ(mixer.removeEnded().size(), 1u);
  EXPECT_EQ(mixer.find(7), nullptr);
  mixer.mix(out);
  EXPECT_EQ(out, Samples(5, 0));
}

TEST(MixVoice, LoopsAcrossBuffersAndEndsAfterThePassWhenToldToStop) {
  auto voice = voiceOf({1, 2, 3}, true);
  EXPECT_EQ(rendered(*voice, 7), (Samples{1, 2, 3, 1, 2, 3, 1}));
  // Seven frames of a three-frame loop are two full passes and one frame of the third. With
  // looping off, the rest of that pass, 2 and 3, still plays.
  EXPECT_EQ(voice->framesIntoPass(), 1);
  voice->setLoop(false);
  EXPECT_EQ(rendered(*voice, 7), (Samples{2, 3}));
  EXPECT_TRUE(voice->ended());
  EXPECT_TRUE(rendered(*voice, 4).empty());
}

TEST(MixVoice, PausedItHoldsItsPlace) {
  auto voice = voiceOf({1, 2, 3, 4}, false);
  EXPECT_EQ(rendered(*voice, 2), (Samples{1, 2}));
  voice->setPaused(true);
  EXPECT_TRUE(rendered(*voice, 2).empty());
  EXPECT_EQ(voice->framesIntoPass(), 2);
  EXPECT_FALSE(voice->ended());
  voice->setPaused(false);
  EXPECT_EQ(rendered(*voice, 4), (Samples{3, 4}));
}

TEST(MixVoice, ALoopOfNothingEndsInsteadOfSpinning) {
  auto voice = voiceOf({}, true);
  EXPECT_TRUE(rendered(*voice, 4).empty());
  EXPECT_TRUE(voice->ended());
}

}  // namespace
