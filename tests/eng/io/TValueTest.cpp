#include "eng/io/TValue.hpp"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using eng::TValue;

enum class Scoped { Zero, One, Two };
enum Unscoped { kZero, kOne, kTwo };

// Enums and pointers convert to bool on their own; a value built from one must not quietly turn
// into a boolean.
TEST(TValue, AnEnumOrAPointerNeverBecomesABoolean) {
  EXPECT_FALSE((std::is_convertible_v<Unscoped, TValue>));
  EXPECT_FALSE((std::is_convertible_v<Scoped, TValue>));
  EXPECT_FALSE((std::is_constructible_v<TValue, int*>));
  EXPECT_FALSE((std::is_constructible_v<TValue, const TValue*>));

  EXPECT_TRUE((std::is_convertible_v<bool, TValue>));
  EXPECT_TRUE((std::is_convertible_v<const char*, TValue>));
  EXPECT_TRUE(TValue(true).isBoolean());
  EXPECT_EQ(TValue("text").str(), "text");
}

TEST(TValue, AnEnumIsStoredAsItsNumberOnRequest) {
  const TValue scoped(Scoped::Two);
  ASSERT_TRUE(scoped.isNumber());
  EXPECT_EQ(scoped.number(), 2);
  const TValue unscoped(kZero);
  ASSERT_TRUE(unscoped.isNumber());
  EXPECT_EQ(unscoped.number(), 0);
}

}  // namespace
