/*
 * Keeps the one PlayContext in a function-local static, built at the first call.
 */
#include "play/PlayContext.hpp"

#include "fl/display/ActionScope.hpp"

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

fl::ActionScope& playScope() {
  return madeOnFirstUse(storage().scope);
}

void resetPlayContext() {
  // The context keeps its address, but its slots and flow queries become empty.
  storage() = PlayContext{};
}

}  // namespace play
