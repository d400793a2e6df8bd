#pragma once
// A misuse of the framework by its caller (a missing argument, a wrong value type). Game logic
// raises nothing; this is for errors no running game should reach.
#include <stdexcept>
#include <string>

namespace fl {

class ProgrammingError : public std::logic_error {
 public:
  explicit ProgrammingError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace fl
