// A tap on a menu button clicks with the game's button sound, once, in a whole started game.
#include <algorithm>

#include "GameRunFixture.hpp"
#include "eng/audio/RecordingSoundBackend.hpp"
#include "shell/app/SceneNames.hpp"

namespace vantor::testing {
namespace {

class ButtonSound : public GameRun {};

TEST_P(ButtonSound, AMenuButtonTapPlaysTheButtonSoundOnce) {
  givenReturningPlayer();
  bootToMenu();
  const auto& sound = game->sound();
  ASSERT_TRUE(sound);
  sound->clearEvents();
  tap("OPTIONS-BUTTON.png");
  ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 1)) << log.str();
  const auto& events = sound->events();
  const auto clicks = std::count_if(events.begin(), events.end(), [](const eng::SoundEvent& e) {
    return e.kind == eng::SoundEvent::Kind::Play && e.path.find("hit-button") != std::string::npos;
  });
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(EachGame, ButtonSound, ::testing::Values("swap", "slider"), gameName);

}  // namespace
}  // namespace vantor::testing
