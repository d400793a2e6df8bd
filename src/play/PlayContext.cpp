#include "play/PlayContext.hpp"

namespace play {

namespace {
PlayContext& storage() {
  static PlayContext context;
  return context;
}
}  // namespace

PlayContext& playContext() {
  return storage();
}

void resetPlayContext() {
  storage() = PlayContext{};
}

}  // namespace play
