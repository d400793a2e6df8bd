/*
 * Looks up the main menu's coordinates by device family and moves the three play groups down for
 * the match game. The shift is made on a copy of the row, and the overload without arguments
 * supplies the running device and game.
 */
#include "screens/menu/MenuLayout.hpp"

#include "base/BuildSettings.hpp"

namespace screens {

namespace {

// The slider game's places; the match game moves the play groups down by matchPlayDrop.
struct FamilyRow {
  // Filled by position below, in MenuLayout's field order; swapping two points there would
  // misplace items without a compile error.
  MenuLayout slider;
  double matchPlayDrop;
};

FamilyRow rowOf(base::DeviceFamily family) {
  switch (family) {
    case base::DeviceFamily::Wide:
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
    case base::DeviceFamily::Phone:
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
    case base::DeviceFamily::TallPhone:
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
    // Leaves the switch for the row after it, which also serves a value outside the listed
    // families.
    case base::DeviceFamily::Tablet:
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

MenuLayout menuLayout(base::DeviceFamily family, bool sliderGame) {
  const FamilyRow row = rowOf(family);
  MenuLayout layout = row.slider;
  if (!sliderGame) {
    // On a phone play1 goes from y -55 to -45; the tall phone's drop of 0 keeps both games alike.
    for (base::Point* p : {&layout.play1, &layout.play2, &layout.play3})
      p->y += row.matchPlayDrop;
  }
  return layout;
}

MenuLayout menuLayout() {
  return menuLayout(base::deviceFamily(), base::isSliderEngine());
}

}  // namespace screens
