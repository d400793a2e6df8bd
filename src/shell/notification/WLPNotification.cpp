/*
 * Shows queued messages one after another, each as a group built from atlas sprites and a label.
 * Showing takes the next message, slides its group in and, when that move ends, starts the delayed
 * slide back; the end of that one disposes of the group and shows the next. The shown group in the
 * shared state doubles as the busy flag, so it must be cleared before the next message can start.
 */
#include "shell/notification/WLPNotification.hpp"

#include <cmath>

#include "base/DeviceFamily.hpp"
#include "base/Scalers.hpp"
#include "eng/core/Log.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/TextLabel.hpp"
#include "shell/ShellGlobals.hpp"
#include "shell/atlas/TexturePacker.hpp"
#include "shell/display/DisplayUtils.hpp"

namespace shell {

namespace WLPNotification {
namespace {

State& state() {
  return shellGlobals().notification;
}

double halfViewHeight() {
  return base::layoutViewSpan().y / 2;
}

// The sprite's width as drawn (its scale carries the global scale and the flip).
double scaledWidth(const fl::Sprite& s) {
  return s.getWidth() * std::abs(s.scl().x);
}

std::shared_ptr<fl::Group> build(const Notification& n, const std::shared_ptr<fl::Layer>& layer) {
  double w = width(), h = height();
  auto group = fl::make<fl::Group>({});
  group->setSize(w, h);
  group->setLayer(layer);
  group->addChild(newSpriteFromSheet(n.bg.texture, n.bg.tpId));

  // With a width of 320 and the adjusted 10 equal to 10, the text gets 288 - 10 = 278. An icon 40
  // wide makes it 288 - 40 = 248 instead.
  double textWidth = 0.9 * w - base::layoutIPhoneAdjust(10);
  if (n.icon) {
    auto icon = newSpriteFromSheet(n.icon->texture, n.icon->tpId);
    double iconWidth = scaledWidth(*icon);
    icon->setLoc(-w / 2.2 - iconWidth / 8, 0);
    group->addChild(icon);
    textWidth = 0.9 * w - iconWidth;
  }

  auto label = fl::TextLabel::make();
  if (!n.textFont.empty()) label->setFont(n.textFont);
  label->setTextSize(n.textSize);
  label->setSize(textWidth, h);
  label->setAlign("left", "center");
  label->setColor(n.color);
  label->setText(n.msg);
  group->addChild(label);

  if (n.iconTick) {
    auto tick = newSpriteFromSheet(n.iconTick->texture, n.iconTick->tpId);
    // For the same width, a tick 40 wide sits at x = 160 + 5 = 165, just past the half width.
    tick->setLoc(w / 2 + scaledWidth(*tick) / 8, 0);
    group->addChild(tick);
  }
  return group;
}

void finish() {
  auto& s = state();
  if (s.shown) s.shown->dispose();
  // Cleared before showNext, which returns at once while a group is set.
  s.shown = nullptr;
  showNext();
}

// Both sides are fixed together, on the first request of either.
const State& sized() {
  auto& s = state();
  if (!s.width) {
    s.width = base::layoutIPhoneAdjust(320);
    s.height = base::layoutIPhoneAdjust(100);
  }
  return s;
}

}  // namespace

double width() {
  return *sized().width;
}

double height() {
  return *sized().height;
}

std::optional<double> startY(int position) {
  // With a view 960 high and adjusted values unchanged, the top start is -480 - 100 - 40 = -620
  // and its destination -440; at the bottom it is 540 and 420.
  if (position == POSITION_TOP) return -halfViewHeight() - height() - base::layoutIPhoneAdjust(40);
  if (position == POSITION_BOTTOM) return halfViewHeight() + base::layoutIPhoneAdjust(60);
  return std::nullopt;
}

std::optional<double> destinationY(int position) {
  if (position == POSITION_TOP) return -halfViewHeight() + base::layoutIPhoneAdjust(40);
  if (position == POSITION_BOTTOM) return halfViewHeight() - base::layoutIPhoneAdjust(60);
  return std::nullopt;
}

void setLayer(const std::shared_ptr<fl::Layer>& layer) {
  // Held weakly, so this does not keep the layer alive. Messages already waiting start with the
  // next call of show or showNext.
  state().layer = layer;
}

void show(const std::shared_ptr<Notification>& notification) {
  if (!notification) return;
  state().queue.push(notification);
  showNext();
}

void showNext() {
  auto& s = state();
  if (s.shown || s.queue.length == 0) return;
  auto layer = s.layer.lock();
  if (!layer) return;  // kept queued until a layer is given
  // Taken from the queue only after the layer test, so a message is not lost while there is no
  // layer.
  auto n = s.queue.popFirst();
  auto from = startY(n->position), to = destinationY(n->position);
  if (!from || !to) {
    eng::log("notification position ", n->position, " has no placement: \"", n->msg, "\" dropped");
    // Nothing is shown yet, so the nested call goes on to the next message and ends when the queue
    // is empty.
    showNext();
    return;
  }
  s.shown = build(*n, layer);
  s.shown->setLoc(0, *from);
  double back = *from, speed = n->speed, delay = n->delay;
  // The message's delay belongs to the slide back and so becomes the time at rest. The group is
  // looked up when the first slide ends; after a reset it is null and moveTo does nothing.
  moveTo(s.shown, 0, *to, speed, 0,
         [back, speed, delay] { moveTo(state().shown, 0, back, speed, delay, finish); });
}

std::shared_ptr<fl::Group> current() {
  return state().shown;
}

int queued() {
  return state().queue.length;
}

void reset() {
  auto& s = state();
  // Disposed of directly and not through finish, which would show the next queued message.
  if (s.shown) s.shown->dispose();
  s.shown = nullptr;
  while (s.queue.popFirst()) {
  }
  s.layer.reset();
  // Clearing the sizes makes the next request work them out again from the current layout.
  s.width.reset();
  s.height.reset();
}

}  // namespace WLPNotification

}  // namespace shell
