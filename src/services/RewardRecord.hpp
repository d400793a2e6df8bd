#pragma once
// One reward offer, as the reward scene turns it into a button.
#include <string>

namespace services {

struct RewardRecord {
  int id = 0;
  bool enable = true;   // a false offer is shown disabled
  std::string imgFile;  // the button's frame in the dialog atlas

  friend bool operator==(const RewardRecord&, const RewardRecord&) = default;
};

}  // namespace services
