#include "puzzle/rules/PieceValues.hpp"

#include <gtest/gtest.h>

#include "puzzle/rules/PieceGroups.hpp"

namespace vantor {
namespace {

TEST(PieceValues, GfxNames) {
  struct Case {
    int value, group, colour;
    const char* name;  // nullptr: no frame
  } cases[] = {
      {4, 1, 0, "1-RED.png"},
      {1, 1, 0, "1-YELLOW.png"},
      {2, 6, 3, "6-LIGHT-BLUE.png"},
      {7, 7, 0, "7-ORANGE.png"},
      {103, 2, 4, "BLEND-RED.png"},
      {103, 7, 4, "BLEND-RED.png"},
      {103, 1, 2, "BLEND-LIGHT-BLUE.png"},
      {103, 1, 0, nullptr},
      {103, 1, 9, nullptr},
      {11, 3, 0, "ARCADE-GREY.png"},
      {14, 3, 0, "ARCADE-RED.png"},
      {101, 3, 5, "BOMB.png"},
      {102, 3, 0, "COLOR_MATCH.png"},
      {104, 3, 0, "FIRE.png"},
      {107, 3, 0, "X_BLOWING.png"},
      {110, 3, 0, "BOLT-POWER-UP.png"},
      {116, 3, 0, "ROTATE.png"},
      {0, 1, 0, nullptr},
      {8, 1, 0, nullptr},
      {15, 1, 0, nullptr},
      {117, 1, 0, nullptr},
      {-3, 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    auto name = getPieceGfxName(c.value, c.group, c.colour);
    if (c.name)
      EXPECT_EQ(name.value_or("<none>"), c.name) << c.value;
    else
      EXPECT_FALSE(name) << c.value;
  }
}

TEST(PieceValues, Classes) {
  EXPECT_TRUE(isColor(1) && isColor(7) && !isColor(0) && !isColor(11));
  EXPECT_TRUE(isStone(11) && isStone(14) && !isStone(7) && !isStone(15));
  EXPECT_TRUE(isMatchable(102) && isMatchable(14) && !isMatchable(101) && !isMatchable(0));
  EXPECT_TRUE(isPowerup(101) && !isPowerup(102) && isPowerup(116));
  for (int v : {8, 9, 10, 15, 100, 117, 0, -1})
    EXPECT_FALSE(isKnownPieceValue(v)) << v;
}

// The group rotation advances at level 0 and at each multiple of 5. Levels 30-34 therefore
// already play entry 1 again (the rule, not the wrap at level 35 a rounder count would give).
TEST(PieceGroups, RotationFollowsTheRule) {
  PieceGroupState s;  // init: index 1
  EXPECT_TRUE(calcPiecesGroup(s, EngineType::Swap, 0, false));
  EXPECT_EQ(s.pieceGroupIndex, 2);
  EXPECT_EQ(s.piecesGroup, 6);
  int indexAt[36] = {};
  for (int level = 1; level <= 35; ++level) {
    bool changed = calcPiecesGroup(s, EngineType::Swap, level, false);
    EXPECT_EQ(changed, level % 5 == 0) << level;
    indexAt[level] = s.pieceGroupIndex;
  }
  EXPECT_EQ(indexAt[4], 2);
  EXPECT_EQ(indexAt[5], 3);
  EXPECT_EQ(indexAt[29], 7);
  EXPECT_EQ(indexAt[30], 1);
  EXPECT_EQ(indexAt[35], 2);

  PieceGroupState loaded;  // one call from the first group: level 7 keeps entry 1, 10 takes 2
  calcPiecesGroup(loaded, EngineType::Slider, 7, false);
  EXPECT_EQ(loaded.piecesGroup, 1);
  PieceGroupState loaded10;
  calcPiecesGroup(loaded10, EngineType::Slider, 10, false);
  EXPECT_EQ(loaded10.piecesGroup, 2);

  PieceGroupState zen;
  zen.pieceGroupIndex = 7;
  EXPECT_TRUE(calcPiecesGroup(zen, EngineType::Slider, 3, true));
  EXPECT_EQ(zen.pieceGroupIndex, 1);
  EXPECT_EQ(backgroundList(EngineType::Swap)[0], 7);
}

// A continued game shows the group a game played from its start has at that level: the step at
// the start (level 0), then one call per level change.
TEST(PieceGroups, AContinuedLevelTakesTheGroupItsGameReached) {
  for (EngineType engine : {EngineType::Swap, EngineType::Slider}) {
    for (bool zen : {false, true}) {
      PieceGroupState played;
      calcPiecesGroup(played, engine, 0, zen);
      for (int level = 1; level <= 80; ++level) {
        if (level > 1) calcPiecesGroup(played, engine, level, zen);
        const PieceGroupState continued = pieceGroupsAtLevel(engine, level, zen);
        EXPECT_EQ(continued.pieceGroupIndex, played.pieceGroupIndex) << level << " zen " << zen;
        EXPECT_EQ(continued.piecesGroup, played.piecesGroup) << level << " zen " << zen;
      }
    }
  }
  EXPECT_EQ(pieceGroupsAtLevel(EngineType::Swap, 3, false).piecesGroup, 6);  // not entry 1's 2
}

}  // namespace
}  // namespace vantor
