/*
 * Tests a doubly linked list whose links live inside the elements. The list keeps the first and
 * last element and a length, and adding or removing rewrites the links of the neighbours. An
 * element taken out has both links cleared, which matters to loops: iteration follows those links,
 * so removing the current element ends it.
 */
#include "base/LinkedList.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The links come from the base class, which takes the element's own type as its parameter.
struct Item : base::LinkedListLinks<Item> {
  explicit Item(std::string n) : name(std::move(n)) {}
  std::string name;
};
using ItemPtr = std::shared_ptr<Item>;

ItemPtr item(const char* n) {
  return std::make_shared<Item>(n);
}

std::vector<std::string> names(const base::LinkedList<Item>& list) {
  std::vector<std::string> out;
  for (const auto& e : list.iterate())
    out.push_back(e->name);
  return out;
}

TEST(LinkedList, PushesInOrderUpToTheFirstNil) {
  auto a = item("a"), b = item("b");
  // The empty pointer ends the argument list, so b is not added here and can be pushed below.
  base::LinkedList<Item> list(a, ItemPtr(), b);
  EXPECT_EQ(list.length, 1);
  list.push(b);
  EXPECT_EQ(names(list), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(list.first, a);
  EXPECT_EQ(list.last, b);
  EXPECT_EQ(a->_next, b);
  // The back link is weak, so neighbours do not keep each other alive in a cycle.
  EXPECT_EQ(b->_prev.lock(), a);
  // Positions count from 1, and one past the end gives null.
  EXPECT_EQ(list.getObject(2), b);
  EXPECT_EQ(list.getObject(3), nullptr);
}

TEST(LinkedList, RemovingRelinksTheNeighboursAndClearsTheLinks) {
  auto a = item("a"), b = item("b"), c = item("c");
  base::LinkedList<Item> list(a, b, c);
  list.remove(b);
  EXPECT_EQ(names(list), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(b->_next, nullptr);
  EXPECT_EQ(b->_prev.lock(), nullptr);
  EXPECT_EQ(c->_prev.lock(), a);
  list.remove(b);  // not in the list any more: nothing happens
  EXPECT_EQ(list.length, 2);
  list.remove(a);
  list.remove(c);
  EXPECT_EQ(list.first, nullptr);
  EXPECT_EQ(list.last, nullptr);
  EXPECT_EQ(list.length, 0);
}

TEST(LinkedList, PopsFromBothEnds) {
  base::LinkedList<Item> empty;
  EXPECT_EQ(empty.pop(), nullptr);
  EXPECT_EQ(empty.popFirst(), nullptr);
  EXPECT_EQ(empty.getLast(), nullptr);

  base::LinkedList<Item> list(item("a"), item("b"), item("c"));
  auto last = list.pop();
  EXPECT_EQ(last->name, "c");
  EXPECT_EQ(last->_prev.lock(), nullptr);
  auto first = list.popFirst();
  EXPECT_EQ(first->name, "a");
  EXPECT_EQ(first->_next, nullptr);
  EXPECT_EQ(names(list), (std::vector<std::string>{"b"}));
  EXPECT_EQ(list.getLast()->name, "b");
}

TEST(LinkedList, UnlinkingTheCurrentElementEndsTheLoop) {
  base::LinkedList<Item> list(item("a"), item("b"), item("c"));
  std::vector<std::string> seen;
  for (const auto& e : list.iterate()) {
    seen.push_back(e->name);
    // Clears b's next link, so the loop cannot reach c, although c stays in the list.
    if (e->name == "b") list.remove(e);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(names(list), (std::vector<std::string>{"a", "c"}));
}

TEST(LinkedList, AnElementOfAnotherListIsLeftAlone) {
  // As the only element, a has no neighbours, so its links alone do not show that it belongs to a
  // list.
  auto a = item("a");
  base::LinkedList<Item> one(a), other(item("x"));
  other.remove(a);
  EXPECT_EQ(one.length, 1);
  EXPECT_EQ(other.length, 1);
}

}  // namespace
