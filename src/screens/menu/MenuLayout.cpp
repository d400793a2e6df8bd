#include "screens/menu/MenuLayout.hpp"

#include "base/BuildSettings.hpp"
#include "base/DeviceClass.hpp"

namespace screens {

namespace {

// The slider game's places; the match game moves the play groups down by matchPlayDrop.
struct FamilyRow {
  MenuLayout slider;
  double matchPlayDrop;
};

FamilyRow rowOf(MenuFamily family) {
  switch (family) {
    case MenuFamily::Wide:
      return {{{0, -440},
               {-200, -80},
               {180, -10},
               {-40, 170},
               {-250, 520},
               {0, 445},
               {250, 520},
               0.95,
               true},
              40};
    case MenuFamily::Phone:
      return {{{0, -170},
               {-85, -55},
               {75, -20},
               {-17, 72},
               {-110, 200},
               {0, 165},
               {110, 200},
               0.8,
               false},
              10};
    case MenuFamily::TallPhone:
      return {{{0, -205},
               {-85, -40},
               {75, -5},
               {-17, 87},
               {-110, 235},
               {0, 200},
               {110, 235},
               0.8,
               true},
              0};
    case MenuFamily::Tablet:
      break;
  }
  return {{{0, -332},
           {-200, -110},
           {180, -40},
           {-40, 140},
           {-250, 420},
           {0, 345},
           {250, 420},
           1,
           false},
          40};
}

}  // namespace

MenuFamily menuFamily() {
  if (base::isGfx_3_2_320() || base::isGfx_3_2_640()) return MenuFamily::Phone;
  if (base::isGfx_16_9_640()) return MenuFamily::TallPhone;
  if (base::isGfx_16_9_720() || base::isGfx_16_9_1440() || base::isGfx_16_10_800() ||
      base::isGfx_16_10_1600())
    return MenuFamily::Wide;
  return MenuFamily::Tablet;
}

MenuLayout menuLayout(MenuFamily family, bool sliderGame) {
  const FamilyRow row = rowOf(family);
  MenuLayout layout = row.slider;
  if (!sliderGame) {
    for (base::Point* p : {&layout.play1, &layout.play2, &layout.play3})
      p->y += row.matchPlayDrop;
  }
  return layout;
}

MenuLayout menuLayout() {
  return menuLayout(menuFamily(), base::isSliderEngine());
}

}  // namespace screens
