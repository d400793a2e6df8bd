#pragma once
// The checks of the saved state and settings as start-up reads them: a value outside its range
// takes its default and a key nobody reads is dropped (a file of stray keys would otherwise be
// carried and rewritten at every save), each kind of repair told in one line naming the file.
#include <string>

#include "eng/io/TValue.hpp"

namespace shell {

// The volumes must be numbers from 0 to 1 (an absent one stays absent); `defaults` gives theirs.
void mendSettings(eng::TValue& settings, const eng::TValue& defaults, const std::string& path);
// The count of game starts must be a whole number from 0 (else 0).
void mendState(eng::TValue& state, const std::string& path);

}  // namespace shell
