/*
 * Holds the two constant tables of dialog measures and chooses between them by device family.
 * dialogLayout() asks for the family at each call and hands out a reference to a table, so nothing
 * is copied or cached here.
 */
#include "screens/dialog/DialogConstants.hpp"

#include "base/DeviceFamily.hpp"

namespace screens {

// The button offsets suit a board at height scale 1; a dialog may multiply them by its board's
// scale.
const DialogLayout kTabletDialogLayout{
    .DIALOG_BOARD_POS_X = 0,
    .DIALOG_BOARD_POS_Y = 10,
    .DIALOG_TITLE_FONT_SIZE = 32,
    .DIALOG_TEXT_FONT_SIZE = 20,
    .DIALOG_TITLE_POS_X = 0,
    .DIALOG_TITLE_POS_Y = -120,
    .DIALOG_TEXT_POS_X = 0,
    .DIALOG_TEXT_POS_Y = -5,
    .DIALOG_TEXT_SIZE_H = 300,
    .DIALOG_BTN_LEFT_POS_X = -110,
    .DIALOG_BTN_RIGHT_POS_X = 110,
    .DIALOG_BTN_POS_Y = 170,
    .DIALOG_MUSIC_SLIDER_POS_X = 50,
    .DIALOG_MUSIC_SLIDER_POS_Y = -120,
    .DIALOG_SOUND_SLIDER_POS_X = 50,
    .DIALOG_SOUND_SLIDER_POS_Y = -40,
    .DIALOG_MUSIC_TEXT_POS_X = -150,
    .DIALOG_MUSIC_TEXT_POS_Y = -120,
    .DIALOG_SOUND_TEXT_POS_X = -150,
    .DIALOG_SOUND_TEXT_POS_Y = -40,
    .DIALOG_SLIDER_SLIDE_AREA_X = 600,
    .DIALOG_SLIDER_SLIDE_AREA_Y = 50,
    .DIALOG_SLIDER_SLIDE_WIDTH = 160,
    .bodyTextSize = 20,
};

// Many positions are half the tablet's, but not all: the sliders stand at 30 rather than 25, the
// labels at -70 rather than -75, and the slide box keeps its height of 50. A change to one table
// therefore needs its own value in the other.
const DialogLayout kPhoneDialogLayout{
    .DIALOG_BOARD_POS_X = 0,
    .DIALOG_BOARD_POS_Y = 5,
    .DIALOG_TITLE_FONT_SIZE = 20,
    .DIALOG_TEXT_FONT_SIZE = 10,
    .DIALOG_TITLE_POS_X = 0,
    .DIALOG_TITLE_POS_Y = -60,
    .DIALOG_TEXT_POS_X = 0,
    .DIALOG_TEXT_POS_Y = -2,
    .DIALOG_TEXT_SIZE_H = 200,
    .DIALOG_BTN_LEFT_POS_X = -55,
    .DIALOG_BTN_RIGHT_POS_X = 55,
    .DIALOG_BTN_POS_Y = 85,
    .DIALOG_MUSIC_SLIDER_POS_X = 30,
    .DIALOG_MUSIC_SLIDER_POS_Y = -60,
    .DIALOG_SOUND_SLIDER_POS_X = 30,
    .DIALOG_SOUND_SLIDER_POS_Y = -20,
    .DIALOG_MUSIC_TEXT_POS_X = -70,
    .DIALOG_MUSIC_TEXT_POS_Y = -60,
    .DIALOG_SOUND_TEXT_POS_X = -70,
    .DIALOG_SOUND_TEXT_POS_Y = -20,
    .DIALOG_SLIDER_SLIDE_AREA_X = 320,
    .DIALOG_SLIDER_SLIDE_AREA_Y = 50,
    .DIALOG_SLIDER_SLIDE_WIDTH = 90,
    .bodyTextSize = 12,
};

const DialogLayout& dialogLayout() {
  return base::isPhoneFamily(base::deviceFamily()) ? kPhoneDialogLayout : kTabletDialogLayout;
}

}  // namespace screens
