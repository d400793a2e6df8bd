#pragma once
// The board of the device we run on: the device profile's class and the build's game, mapped onto
// the puzzle's device classes, layout families and board geometry (touch mapping included). Read
// the profile, so call after WLP::init() and the Android overrides.
#include <optional>

#include "puzzle/core/PuzzleContext.hpp"
#include "puzzle/rules/BoardGeometry.hpp"
#include "puzzle/rules/PieceValues.hpp"

namespace vantor {

// The profile's device class; none for a view that no class predicate names (iOS only).
std::optional<DeviceClass> deviceClassOfProfile();
// A view without a class lays out as a wide screen: it is neither a phone (the scalers treat it
// as the 2x design space) nor one of the two tablet sizes.
LayoutFamily layoutFamilyOfProfile();
EngineType engineTypeOfBuild();
// The board geometry and touch mapping of the current profile.
BoardGeometry boardGeometryForProfile();
// Gives a puzzle context the build's game and the profile's geometry.
void applyDeviceProfile(PuzzleContext& context);

}  // namespace vantor
