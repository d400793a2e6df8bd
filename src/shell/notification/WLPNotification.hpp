#pragma once
// A queue of slide-in notifications: one at a time slides from off screen to its place, waits,
// slides back and is disposed of, then the next one in the queue is shown. Notifications are built
// in the layer given with setLayer; without one nothing is shown and the queue waits.
#include <memory>
#include <optional>
#include <string>

#include "base/LinkedList.hpp"
#include "eng/gfx/Color.hpp"
#include "fl/display/Group.hpp"
#include "fl/display/Layer.hpp"

namespace shell {

namespace WLPNotification {

constexpr int POSITION_TOP = 0;
constexpr int POSITION_BOTTOM = 1;
constexpr int CUSTOM_LEFT = 2;
constexpr int CUSTOM_RIGHT = 3;
constexpr int CUSTOM_TOP = 4;
constexpr int CUSTOM_BOTTOM = 5;
constexpr int CUSTOM_FADE_IN = 6;
constexpr int CUSTOM_FADE_OUT = 7;

// An atlas frame: its name and the atlas id.
struct Frame {
  std::string texture;
  std::string tpId;
};

struct Notification : base::LinkedListLinks<Notification> {
  std::string msg;
  std::string textFont;
  double textSize = 24;
  eng::Color color;
  int position = POSITION_TOP;
  double speed = 0.3;  // as moveTo takes it
  double delay = 2;    // seconds shown at the destination
  Frame bg;
  std::optional<Frame> icon;
  std::optional<Frame> iconTick;
};

// The queue's state, held in the shell's context.
struct State {
  std::optional<double> width;
  std::optional<double> height;
  base::LinkedList<Notification> queue;
  std::shared_ptr<fl::Group> shown;
  std::weak_ptr<fl::Layer> layer;
};

// Fixed on first use (after the device profile is set up): iPhoneAdjust(320) x iPhoneAdjust(100).
double width();
double height();

// The y a notification at `position` starts (and ends) at, and the y it slides to; none for the
// custom positions, which have no placement.
std::optional<double> startY(int position);
std::optional<double> destinationY(int position);

// The layer notifications are built in; null stops new ones from showing.
void setLayer(const std::shared_ptr<fl::Layer>& layer);

// Queues the notification and shows the next one.
void show(const std::shared_ptr<Notification>& notification);
// Nothing while one is shown, with an empty queue or without a layer. Otherwise builds the first
// queued one and starts its slide.
void showNext();

// The group on screen, or null.
std::shared_ptr<fl::Group> current();
int queued();
// Drops the queue, the layer and the fixed sizes (a fresh load).
void reset();

}  // namespace WLPNotification

}  // namespace shell
