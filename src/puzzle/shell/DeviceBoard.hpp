#pragma once
// The board of the device we run on: the device profile's family and the build's game, mapped
// onto the puzzle's layout families and board geometry (touch mapping included). Read
// the profile, so call after WLP::init() and the Android overrides.
#include "base/DeviceFamily.hpp"
#include "puzzle/core/PuzzleContext.hpp"
#include "puzzle/rules/BoardGeometry.hpp"
#include "puzzle/rules/PieceValues.hpp"

namespace vantor {

// The board size of a device family (both phone heights share the phone board).
LayoutFamily boardFamilyOf(base::DeviceFamily family);
// The board size of the profile's device family.
LayoutFamily layoutFamilyOfProfile();
EngineType engineTypeOfBuild();
// The board geometry and touch mapping of the current profile.
BoardGeometry boardGeometryForProfile();
// Gives a puzzle context the build's game and the profile's geometry.
void applyDeviceProfile(PuzzleContext& context);

}  // namespace vantor
