#pragma once
// A panel that pops in, types its text out page by page and pops out again. A touch shows the
// page being typed at once, else turns to the next page, else ends the message ("messageEnd",
// then the pop-out). The box starts transparent; its background and text take its colour and
// scale through the parent link, so nothing shows before the first show().
#include <memory>
#include <string>

#include "flx/gui/Panel.hpp"

namespace eng {
class Action;
}

namespace fl {

class Animation;
class TextLabel;

class MessageBox : public Panel {
 public:
  static constexpr const char* EVENT_MESSAGE_SHOW = "messageShow";
  static constexpr const char* EVENT_MESSAGE_END = "messageEnd";
  static constexpr const char* EVENT_MESSAGE_HIDE = "messageHide";
  static constexpr double kPopSeconds = 0.5;

  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  // Visible, back to the first page with nothing revealed, then the pop-in; at its end the page
  // is typed and "messageShow" dispatched.
  void show();
  // The pop-out (ignored during the pop-in); at its end the box is invisible and "messageHide"
  // dispatched.
  void hide();
  void setText(const std::string& text);
  const std::string& getText() const { return text_; }

  std::shared_ptr<eng::Action> spool();
  void nextPage();
  bool more() const;
  bool isBusy() const;

  // The box's own "normal" styles.
  void setTextColor(double r, double g, double b, double a = 1);
  void setTextSize(double points);

  void setOnMessageShow(const Delegate& f) { setEventListener(EVENT_MESSAGE_SHOW, f); }
  void setOnMessageEnd(const Delegate& f) { setEventListener(EVENT_MESSAGE_END, f); }
  void setOnMessageHide(const Delegate& f) { setEventListener(EVENT_MESSAGE_HIDE, f); }

  // "messageEnd", then hide().
  void enterMessageEnd();

  const std::shared_ptr<TextLabel>& getLabel() const { return label_; }
  bool isPopping() const;

 protected:
  void initInternal() override;
  void createChildren() override;
  void updateDisplay() override;
  void touchDownHandler(Event& e) override;

 private:
  std::weak_ptr<MessageBox> weakSelf();

  std::shared_ptr<TextLabel> label_;
  std::string text_;
  bool hideAtEnd_ = true;
  std::shared_ptr<Animation> popIn_, popOut_;
};

}  // namespace fl
