/*
 * Reads atlas descriptions written as Lua-style tables and checks what comes back. A good text
 * gives the texture name and the frames in the order written, while a single bad frame yields no
 * data at all instead of a shorter list. An empty frame list counts as good, so an atlas without
 * frames can be told from one that could not be read.
 */
#include "shell/atlas/AtlasData.hpp"

#include <gtest/gtest.h>

#include "eng/core/Log.hpp"
#include "shell/atlas/AtlasFixture.hpp"

namespace {

TEST(AtlasData, ReadsFramesInOrderWithEveryField) {
  auto data = shell::readAtlasData(vantor::testing::atlasText(
      vantor::testing::frameRow("DIALOG-BOARD.png", 0, 0, 498, 450, 0, 0, 0.486328, 0.439453, 498,
                                450) +
      vantor::testing::frameRow("comet-1.png", 2, 0, 78, 140, 0.609375, 0.239258, 0.685547,
                                0.307617, 81, 150, true)));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->texture, "packed.webp");
  ASSERT_EQ(data->frames.size(), 2u);
  const shell::AtlasFrame& board = data->frames[0];
  EXPECT_EQ(board.name, "DIALOG-BOARD.png");
  EXPECT_DOUBLE_EQ(board.uvRect.u1, 0.486328);
  EXPECT_DOUBLE_EQ(board.spriteSourceSize.height, 450);
  // The board fills its 498 by 450 source and is not trimmed; the comet's 78 by 140 rectangle sits
  // inside a source of 81 by 150.
  EXPECT_FALSE(board.spriteTrimmed);
  const shell::AtlasFrame& comet = data->frames[1];
  EXPECT_DOUBLE_EQ(comet.spriteColorRect.x, 2);
  EXPECT_DOUBLE_EQ(comet.spriteColorRect.height, 140);
  EXPECT_DOUBLE_EQ(comet.uvRect.v0, 0.239258);
  EXPECT_TRUE(comet.spriteTrimmed);
  EXPECT_TRUE(comet.textureRotated);
}

TEST(AtlasData, EmptyFrameListIsAnAtlasOfNoFrames) {
  // The text also shows that a leading `return` is optional and a trailing comma is allowed.
  auto data = shell::readAtlasData("{ frames = {}, }");
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->frames.empty());
}

TEST(AtlasData, AnythingButATableOfWellFormedFramesIsAbsent) {
  eng::LogCapture quiet;
  const std::string good = vantor::testing::frameRow("A.png", 0, 0, 1, 1, 0, 0, 1, 1, 1, 1);
  // Among the rows are a rectangle without a height, a width of 1e999, which overflows a double,
  // and a function call where a frame should be.
  const char* bad[] = {
      "",
      "return 5",
      "return { frames = \"none\" }",
      "return {}",  // no frame list
      "return { frames = { { name = \"A.png\" } } }",
      "return { frames = { { spriteColorRect = { x = 0, y = 0, width = 1, height = 1 } } } }",
      "return { frames = { { name = \"A.png\", spriteColorRect = { x = 0, y = 0, width = 1 },"
      " uvRect = { u0 = 0, v0 = 0, u1 = 1, v1 = 1 }, spriteSourceSize = { width = 1, height = 1 }"
      " } } }",
      "return { frames = { { name = \"A.png\", spriteColorRect = { x = 0, y = 0, width = 1e999,"
      " height = 1 }, uvRect = { u0 = 0, v0 = 0, u1 = 1, v1 = 1 }, spriteSourceSize = { width ="
      " 1, height = 1 } } } }",
      "return { frames = { os.execute(\"true\") } }",
  };
  for (const char* text : bad)
    EXPECT_FALSE(shell::readAtlasData(text)) << text;
  // One bad frame spoils the whole description.
  EXPECT_TRUE(shell::readAtlasData(vantor::testing::atlasText(good)));
  // The same good row was accepted alone just above, so the refusal can only come from the added
  // frame, whose name is a number.
  EXPECT_FALSE(shell::readAtlasData(vantor::testing::atlasText(good + "    { name = 3 },\n")));
}

}  // namespace
