#pragma once
// The controls of the options and pause dialogs: the music and effect volume sliders with their
// labels, and the "Animated Comets" and "Auto Hint" switches. A volume is heard at once and kept in
// gameConfig (the dialog saves that when it goes); a switch flips its key of the saved state and
// saves the state at once.
#include <memory>
#include <string>

#include "fl/display/Group.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/display/TextLabel.hpp"
#include "fl/event/Event.hpp"
#include "fl/gui/Button2.hpp"
#include "screens/dialog/KnobRange.hpp"

namespace screens {

class OptionsControls : public std::enable_shared_from_this<OptionsControls> {
 public:
  struct Slider {
    std::shared_ptr<fl::Sprite> cover, bar, knob;  // drawn in that order, the knob on top
    std::shared_ptr<fl::TextLabel> label;
    KnobRange range;
    bool isTouching = false;  // a touch holds the knob
  };

  // createOptionsControls: builds the sliders, their labels and the switches on `layer` into
  // `group`, then places both knobs from the settings (1 when absent), which stores and applies
  // both volumes.
  static std::shared_ptr<OptionsControls> create(const std::shared_ptr<fl::Layer>& layer,
                                                 const fl::Sprite& board, fl::Group& group);

  const Slider& music() const { return music_; }
  const Slider& sound() const { return sound_; }
  const std::shared_ptr<fl::Button2>& animatedCometsToggle() const { return comets_; }
  const std::shared_ptr<fl::Button2>& autoHintToggle() const { return autoHint_; }

  // Place a knob for a volume value, or move it to the x of a point (clamped to its range); either
  // sets and applies that knob's volume.
  void UpdateMusicVolumeByValue(fl::Sprite& knob, double value);
  void UpdateSoundVolumeByValue(fl::Sprite& knob, double value);
  void UpdateMusicVolumeByPos(fl::Sprite& knob, double x);
  void UpdateSoundVolumeByPos(fl::Sprite& knob, double x);

  // Touch listeners; each acts on the slider of the event's touchingProp.
  void onVolumeBarTouchDown(fl::Event& e);
  void onKnobTouchDown(fl::Event& e);
  void onKnobTouchMove(fl::Event& e);
  void onKnobTouchUp(fl::Event& e);

  void onAnimatedCometsClick();
  void onAutoHintClick();

 private:
  OptionsControls() = default;
  void build(const std::shared_ptr<fl::Layer>& layer, const fl::Sprite& board, fl::Group& group);
  Slider makeSlider(const std::shared_ptr<fl::Layer>& layer, fl::Group& group, double x, double y,
                    const std::string& knobName);
  // A check box with its text on the left: its state, and what a tap on it calls.
  struct ToggleDef {
    std::string text = "";
    double y = 0;
    double labelWidth = 0;
    bool on = false;
    void (OptionsControls::*click)() = nullptr;
  };
  std::shared_ptr<fl::Button2> makeToggle(const std::shared_ptr<fl::Layer>& layer, fl::Group& group,
                                          const ToggleDef& def);
  // The slider whose knob or bar the prop is; none for anything else.
  Slider* sliderOf(const eng::Prop* prop);
  void moveKnob(Slider& slider, double x);

  Slider music_, sound_;
  std::shared_ptr<fl::Button2> comets_, autoHint_;
};

// The "autoHint" and "animatedComets" keys read as on when absent.
bool stateSwitchOn(const char* key);

}  // namespace screens
