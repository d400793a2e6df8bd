/*
 * Tests a list kept in a plain vector, l, but addressed by positions that count from 1, with 0
 * meaning not found. An empty element ends any bulk fill and is ignored by add, so the list has no
 * gaps. Reads outside the list give an empty result and removals there do nothing. Loops look up
 * each position afresh, so changes made inside the body affect what comes next.
 */
#include "base/WLPList.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "eng/core/Engine.hpp"

namespace {

using Names = base::WLPList<std::string>;

std::vector<std::string> contents(const Names& list) {
  return list.l;
}

TEST(WLPList, StopsAtTheFirstNilAndEmptyListsGiveNothing) {
  auto one = std::make_shared<int>(1), three = std::make_shared<int>(3);
  // The values after the null are dropped, so three never enters the list.
  base::WLPList<std::shared_ptr<int>> list{one, nullptr, three};
  EXPECT_EQ(list.length(), 1);
  list.add(nullptr);
  EXPECT_EQ(list.length(), 1);

  Names empty;
  EXPECT_FALSE(empty.pop());
  EXPECT_FALSE(empty.popFirst());
  EXPECT_FALSE(empty.getLast());
  EXPECT_EQ(empty.length(), 0);
}

TEST(WLPList, AbsentValuesAndPositionsOutsideChangeNothing) {
  Names list{"a", "b", "c"};
  list.remove("x");
  EXPECT_EQ(list.indexOf("x"), 0);
  // Position 0 is just before the first element and 4 just after the last.
  list.removeObjectAtIndex(0);
  list.removeObjectAtIndex(4);
  EXPECT_EQ(contents(list), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(list.objectAtIndex(0));
  EXPECT_FALSE(list.objectAtIndex(4));
  EXPECT_EQ(list.objectAtIndex(3), "c");
}

TEST(WLPList, RemovalsCloseTheGapAndEndsComeOff) {
  Names list{"a", "b", "c", "b"};
  list.remove("b");  // the first equal one
  EXPECT_EQ(contents(list), (std::vector<std::string>{"a", "c", "b"}));
  list.removeObjectAtIndex(1);
  // With a gone the list is c, b, so b has moved from 3 to 2.
  EXPECT_EQ(list.indexOf("b"), 2);
  list.push("d");
  EXPECT_EQ(list.getLast(), "d");
  EXPECT_EQ(list.pop(), "d");
  EXPECT_EQ(list.popFirst(), "c");
  EXPECT_EQ(contents(list), (std::vector<std::string>{"b"}));
  list.clear();
  EXPECT_EQ(list.length(), 0);
}

TEST(WLPList, IdentityOfSharedElements) {
  // Equal values in separate objects, to show that shared pointers are compared by address.
  auto a = std::make_shared<int>(5), b = std::make_shared<int>(5);
  base::WLPList<std::shared_ptr<int>> list{a};
  EXPECT_EQ(list.indexOf(a), 1);
  EXPECT_EQ(list.indexOf(b), 0);  // the same table, not an equal one
}

TEST(WLPList, LoadFromTableStopsAtTheFirstGap) {
  base::WLPList<std::shared_ptr<int>> list;
  auto x = std::make_shared<int>(1);
  list.loadFromTable({x, x, nullptr, x});
  EXPECT_EQ(list.length(), 2);
}

TEST(WLPList, IterateRecomputesThePosition) {
  Names list{"a", "b", "c"};
  std::vector<std::string> seen;
  for (auto [i, e] : list.iterate()) {
    seen.push_back(e);
    // After the removal the list is b, c, and the loop goes on to position 2, which is c.
    if (e == "a") list.remove("a");  // b moves into position 1 and is skipped
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));

  Names grow{"a"};
  seen.clear();
  for (auto [i, e] : grow.iterate()) {
    seen.push_back(std::to_string(i) + e);
    // The length is read again on each step, so elements added in the body are visited; the check
    // on the length is what ends this loop.
    if (grow.length() < 3) grow.add(e + "+");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1a", "2a+", "3a++"}));
}

// Seeding the engine's random stream again with the same number must repeat the order. The sort
// then shows that shuffling only moved elements, losing and repeating none.
TEST(WLPList, ShuffleUsesTheRulesStream) {
  eng::seedRandom(7);
  base::WLPList<int> a{1, 2, 3, 4, 5, 6, 7, 8};
  a.shuffle();
  eng::seedRandom(7);
  base::WLPList<int> b{1, 2, 3, 4, 5, 6, 7, 8};
  b.shuffle();
  EXPECT_EQ(a.l, b.l);
  std::vector<int> sorted = a.l;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
