/*
 * Checks that a button click is silent until the shell connects its sound, and then plays it once
 * per click, as counted from the recording backend's events.
 */
#include "shell/audio/ButtonClickSound.hpp"

#include "AudioFixture.hpp"
#include "fl/gui/ButtonSound.hpp"

using vantor::testing::AudioTest;

namespace {

class ButtonClickSoundTest : public AudioTest {
 protected:
  ButtonClickSoundTest() : AudioTest("iOS") {}
};

TEST_F(ButtonClickSoundTest, AClickPlaysTheCataloguesButtonSoundOnceConnected) {
  fl::ButtonSound::play();
  EXPECT_EQ(plays("hit-button.wav"), 0) << "silent before start-up connects it";
  shell::connectButtonClickSound();
  fl::ButtonSound::play();
  EXPECT_EQ(plays("hit-button.wav"), 1);
}

}  // namespace
