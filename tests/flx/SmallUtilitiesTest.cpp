/*
 * Checks three helpers: comparison by operator name or function, list functions on vectors, and
 * delegation of named operations from one table to another. The delegation test uses two receiving
 * tables with one source, then changes and finally destroys the source to show what the forwarders
 * depend on.
 */
#include <gtest/gtest.h>

#include "fl/lang/ProgrammingError.hpp"
#include "flx/lang/Array.hpp"
#include "flx/lang/Delegation.hpp"
#include "flx/util/CompareUtil.hpp"

namespace {

namespace cu = fl::CompareUtil;
namespace ar = fl::array;

TEST(FlxCompareUtil, NamedAndGivenComparisons) {
  EXPECT_TRUE(cu::compare(2, 1, cu::GT));
  EXPECT_FALSE(cu::compare(2, 1));  // EQ when not given
  EXPECT_TRUE(cu::compare(std::string("a"), std::string("a")));
  const std::tuple<const char*, bool> onTwoAndOne[] = {{"EQ", false}, {"NE", true}, {"LT", false},
                                                       {"LE", false}, {"GT", true}, {"GE", true}};
  for (auto [name, expected] : onTwoAndOne)
    EXPECT_EQ(cu::compare(2, 1, std::string(name)), expected) << name;
  // The pair 2 and 1 cannot tell GE from GT or LE from LT; equal values can.
  EXPECT_TRUE(cu::compare(1, 1, cu::GE));
  EXPECT_TRUE(cu::compare(1, 1, cu::LE));

  std::vector<std::pair<int, int>> calls;
  std::function<bool(const int&, const int&)> f = [&](const int& a, const int& b) {
    calls.emplace_back(a, b);
    return true;
  };
  EXPECT_TRUE(cu::compare(1, 2, f));
  // The given function gets the operands in call order, and its result is passed on.
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_THROW(cu::compare(1, 2, std::string("XX")), fl::ProgrammingError);
}

TEST(FlxArray, ListOperations) {
  using V = std::vector<int>;
  EXPECT_EQ(ar::concat<int>(), V{});
  EXPECT_EQ(ar::concat(V{1, 2}, V{}, V{3}), (V{1, 2, 3}));
  EXPECT_EQ(ar::reverse(V{}), V{});
  EXPECT_EQ(ar::reverse(V{1, 2, 3}), (V{3, 2, 1}));

  V list{5, 7, 5};
  // Positions count from 1, which leaves 0 free to mean not found.
  EXPECT_EQ(ar::indexOf(list, 7), 2);
  EXPECT_EQ(ar::indexOf(list, 9), 0);
  // A value already in the list is not added again, and the result says so.
  EXPECT_FALSE(ar::insertElement(list, 7));
  EXPECT_EQ(list, (V{5, 7, 5}));
  EXPECT_TRUE(ar::insertElement(list, 9));
  EXPECT_EQ(ar::removeElement(list, 5), 1);  // the first of two
  EXPECT_EQ(list, (V{7, 5, 9}));
  EXPECT_EQ(ar::removeElement(list, 42), 0);
}

TEST(FlxDelegate, ForwardersRunOnTheSourceAndFollowItsChanges) {
  auto src = std::make_shared<fl::OperationTable>();
  fl::OperationTable* ranOn = nullptr;
  src->setOperation("add", [&](fl::OperationTable& self, const fl::List& args) {
    ranOn = &self;
    return fl::List{std::any_cast<int>(args[0]) + std::any_cast<int>(args[1])};
  });
  src->setOperation(
      "name", [](fl::OperationTable&, const fl::List&) { return fl::List{std::string("src")}; });

  fl::OperationTable one, all;
  // Naming an operation forwards just that one; leaving the name out forwards those the source
  // has.
  fl::delegate(one, src, "add");
  fl::delegate(all, src);
  EXPECT_TRUE(one.hasOperation("add"));
  EXPECT_FALSE(one.hasOperation("name"));
  EXPECT_TRUE(all.hasOperation("name"));

  auto sum = one.call("add", {2, 3});
  EXPECT_EQ(std::any_cast<int>(sum.at(0)), 5);
  // The call was made on one, yet the operation sees the source as self and so works on the
  // source's state.
  EXPECT_EQ(ranOn, src.get());

  // Looked up at each call: a replaced operation is the one that runs.
  src->setOperation("name", [](fl::OperationTable&, const fl::List&) {
    return fl::List{std::string("changed")};
  });
  EXPECT_EQ(std::any_cast<std::string>(all.call("name").at(0)), "changed");
  src->removeOperation("name");
  // The forwarder still exists in the receiving table, but its lookup in the source now fails.
  EXPECT_THROW(all.call("name"), fl::ProgrammingError);

  // This was the last owner, so the forwarder does not keep the source alive. A call after that
  // returns an empty list, unlike a removed operation, which throws.
  src.reset();
  EXPECT_TRUE(one.call("add", {1, 1}).empty());
}

}  // namespace
