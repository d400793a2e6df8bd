#include "puzzle/shell/DeviceBoard.hpp"

#include "base/BuildSettings.hpp"
#include "base/DeviceClass.hpp"
#include "base/WLP.hpp"

namespace vantor {

std::optional<DeviceClass> deviceClassOfProfile() {
  if (base::isGfx_4_3_768()) return DeviceClass::Gfx_4_3_768;
  if (base::isGfxiPadRetina()) return DeviceClass::GfxiPadRetina;
  if (base::isGfx_3_2_320()) return DeviceClass::Gfx_3_2_320;
  if (base::isGfx_3_2_640()) return DeviceClass::GfxiPhoneRetina;
  if (base::isGfx_16_9_640()) return DeviceClass::GfxiPhoneTall;
  if (base::isGfx_16_9_720()) return DeviceClass::Gfx_16_9_720;
  if (base::isGfx_16_10_800()) return DeviceClass::Gfx_16_10_800;
  if (base::isGfx_16_9_1440()) return DeviceClass::Gfx_16_9_1440;
  if (base::isGfx_16_10_1600()) return DeviceClass::Gfx_16_10_1600;
  return std::nullopt;
}

LayoutFamily layoutFamilyOfProfile() {
  const auto device = deviceClassOfProfile();
  return device ? familyOf(*device) : LayoutFamily::Wide;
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
