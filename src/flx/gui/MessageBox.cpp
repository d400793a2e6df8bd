/*
 * Runs a message through pop-in, typing, paging and pop-out. show() resets the label and plays
 * popIn_, whose completion starts the typing; touches then drive the label until the last one
 * reaches hide(), where the completion of popOut_ makes the box invisible. Both animations are
 * built once in createChildren and replayed with a fresh context, and touches are ignored while
 * either runs.
 */
#include "flx/gui/MessageBox.hpp"

#include "fl/display/Animation.hpp"
#include "fl/display/TextLabel.hpp"
#include "flx/gui/ThemeStyles.hpp"

namespace fl {
namespace {

eng::TValue colorValue(double r, double g, double b, double a) {
  // Keys 1 to 4 in this order are what ThemeStyles::color reads back.
  eng::TValue t = eng::TValue::table();
  t.set(1, r), t.set(2, g), t.set(3, b), t.set(4, a);
  return t;
}

}  // namespace

const PropertyRegistry& MessageBox::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&Panel::registry());
    reg.addSetter("setText", &MessageBox::setText);
    reg.addSetter("setTextColor", &MessageBox::setTextColor);
    reg.addSetter("setTextSize", &MessageBox::setTextSize);
    reg.addSetter("setOnMessageShow", &MessageBox::setOnMessageShow);
    reg.addSetter("setOnMessageEnd", &MessageBox::setOnMessageEnd);
    reg.addSetter("setOnMessageHide", &MessageBox::setOnMessageHide);
    return reg;
  }();
  return r;
}

std::weak_ptr<MessageBox> MessageBox::weakSelf() {
  return std::static_pointer_cast<MessageBox>(selfComponent());
}

void MessageBox::initInternal() {
  Panel::initInternal();
  // Panel::initInternal writes its own theme name, so this must come after it.
  themeName_ = "MessageBox";
  setColor(0, 0, 0, 0);
}

void MessageBox::createChildren() {
  Panel::createChildren();
  label_ = TextLabel::make();
  label_->setWordBreak(eng::TextBox::WordBreak::Char);
  addChild(label_);
  auto self = std::static_pointer_cast<MessageBox>(selfComponent());
  auto part = [&self](auto build) {
    auto a = Animation::make(self, kPopSeconds);
    build(*a);
    return a;
  };
  popIn_ = Animation::make(self, kPopSeconds);
  // The pop-in sets its start, 0.8 scale and fully transparent, before seeking full size and
  // colour; the pop-out gives just its targets. Scale and colour run side by side over the same
  // 0.5 seconds.
  popIn_->parallel({part([](Animation& a) { a.setScl(0.8, 0.8, 1).seekScl(1, 1, 1); }),
                    part([](Animation& a) { a.setColor(0, 0, 0, 0).seekColor(1, 1, 1, 1); })});
  popOut_ = Animation::make(self, kPopSeconds);
  popOut_->parallel({part([](Animation& a) { a.seekScl(0.8, 0.8, 1); }),
                     part([](Animation& a) { a.seekColor(0, 0, 0, 0); })});
}

void MessageBox::updateDisplay() {
  Panel::updateDisplay();
  ThemeStyles::insetLabel(*label_, getWidth(), getHeight(),
                          ThemeStyles::padding(*this, "textPadding"));
  label_->setColor(ThemeStyles::color(*this, "textColor"));
  label_->setTextSize(ThemeStyles::number(*this, "textSize"));
  label_->setFont(ThemeStyles::string(*this, "font"));
}

void MessageBox::show() {
  // A show during the pop-out wins: the pop-out must not hide the box afterwards.
  popOut_->stop();
  setVisible(true);
  // Handing the text over again and revealing none of it makes a repeated show start from the
  // beginning.
  label_->setText(text_);
  label_->setReveal(0);
  auto ctx = std::make_shared<AnimationContext>();
  // The callback holds the box weakly, so it does not itself keep the box alive and does nothing
  // once the box is gone.
  ctx->onComplete = [weak = weakSelf()](Animation&, AnimationContext&) {
    auto box = weak.lock();
    if (!box) return;
    box->label_->spool();
    box->dispatchEvent(EVENT_MESSAGE_SHOW);
  };
  popIn_->play(ctx);
}

void MessageBox::hide() {
  if (popIn_->isRunning()) return;
  auto ctx = std::make_shared<AnimationContext>();
  ctx->onComplete = [weak = weakSelf()](Animation&, AnimationContext&) {
    auto box = weak.lock();
    if (!box) return;
    box->setVisible(false);
    box->dispatchEvent(EVENT_MESSAGE_HIDE);
  };
  popOut_->play(ctx);
}

bool MessageBox::isPopping() const {
  return popIn_->isRunning() || popOut_->isRunning();
}

void MessageBox::setText(const std::string& text) {
  text_ = text;
  label_->setText(text);
}

std::shared_ptr<eng::Action> MessageBox::spool() {
  return label_->spool();
}

void MessageBox::nextPage() {
  label_->nextPage();
}

bool MessageBox::more() const {
  return label_->more();
}

bool MessageBox::isBusy() const {
  return label_->isBusy();
}

void MessageBox::setTextColor(double r, double g, double b, double a) {
  // Stored as a style rather than put on the label, because updateDisplay overwrites the label's
  // colour from the styles.
  setStyle(STATE_NORMAL, "textColor", colorValue(r, g, b, a));
}

void MessageBox::setTextSize(double points) {
  setStyle(STATE_NORMAL, "textSize", points);
}

void MessageBox::enterMessageEnd() {
  // Listeners hear of the end before the pop-out starts.
  dispatchEvent(EVENT_MESSAGE_END);
  if (hideAtEnd_) hide();
}

void MessageBox::touchDownHandler(Event&) {
  // Touches wait for the pop-in and pop-out: ending the message mid pop-in would report an end
  // while the box stays up.
  if (isPopping()) return;
  // With two pages, a touch during typing completes page one, the next turns to page two and types
  // it, another completes that, and the last ends the message.
  if (label_->isBusy()) {
    label_->stop();
    label_->revealAll();
  } else if (label_->more()) {
    label_->nextPage();
    label_->spool();
  } else {
    enterMessageEnd();
  }
}

}  // namespace fl
