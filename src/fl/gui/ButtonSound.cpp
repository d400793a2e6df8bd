/*
 * Holds the callback in a function-local static, which is constructed on first use.
 */
#include "fl/gui/ButtonSound.hpp"

#include <utility>

namespace fl::ButtonSound {
namespace {
Player& player() {
  static Player p;
  return p;
}
}  // namespace

void setPlayer(Player p) {
  player() = std::move(p);
}

void play() {
  if (player()) player()();
}

}  // namespace fl::ButtonSound
