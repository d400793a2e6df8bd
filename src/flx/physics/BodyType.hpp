#pragma once
// The physics facility's own body kinds.
namespace fl {

enum class BodyType { Static, Kinematic, Dynamic };

}  // namespace fl
