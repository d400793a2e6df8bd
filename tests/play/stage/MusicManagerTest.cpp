// The music rotation: tracks 1, 2, 3, 1 ... (3, 1, 2 ... in zen), faded in and out.
#include "play/stage/MusicManager.hpp"

#include <gtest/gtest.h>

#include "../support/HudWorld.hpp"
#include "play/PlayContext.hpp"
#include "puzzle/rules/PieceValues.hpp"

namespace vantor::testing {
namespace {

TEST(MusicManager, TracksTakeTurnsFromTheModesFirst) {
  HudWorld world;
  base::GameMode mode = GAME_MODE_ARCADE;
  // Captures the variable by reference, so the assignment further down changes the mode the
  // manager sees without setting the hook again.
  play::playContext().flow.gameMode = [&mode] { return mode; };
  auto& music = play::musicManager();
  music.stop();
  EXPECT_FALSE(music.stopping) << "nothing to stop before the first track";
  std::vector<int> played;
  for (int i = 0; i < 4; ++i) {
    music.start();
    played.push_back(*music.trackNumber);
  }
  EXPECT_EQ(played, (std::vector<int>{1, 2, 3, 1}));
  music.stop(3);
  EXPECT_TRUE(music.stopping);
  // Starting during a fade-out of three seconds clears the stopping flag at once.
  music.start();
  EXPECT_FALSE(music.stopping);

  mode = GAME_MODE_ENDLESS;
  // The rotation begins anew here with the mode's own first track, 3 for zen, whatever was played
  // before.
  music.init();
  played.clear();
  for (int i = 0; i < 4; ++i) {
    music.start();
    played.push_back(*music.trackNumber);
  }
  EXPECT_EQ(played, (std::vector<int>{3, 1, 2, 3}));
}

}  // namespace
}  // namespace vantor::testing
