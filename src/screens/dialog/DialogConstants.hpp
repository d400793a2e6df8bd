#pragma once
// The look of the dialogs: fonts, colours, the two option labels, the pressed-button scale, and
// the positions and sizes of boards, texts, buttons and volume sliders. Positions are design units
// from the dialog layer's centre (y down). They come in two sets chosen by the device class: the
// tablet set (4:3 and the wide views, in the 2x space) and the phone set (1x space). The dialog
// scene and the reward scene read them.
#include "eng/gfx/Color.hpp"

namespace screens {

inline constexpr const char* DIALOG_TITLE_FONT = "fonts/mailrays.ttf";
inline constexpr const char* DIALOG_TEXT_FONT = "fonts/mailrays.ttf";
inline constexpr eng::Color DIALOG_TITLE_COLOR{0.271, 0, 0.98, 1};
inline constexpr eng::Color DIALOG_TEXT_COLOR{0.761, 0, 0.98, 1};
inline constexpr const char* MUSIC_OPTION_TEXT = "Ambient Music";
inline constexpr const char* SOUND_OPTION_TEXT = "Sound Effects";
// Every pressed-state image shows at this fraction of its size.
inline constexpr double BTN_PRESS_SCALE_X = 0.75;
inline constexpr double BTN_PRESS_SCALE_Y = 0.75;

struct DialogLayout {
  double DIALOG_BOARD_POS_X, DIALOG_BOARD_POS_Y;  // centre of the board
  double DIALOG_TITLE_FONT_SIZE;
  double DIALOG_TEXT_FONT_SIZE;                   // every text but titles
  double DIALOG_TITLE_POS_X, DIALOG_TITLE_POS_Y;  // read by the reward scene only
  double DIALOG_TEXT_POS_X, DIALOG_TEXT_POS_Y;    // centre of the body text
  double DIALOG_TEXT_SIZE_H;                      // height of the body text box
  double DIALOG_BTN_LEFT_POS_X, DIALOG_BTN_RIGHT_POS_X, DIALOG_BTN_POS_Y;  // two-button row
  double DIALOG_MUSIC_SLIDER_POS_X, DIALOG_MUSIC_SLIDER_POS_Y;
  double DIALOG_SOUND_SLIDER_POS_X, DIALOG_SOUND_SLIDER_POS_Y;
  double DIALOG_MUSIC_TEXT_POS_X, DIALOG_MUSIC_TEXT_POS_Y;
  double DIALOG_SOUND_TEXT_POS_X, DIALOG_SOUND_TEXT_POS_Y;
  // Half-width and half-height of a knob's slide box (the height is not halved on phones).
  double DIALOG_SLIDER_SLIDE_AREA_X, DIALOG_SLIDER_SLIDE_AREA_Y;
  // The knob travel that maps to volume 1.
  double DIALOG_SLIDER_SLIDE_WIDTH;
  // The body texts and control labels of the dialog kinds: DIALOG_TEXT_FONT_SIZE, raised on the
  // phones, where it read too small at arm's length.
  double bodyTextSize;

  bool operator==(const DialogLayout&) const = default;
};

extern const DialogLayout kTabletDialogLayout;
extern const DialogLayout kPhoneDialogLayout;

// The set of the current device profile: 4:3 views take the tablet set, the three phone views the
// phone set, the wide views the tablet set; a view of no known class takes the tablet set too.
const DialogLayout& dialogLayout();

}  // namespace screens
