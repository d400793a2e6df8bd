// The entry of every test program: GoogleTest's own, with every layer's state put back before
// each test starts and after it ends. The reset runs before the fixture is made and after it is
// gone, so no fixture resets by hand and no test sees what the one before it left behind, in any
// order.
#include <gtest/gtest.h>

#include "ResetAllContexts.hpp"

namespace {

class FreshContextsPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { vantor::resetAllContexts(); }
  void OnTestEnd(const ::testing::TestInfo&) override { vantor::resetAllContexts(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Owned by GoogleTest from here on.
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshContextsPerTest);
  return RUN_ALL_TESTS();
}
