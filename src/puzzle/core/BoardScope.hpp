#pragma once
// Everything one board has pending in time: piece moves, pop-ins and the controller's timers.
// They run in one action group of the engine's tree (so they freeze with the whole-game pause);
// a board reset stops them all and starts a new generation, so nothing armed for one game fires
// in the next.
#include <cstdint>
#include <functional>
#include <memory>

#include "eng/core/Action.hpp"
#include "eng/core/Timer.hpp"
#include "puzzle/rules/BoardGeometry.hpp"

namespace vantor {

class BoardScope : public std::enable_shared_from_this<BoardScope> {
 public:
  // Made only as a shared object (its timers hold it weakly).
  static std::shared_ptr<BoardScope> make(const BoardGeometry& geometry) {
    return std::shared_ptr<BoardScope>(new BoardScope(geometry));
  }
  ~BoardScope();

  const BoardGeometry& geometry() const { return geometry_; }
  uint64_t generation() const { return generation_; }

  // Starts the action in the board's group.
  void run(const std::shared_ptr<eng::Action>& action);
  // Calls fn after `seconds` (at once when 0), unless the board is reset first.
  std::shared_ptr<eng::Timer> after(double seconds, std::function<void()> fn);
  static void cancel(std::shared_ptr<eng::Timer>& timer);
  // Stops everything pending; a new generation begins.
  void reset();
  // Pending actions (for tests).
  size_t pendingCount() const;

 private:
  explicit BoardScope(const BoardGeometry& geometry) : geometry_(geometry) {}
  const std::shared_ptr<eng::ActionGroup>& group();
  BoardGeometry geometry_;
  std::shared_ptr<eng::ActionGroup> group_;
  uint64_t generation_ = 1;
};

}  // namespace vantor
