#pragma once
// The four phases of a contact between two fixtures.
namespace fl {

enum class ContactPhase { Begin, End, PreSolve, PostSolve };

}  // namespace fl
