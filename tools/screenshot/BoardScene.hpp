#pragma once
// The screenshot tool's "board" scene: the running game's board dealt over its first play
// background, laid out for the device class as the play screen lays it out. The deal starts at
// time 0.
#include <memory>

#include "HeadlessWorld.hpp"

namespace vantor {

// Returns what must stay alive while the scene runs.
std::shared_ptr<void> buildBoardScene(HeadlessWorld& world);

}  // namespace vantor
