#pragma once
// How the persistence answers a cloud-save conflict. The leaderboard and cloud-save service lives
// in a higher layer and installs its resolveWhispersyncConflict here; until it does, a conflict
// gets no answer (as off mobile).
#include <any>
#include <functional>
#include <string>

namespace shell {

// The service's handle of the data set, handed back untouched.
using WhispersyncMap = std::any;

// useLocal true keeps the device's copy, false takes the cloud's.
using ResolveWhispersyncConflict =
    std::function<void(const WhispersyncMap& map, const std::string& key, bool useLocal)>;

}  // namespace shell
