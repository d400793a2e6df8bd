/*
 * Tests small helpers that mostly work on their arguments alone: number and time texts, plane
 * geometry, shuffling and copying. The platform queries are the exception, since they read the
 * booted device and the engine's clock, and so run on the device fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "DeviceFixture.hpp"
#include "base/Geometry.hpp"
#include "base/PlatformQueries.hpp"
#include "base/Shuffle.hpp"
#include "base/TextFormat.hpp"

using vantor::testing::DeviceTest;

namespace {

// Grouping starts at the first digits and stops where they end, so a sign is kept and the fraction
// in -1234.5678 gets no comma.
TEST(TextFormat, CommaVvalueGroupsTheFirstRunOfDigits) {
  struct Case {
    std::string in, out;
  } cases[] = {{"1234567", "1,234,567"},
               {"123", "123"},
               {"1000", "1,000"},
               {"999", "999"},
               {"100000", "100,000"},
               {"-1234.5678", "-1,234.5678"},
               {"+12345", "+12,345"},
               {"x", "x"},
               {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(base::commaVvalue(c.in), c.out) << c.in;
  EXPECT_EQ(base::commaVvalue(int64_t{1000}), "1,000");
  EXPECT_EQ(base::commaVvalue(1234.5), "1,234.5");
  // A whole double prints without a decimal part.
  EXPECT_EQ(base::commaVvalue(2500.0), "2,500");
}

TEST(TextFormat, TimeTexts) {
  EXPECT_EQ(base::toTime(3725), "01:02:05");
  EXPECT_EQ(base::toTime(59), "00:00:59");
  EXPECT_EQ(base::toTime(0), "00:00:00");
  // Hours do not wrap at a day: 360000 / 3600 is 100.
  EXPECT_EQ(base::toTime(360000), "100:00:00");
  // Without the flag the minutes hold the whole time: 3725 is 62 * 60 + 5.
  EXPECT_EQ(base::formatTime(3725), "62:05");
  EXPECT_EQ(base::formatTime(3725, true), "01:02:05");
  base::TimeComponents t = base::timeComponents(3725, true);
  EXPECT_EQ(t.hours, 1);
  EXPECT_EQ(t.minutes, 2);
  EXPECT_EQ(t.seconds, 5);
}

TEST(TextFormat, FormatNumber) {
  EXPECT_EQ(base::formatNumber(1234567.891), "1,234,567.89");
  // The half rounds away from zero, and the prefix goes between the sign and the digits.
  EXPECT_EQ(base::formatNumber(-1234.5, 0, "$"), "-$1,235");
  // A two-character negative marker wraps the number instead of preceding it.
  EXPECT_EQ(base::formatNumber(-12.5, 1, "", "()"), "(12.5)");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(base::formatNumber(-0.001, 2), "0.00");
}

TEST(Geometry, MidPointAngleDistanceAndTouchBox) {
  base::Point m = base::getMidPoint(0, 0, 10, -4);
  EXPECT_DOUBLE_EQ(m.x, 5);
  EXPECT_DOUBLE_EQ(m.y, -2);
  EXPECT_DOUBLE_EQ(base::calcAngleRotation(0, 0, 0, 1), 90);
  EXPECT_DOUBLE_EQ(base::calcAngleRotation(0, 0, -1, 0), 180);
  EXPECT_DOUBLE_EQ(base::calcAngleRotation(0, 0, 0, -1), -90);
  EXPECT_DOUBLE_EQ(base::calcDistance(1, 1, 4, 5), 5);
  // The box is 10 wide and 20 high around its centre, so it reaches 5 sideways and 10 up and down.
  EXPECT_TRUE(base::isTouchAtObjectEx(10, 20, 0, 0, 5, 10));  // the corner counts
  EXPECT_TRUE(base::isTouchAtObjectEx(10, 20, 0, 0, -5, -10));
  EXPECT_FALSE(base::isTouchAtObjectEx(10, 20, 0, 0, 5.01, 0));
  EXPECT_FALSE(base::isTouchAtObjectEx(10, 20, 0, 0, 0, -10.01));
}

TEST(Shuffle, ShortArraysComeBackUnchangedAndCloneShares) {
  std::vector<int> none, one{4};
  EXPECT_TRUE(base::shuffleArray(none).empty());
  EXPECT_EQ(base::shuffleArray(one), std::vector<int>{4});
  std::vector<int> big{1, 2, 3};
  // The same vector is returned, shuffled in place, not a copy.
  EXPECT_EQ(&base::shuffleArray(big), &big);

  auto shared = std::make_shared<int>(1);
  std::map<std::string, std::shared_ptr<int>> t{{"a", shared}};
  // The copy is shallow: adding a key leaves the source map alone, but both maps point to the same
  // int.
  auto c = base::clone(t);
  c["b"] = nullptr;
  EXPECT_EQ(t.size(), 1u);
  EXPECT_EQ(c["a"], shared);
}

TEST_F(DeviceTest, PlatformQueries) {
  boot("iOS", 768, 1024);
  EXPECT_TRUE(base::hasGameCentre());
  EXPECT_TRUE(base::hasFacebook());
  EXPECT_TRUE(base::isPowered(8, 2));
  EXPECT_TRUE(base::isPowered(2, 2));
  EXPECT_FALSE(base::isPowered(12, 2));
  // Powers of 1 never reach 5, and dividing by 1 would never shrink it.
  EXPECT_FALSE(base::isPowered(5, 1));
  // The test asks only for the range, so it holds in whatever time zone the hour is reckoned.
  eng::Engine::get().setWallClock([] { return int64_t{0}; });
  int h = base::currentHour();
  EXPECT_GE(h, 0);
  EXPECT_LE(h, 23);
}

}  // namespace
