/*
 * Builds the two volume sliders and two switches and turns touches on them into stored settings. A
 * slider touch is matched to its slider by the touched prop, then moves the knob, whose clamped
 * position gives the volume written to gameConfig and sent to the audio. Setting a volume by value
 * joins the same path after conversion to an x. A switch tap flips a key of the saved state
 * instead. The object must already be owned by a shared_ptr when it is built, because its
 * listeners and click handlers are made from that ownership.
 */
#include "screens/dialog/OptionsControls.hpp"

#include <cmath>

#include "base/Geometry.hpp"
#include "base/Scalers.hpp"
#include "fl/core/Make.hpp"
#include "fl/event/TouchEvents.hpp"
#include "screens/dialog/DialogConstants.hpp"
#include "screens/dialog/DialogWidgets.hpp"
#include "screens/menu/MenuSceneHandler.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"
#include "shell/audio/WlPAudio.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

namespace screens {
namespace {

// Gives a non-owning pointer for comparison, null when the event is not a routed touch or carries
// no prop.
const eng::Prop* touchingPropOf(fl::Event& e) {
  auto* touch = dynamic_cast<fl::RoutedTouchEvent*>(&e);
  return touch ? touch->touchingProp.get() : nullptr;
}

const fl::RoutedTouchEvent* routed(fl::Event& e) {
  return dynamic_cast<fl::RoutedTouchEvent*>(&e);
}

// Moves the knob to x within its range (y kept); the volume it then stands for.
double placeKnob(fl::Sprite& knob, const KnobRange& range, double x) {
  // The volume comes from the clamped x, so it matches what the knob shows. With the slider at 100
  // and a slide width of 200 the range is -3 to 192: asking for 250 puts the knob at 192, which
  // stands for 195 / 200 = 0.975.
  const double at = range.clampX(x);
  knob.setLoc(at, knob.loc().y);
  return range.volumeAt(at);
}

// Flips a switch key of the saved state and saves the state; returns the new value.
bool flipStateSwitch(const char* key) {
  // Reads through stateSwitchOn, so an absent key counts as on and its first flip stores false.
  const bool on = !stateSwitchOn(key);
  shell::savedState().set(key, on);
  shell::GameData::saveState(shell::savedState());
  return on;
}

}  // namespace

bool stateSwitchOn(const char* key) {
  // The nil test comes first because an absent key means on here; isStateSet decides for a key
  // that has a value.
  const eng::TValue& v = shell::savedState()[key];
  return v.isNil() || shell::isStateSet(key);
}

std::shared_ptr<OptionsControls> OptionsControls::create(const std::shared_ptr<fl::Layer>& layer,
                                                         const fl::Sprite& board,
                                                         fl::Group& group) {
  // The shared_ptr has to exist before build runs, as shared_from_this throws while nothing owns
  // the object. The constructor is private, which rules out make_shared.
  std::shared_ptr<OptionsControls> controls(new OptionsControls());
  controls->build(layer, board, group);
  return controls;
}

void OptionsControls::build(const std::shared_ptr<fl::Layer>& layer, const fl::Sprite& board,
                            fl::Group& group) {
  const DialogLayout& L = dialogLayout();
  // Sliders come before their labels, since a label's width is worked out from the finished knob
  // and its range.
  music_ = makeSlider(layer, group, L.DIALOG_MUSIC_SLIDER_POS_X, L.DIALOG_MUSIC_SLIDER_POS_Y,
                      "musicVolumeKnob");
  sound_ = makeSlider(layer, group, L.DIALOG_SOUND_SLIDER_POS_X, L.DIALOG_SOUND_SLIDER_POS_Y,
                      "soundVolumeKnob");

  const double boardWidth = board.getWidth() * std::abs(board.scl().x);
  // A slider's label keeps the left edge of its design box (0.2 of the board) but reaches on to
  // just short of where the knob can stand, so its words fit; a label still too long for that
  // breaks between its words onto a second line.
  auto sliderLabel = [&](const char* text, double x, double y, const Slider& slider) {
    // The design box is centred on x, so its left edge lies 0.1 of the board to the left. With x
    // -150, a board 500 wide, minX -50, half a knob 20 and an adjusted gap of 12, left is -200 and
    // right is -82: a box 118 wide, centred at -141.
    const double left = x - 0.1 * boardWidth;
    const double knobHalf = slider.knob->getWidth() * std::abs(slider.knob->scl().x) / 2;
    const double right = slider.range.minX - knobHalf - base::layoutIPhoneAdjust(12);
    auto label = createDialogLabel(text, dialogBodyStyle("left", "center"), right - left,
                                   2 * L.bodyTextSize, layer);
    label->fitHeight();
    label->setLoc((left + right) / 2, y);
    group.addChild(label);
    return label;
  };
  music_.label =
      sliderLabel(MUSIC_OPTION_TEXT, L.DIALOG_MUSIC_TEXT_POS_X, L.DIALOG_MUSIC_TEXT_POS_Y, music_);
  sound_.label =
      sliderLabel(SOUND_OPTION_TEXT, L.DIALOG_SOUND_TEXT_POS_X, L.DIALOG_SOUND_TEXT_POS_Y, sound_);

  comets_ = makeToggle(layer, group,
                       {.text = "Animated Comets",
                        .y = base::layoutIPhoneAdjust(40),
                        .labelWidth = 0.5 * boardWidth,
                        .on = stateSwitchOn("animatedComets"),
                        .click = &OptionsControls::onAnimatedCometsClick});
  autoHint_ = makeToggle(layer, group,
                         {.text = "Auto Hint",
                          .y = base::layoutIPhoneAdjust(120),
                          .labelWidth = 0.5 * boardWidth,
                          .on = stateSwitchOn("autoHint"),
                          .click = &OptionsControls::onAutoHintClick});

  // Placing the knobs also writes both volumes back after clamping. The default of 1 lies beyond
  // the end of the travel, so with a slide width of 200 it is stored as 0.975; that value maps to
  // the same x next time and stays put.
  UpdateMusicVolumeByValue(*music_.knob, shell::gameConfig()["musicVolume"].number(1));
  UpdateSoundVolumeByValue(*sound_.knob, shell::gameConfig()["sfxVolume"].number(1));
}

OptionsControls::Slider OptionsControls::makeSlider(const std::shared_ptr<fl::Layer>& layer,
                                                    fl::Group& group, double x, double y,
                                                    const std::string& knobName) {
  const std::string atlas = shell::getDialogAssetId();
  Slider s;
  s.cover = shell::newSpriteFromSheet("MUSIC-BAR-COVER.png", atlas, layer);
  s.bar = shell::newSpriteFromSheet("MUSIC-BAR.png", atlas, layer);
  s.knob = shell::newSpriteFromSheet("MUSIC-SLIDER.png", atlas, layer);
  // All three sprites share one centre, so the knob starts in the middle of the bar until its
  // volume is applied. The y set here is the one it keeps, as later moves change x alone.
  for (const auto& sprite : {s.cover, s.bar, s.knob}) {
    sprite->setScale(0.7, 0.8);
    sprite->setLoc(x, y);
    group.addChild(sprite);
  }
  s.knob->setName(knobName);
  s.range = KnobRange::of(x, dialogLayout().DIALOG_SLIDER_SLIDE_WIDTH);
  auto me = shared_from_this();
  // The bar listens for the press alone, while dragging belongs to the knob: a press on the bar
  // moves the knob but does not mark it as held.
  s.bar->addEventListener(fl::Event::TOUCH_DOWN, &OptionsControls::onVolumeBarTouchDown, me);
  s.knob->addEventListener(fl::Event::TOUCH_DOWN, &OptionsControls::onKnobTouchDown, me);
  s.knob->addEventListener(fl::Event::TOUCH_MOVE, &OptionsControls::onKnobTouchMove, me);
  s.knob->addEventListener(fl::Event::TOUCH_UP, &OptionsControls::onKnobTouchUp, me);
  // A cancelled touch lets go of the knob as a release does.
  s.knob->addEventListener(fl::Event::TOUCH_CANCEL, &OptionsControls::onKnobTouchUp, me);
  return s;
}

std::shared_ptr<fl::Button2> OptionsControls::makeToggle(const std::shared_ptr<fl::Layer>& layer,
                                                         fl::Group& group, const ToggleDef& def) {
  using Obj = std::shared_ptr<fl::DisplayObject>;
  auto label = createDialogLabel(def.text, dialogBodyStyle("left", "center"), def.labelWidth,
                                 2 * dialogLayout().bodyTextSize, layer);
  label->setLoc(base::layoutIPhoneAdjust(-76), def.y);
  group.addChild(label);

  const std::string atlas = shell::getDialogAssetId();
  auto toggle = fl::make<fl::Button2>(
      fl::Params{{"layer", layer},
                 {"image", Obj(shell::newSpriteFromSheet("UNCHECKED.png", atlas))},
                 {"imagePressed", Obj(shell::newSpriteFromSheet("CHECKED.png", atlas))},
                 {"x", base::layoutIPhoneAdjust(10)},
                 {"y", def.y}});
  toggle->setName(def.text);
  toggle->setToggle(true);
  toggle->setScale(0.7, 0.7);
  // The starting state is shown before the click handler is attached, so showing it cannot flip
  // the stored key.
  if (def.on) toggle->doDownButton();
  // This object owns the button, so a strong pointer in the button's handler would form a cycle
  // and keep both alive. Once the controls are gone, a click does nothing.
  std::weak_ptr<OptionsControls> weak = weak_from_this();
  toggle->setOnClick(fl::Delegate([weak, click = def.click](fl::Event&) {
    if (auto me = weak.lock()) ((*me).*click)();
  }));
  group.addChild(toggle);
  return toggle;
}

// The cover is not matched, so a touch on it belongs to no slider. The result points into this
// object and must not outlive it.
OptionsControls::Slider* OptionsControls::sliderOf(const eng::Prop* prop) {
  if (!prop) return nullptr;
  for (Slider* s : {&music_, &sound_})
    if (prop == s->knob.get() || prop == s->bar.get()) return s;
  return nullptr;
}

// The range is that of the music slider whatever knob is passed, so the knob must be the music
// one. Values outside the travel are clamped further down.
void OptionsControls::UpdateMusicVolumeByValue(fl::Sprite& knob, double value) {
  UpdateMusicVolumeByPos(knob, music_.range.xFor(value));
}

void OptionsControls::UpdateSoundVolumeByValue(fl::Sprite& knob, double value) {
  UpdateSoundVolumeByPos(knob, sound_.range.xFor(value));
}

// Stores and plays the volume returned by placeKnob rather than one computed from the raw x, which
// keeps the setting, the sound and the knob in step.
void OptionsControls::UpdateMusicVolumeByPos(fl::Sprite& knob, double x) {
  const double volume = placeKnob(knob, music_.range, x);
  shell::gameConfig().set("musicVolume", volume);
  shell::WlPAudio::setMasterMusicVolume(volume);
}

void OptionsControls::UpdateSoundVolumeByPos(fl::Sprite& knob, double x) {
  const double volume = placeKnob(knob, sound_.range, x);
  shell::gameConfig().set("sfxVolume", volume);
  shell::WlPAudio::setMasterSoundVolume(volume);
}

// Sliders are told apart by address, so pass the member itself: a copy of music_ would be taken
// for the sound slider.
void OptionsControls::moveKnob(Slider& slider, double x) {
  if (&slider == &music_)
    UpdateMusicVolumeByPos(*slider.knob, x);
  else
    UpdateSoundVolumeByPos(*slider.knob, x);
}

void OptionsControls::onVolumeBarTouchDown(fl::Event& e) {
  const auto* touch = routed(e);
  Slider* s = sliderOf(touchingPropOf(e));
  if (!touch || !s || touch->touchingProp != s->bar) return;
  const DialogLayout& L = dialogLayout();
  const auto& at = s->knob->loc();
  // The hit test is centred on the knob's present place, not on the bar, so a press on the bar too
  // far from the knob changes nothing.
  if (base::isTouchAtObjectEx(2 * L.DIALOG_SLIDER_SLIDE_AREA_X, 2 * L.DIALOG_SLIDER_SLIDE_AREA_Y,
                              at.x, at.y, touch->x, touch->y))
    moveKnob(*s, touch->x);
}

void OptionsControls::onKnobTouchDown(fl::Event& e) {
  Slider* s = sliderOf(touchingPropOf(e));
  // sliderOf also answers for the bar, hence the second test: a hold begins on the knob itself.
  if (s && touchingPropOf(e) == s->knob.get()) s->isTouching = true;
}

void OptionsControls::onKnobTouchMove(fl::Event& e) {
  const auto* touch = routed(e);
  Slider* s = sliderOf(touchingPropOf(e));
  if (!touch || !s || touch->touchingProp != s->knob || !s->isTouching) return;
  const DialogLayout& L = dialogLayout();
  const auto& at = s->knob->loc();
  // The tested area travels with the knob, so a long drag works as long as no single step leaves
  // it. At an end of the range the knob stops, and a finger that runs on far enough past it ends
  // the hold.
  if (base::isTouchAtObjectEx(2 * L.DIALOG_SLIDER_SLIDE_AREA_X, 2 * L.DIALOG_SLIDER_SLIDE_AREA_Y,
                              at.x, at.y, touch->x, touch->y))
    moveKnob(*s, touch->x);
  else
    s->isTouching = false;  // let go where it is; this touch does not pick it up again
}

void OptionsControls::onKnobTouchUp(fl::Event& e) {
  Slider* s = sliderOf(touchingPropOf(e));
  // Nothing is left to store here, because the moves have already applied the volume.
  if (s && touchingPropOf(e) == s->knob.get()) s->isTouching = false;
}

void OptionsControls::onAutoHintClick() {
  flipStateSwitch("autoHint");
}

void OptionsControls::onAnimatedCometsClick() {
  // The new value is kept so that an open menu can be brought into line with the key just saved.
  const bool on = flipStateSwitch("animatedComets");
  // During play no menu is open, and only the key changes.
  if (MenuSceneHandler* menu = openMenuHandler()) {
    if (on)
      menu->resumeAnimatedComets();
    else
      menu->pauseAnimatedComets();
  }
}

}  // namespace screens
