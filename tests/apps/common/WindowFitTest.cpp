// The first window's size: the 768 x 1024 logical size scaled down to the display's usable area
// (aspect kept, room for the title bar), never up, and kept when the area is unknown.
#include <gtest/gtest.h>

#include "common/WindowFit.hpp"

namespace {

TEST(WindowFit, ScalesDownToTheUsableAreaOnly) {
  struct Case {
    int usableW, usableH, w, h;
  } cases[] = {
      {1920, 1200, 768, 1024},  // room enough: the logical size
      {1280, 900, 645, 860},    // too short: 860 high after the title bar
      {600, 2000, 600, 800},    // too narrow
      {0, 0, 768, 1024},        // unknown
      {1, 1, 1, 1},             // never 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.usableW << "x" << c.usableH);
    EXPECT_EQ(fitWindow(768, 1024, c.usableW, c.usableH), std::make_pair(c.w, c.h));
  }
}

}  // namespace
