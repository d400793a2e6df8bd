/*
 * Translates the device profile and the build's engine choice into the puzzle's own types;
 * applyDeviceProfile writes both results into a context, replacing what it held.
 */
#include "puzzle/shell/DeviceBoard.hpp"

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"

namespace vantor {

LayoutFamily boardFamilyOf(base::DeviceFamily family) {
  switch (family) {
    case base::DeviceFamily::Tablet:
      return LayoutFamily::Tablet4x3;
    case base::DeviceFamily::Phone:
    case base::DeviceFamily::TallPhone:
      return LayoutFamily::Phone;
    // Wide leaves the switch and shares the final return with any value outside the enum, so an
    // unknown family gets the wide board.
    case base::DeviceFamily::Wide:
      break;
  }
  return LayoutFamily::Wide;
}

LayoutFamily layoutFamilyOfProfile() {
  return boardFamilyOf(base::deviceFamily());
}

EngineType engineTypeOfBuild() {
  return base::isSliderEngine() ? EngineType::Slider : EngineType::Swap;
}

BoardGeometry boardGeometryForProfile() {
  return geometryFor({layoutFamilyOfProfile(), base::GLOBAL_SCALE_X(), base::GLOBAL_SCALE_Y(),
                      static_cast<double>(base::WLP::getViewHeight())});
}

void applyDeviceProfile(PuzzleContext& context) {
  context.engineType = engineTypeOfBuild();
  context.geometry = boardGeometryForProfile();
}

}  // namespace vantor
