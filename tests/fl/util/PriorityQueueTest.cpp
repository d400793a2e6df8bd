/*
 * Checks insertion order, access by position and removal in a queue ranked by a comparator
 * function. The tests push small objects and read the order back through each().
 */
#include "fl/util/PriorityQueue.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Objects are (name, nest level); the comparator ranks the shallower object above.
struct Obj {
  char name;
  int level;
  // Identity is the name alone, so the level affects ranking but not which object is found.
  bool operator==(const Obj& o) const { return name == o.name; }
};

int byNestLevel(const Obj& a, const Obj& b) {
  return a.level < b.level ? 1 : a.level == b.level ? 0 : -1;
}

std::vector<char> names(const fl::PriorityQueue<Obj>& q) {
  std::vector<char> out;
  q.each([&](size_t, const Obj& o) { out.push_back(o.name); });
  return out;
}

TEST(PriorityQueue, APushGoesRightAfterTheFirstObjectNestedDeeper) {
  fl::PriorityQueue<Obj> q(byNestLevel);
  q.push({'a', 2});
  q.push({'b', 3});
  q.push({'c', 1});
  // No object is deeper than b when it is pushed, so it goes last; c at level 1 then meets a at
  // level 2 first and lands right behind it.
  EXPECT_EQ(names(q), (std::vector<char>{'a', 'c', 'b'}));
  q.push({'d', 2});
  EXPECT_EQ(names(q), (std::vector<char>{'a', 'c', 'b', 'd'}));
}

TEST(PriorityQueue, PushingAgainMovesTheObjectInsteadOfDuplicatingIt) {
  fl::PriorityQueue<Obj> q(byNestLevel);
  q.push({'a', 1});
  q.push({'b', 1});
  q.push({'a', 1});
  EXPECT_EQ(names(q), (std::vector<char>{'b', 'a'}));
}

TEST(PriorityQueue, PollGetAndRemove) {
  fl::PriorityQueue<Obj> q(byNestLevel);
  q.push({'a', 1});
  q.push({'b', 1});
  EXPECT_EQ(q.get(2)->name, 'b');
  // Positions start at 1, so with two objects both 0 and 3 are out of range and give an empty
  // result.
  EXPECT_FALSE(q.get(0));
  EXPECT_FALSE(q.get(3));
  EXPECT_FALSE(q.remove({'z', 1}));
  EXPECT_EQ(q.poll()->name, 'a');
  EXPECT_EQ(q.remove({'b', 1})->name, 'b');
  EXPECT_FALSE(q.poll());
  EXPECT_EQ(q.size(), 0u);
}

TEST(PriorityQueue, AMissingComparatorIsRefused) {
  try {
    fl::PriorityQueue<Obj> q(nullptr);
    FAIL();
  } catch (const fl::ProgrammingError& e) {
    EXPECT_STREQ(e.what(), "comparetor is nil!");
  }
}

}  // namespace
