#pragma once
// The image button: shows a normal, a pressed or a disabled display object and turns routed
// touches into a click. Plain buttons click on release, toggles flip and click on press; inside a
// scrolling list (its container) only a short, still tap clicks, so a drag that scrolls does not.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/gfx/Color.hpp"
#include "fl/gui/Component.hpp"

namespace fl {

class Scroller;
class Sprite;

class Button2 : public Component {
 public:
  static constexpr const char* STATE_SELECTED = "selected";
  static constexpr const char* STATE_OVER = "over";
  // A release at most this far (world units) from the press point, with the device clock's whole
  // seconds risen by at most kContainerClickSeconds, is a tap.
  static constexpr double kContainerClickDistance = 6;
  static constexpr int kContainerClickSeconds = 1;

  // Params by key: autoPlayButtonSound, layer, image, imagePressed, imageDisabled, enabled, x, y,
  // onClick.
  void init(const Params& params) override;

  void setOnClick(const Delegate& f) { setEventListener(Event::CLICK, f); }
  void setOnButtonDown(const Delegate& f) { setEventListener(Event::BUTTON_DOWN, f); }
  void setOnButtonUp(const Delegate& f) { setEventListener(Event::BUTTON_UP, f); }
  void setToggle(bool on) { toggle_ = on; }
  bool isToggle() const { return toggle_; }
  // A toggle that is down then cannot be switched off by touch.
  void setForceOnToggle(bool on) { forceToggle_ = on; }

  // The scroller whose list holds the button.
  void setContainer(const std::shared_ptr<Scroller>& container) { container_ = container; }
  std::shared_ptr<Scroller> getContainer() const { return container_.lock(); }

  // The pressed look ("selected", "buttonDown"); nothing when already selected.
  void doDownButton();
  // The normal look ("normal", "buttonUp"); nothing when not selected.
  void doUpButton();
  bool isButtonDown() const { return selected_; }
  bool isSelected() const { return selected_; }
  bool isTouching() const { return touching_; }

  // Shows only the disabled image (required); permanent also drops the normal and pressed ones.
  void disable(bool permanent = false);
  // The size times the factors and the global scale again, around the centre.
  void expandTouchArea(double sx = 1.3, double sy = 1.3);
  // Sets the scale outright (not multiplied).
  void setScale(double x, double y) { setScl(x, y); }
  void playButtonSound();
  void setEnabled(bool on) override;

  // Kept on top of the state images through every state change.
  void addOverlayChild(const std::shared_ptr<DisplayObject>& child);
  void removeOverlayChild(const std::shared_ptr<DisplayObject>& child);
  void dispose() override;

  // Not used by the game's screens; kept for the widget's full contract.
  // On: the normal image shown, state "normal"; off: the whole button hidden, state "disabled".
  void show(bool on);
  // show(true), the normal image's colour back to white, the disabled image out.
  void enable();
  // State "disabled" and the normal image tinted.
  void disableWithColor(const eng::Color& color);
  // The three images off their layer and forgotten; overlays destroyed.
  void destroy();
  // Jitter or tint cycling of a sprite normal image.
  void bounce(int force = 100);
  void autoTransformColor();
  void setButtonImage(const std::shared_ptr<DisplayObject>& image);
  void setButtonImagePressed(const std::shared_ptr<DisplayObject>& image);
  void setButtonImageDisabled(const std::shared_ptr<DisplayObject>& image);
  void reposition(double x, double y) { setPos(x, y); }
  void setSkinResizable(bool on);
  void setText(std::string text) { text_ = std::move(text); }
  const std::string& getText() const { return text_; }

  const std::shared_ptr<DisplayObject>& getImage() const { return image_; }
  const std::shared_ptr<DisplayObject>& getImagePressed() const { return imagePressed_; }
  const std::shared_ptr<DisplayObject>& getImageDisabled() const { return imageDisabled_; }

 protected:
  void touchDownHandler(Event& e) override;
  void touchUpHandler(Event& e) override;
  void touchMoveHandler(Event& e) override;
  void touchCancelHandler(Event& e) override;

 private:
  struct Press {
    int64_t time;
    double x, y;
  };
  void endPress();
  void click();
  void showImage(const std::shared_ptr<DisplayObject>& image);
  void hideImage(const std::shared_ptr<DisplayObject>& image);
  void raiseOverlays();
  // The image as a sprite, for its bounce and tint cycle; null for other display objects.
  static Sprite* asSprite(const std::shared_ptr<DisplayObject>& image);
  void destroyOverlays();
  bool isDisabledState() const { return getCurrentState() == STATE_DISABLED; }

  std::shared_ptr<DisplayObject> image_, imagePressed_, imageDisabled_;
  bool selected_ = false;
  bool touching_ = false;
  std::optional<int> touchIndex_;
  bool toggle_ = false;
  bool forceToggle_ = false;
  bool autoSound_ = true;
  std::weak_ptr<Scroller> container_;
  std::optional<Press> press_;
  std::vector<std::shared_ptr<DisplayObject>> overlays_;
  int bounceForce_ = 100;
  bool bouncing_ = false;
  bool colorCycling_ = false;
  bool skinResizable_ = true;
  std::string text_;
};

}  // namespace fl
