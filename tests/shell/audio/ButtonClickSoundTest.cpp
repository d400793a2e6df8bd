#include "shell/audio/ButtonClickSound.hpp"

#include <algorithm>

#include "fl/gui/ButtonSound.hpp"
#include "shell/ShellFixture.hpp"
#include "shell/audio/WlPAudio.hpp"

using vantor::testing::ShellTest;

namespace {

using Kind = eng::SoundEvent::Kind;

class ButtonClickSoundTest : public ShellTest {
 protected:
  void TearDown() override {
    fl::ButtonSound::setPlayer(nullptr);
    ShellTest::TearDown();
  }
  long buttonPlays() const {
    return std::count_if(backend->events().begin(), backend->events().end(), [](const auto& e) {
      return e.kind == Kind::Play && e.path == "audio/hit-button.wav";
    });
  }
};

TEST_F(ButtonClickSoundTest, AClickPlaysTheCataloguesButtonSoundOnceConnected) {
  boot("iOS");
  shell::WlPAudio::init();
  fl::ButtonSound::play();
  EXPECT_EQ(buttonPlays(), 0) << "silent before start-up connects it";
  shell::connectButtonClickSound();
  fl::ButtonSound::play();
  EXPECT_EQ(buttonPlays(), 1);
}

}  // namespace
