/*
 * Draws a track and a thumb into the list view's own layer and keeps them in step with the list by
 * polling it. attach() makes both bars hidden, places them once and registers follow() with the
 * executors' loop. Each pass takes the geometry from place() and redraws when the thumb has moved
 * or changed length. The loop holds a weak reference, so the poll ends after dispose(), or once
 * the object, its view or its list is gone.
 */
#include "screens/ScrollThumb.hpp"

#include <algorithm>
#include <cmath>

#include "fl/display/Layer.hpp"
#include "fl/util/Executors.hpp"

namespace screens {

namespace {
// A thumb never shorter than this part of its track, so a long list's thumb stays easy to see.
constexpr double kShortestThumb = 0.12;
constexpr double kTrackAlpha = 0.14;

std::shared_ptr<fl::Graphics> bar(const std::shared_ptr<fl::Layer>& layer) {
  auto g = fl::Graphics::make(fl::Params{{"layer", layer}, {"width", 1.0}, {"height", 1.0}});
  g->setVisible(false);
  return g;
}
}  // namespace

std::shared_ptr<ScrollThumb> ScrollThumb::attach(const std::shared_ptr<fl::View>& view,
                                                 const std::shared_ptr<fl::Scroller>& list,
                                                 const Look& look) {
  auto t = std::make_shared<ScrollThumb>();
  t->view_ = view;
  t->list_ = list;
  t->look_ = look;
  t->track_ = bar(view->layer());
  t->thumb_ = bar(view->layer());
  t->follow();
  std::weak_ptr<ScrollThumb> weak = t;
  fl::Executors::callLoop([weak] {
    auto self = weak.lock();
    return !self || self->follow();
  });
  return t;
}

ScrollThumb::Place ScrollThumb::place() const {
  auto view = view_.lock();
  auto list = list_.lock();
  if (!view || !list) return {};
  const double windowH = view->getHeight();
  const fl::ScrollBounds bounds = list->scrollBoundaries();
  const double range = std::max(0.0, bounds.maxY - bounds.minY);
  Place p;
  p.trackTop = look_.ends;
  p.trackLength = std::max(0.0, windowH - 2 * look_.ends);
  // A thumbLength left at 0 is the sign by which follow() hides both bars.
  if (range <= 0 || windowH <= 0) return p;
  // The list stands at maxY at its top and at minY at its end.
  const double done = std::clamp((bounds.maxY - list->loc().y) / range, 0.0, 1.0);
  // With a window of 400, a range of 600 and ends of 10, the track is 380 and the thumb 380 * 0.4
  // = 152; halfway down the list its top is 10 + 0.5 * 228 = 124.
  p.thumbLength = p.trackLength * std::max(kShortestThumb, windowH / (windowH + range));
  p.thumbTop = p.trackTop + done * (p.trackLength - p.thumbLength);
  return p;
}

bool ScrollThumb::follow() {
  if (disposed_) return true;
  auto view = view_.lock();
  if (!view || list_.expired()) return true;
  const Place p = place();
  const bool shown = p.thumbLength > 0;
  track_->setVisible(shown);
  thumb_->setVisible(shown);
  // A visible thumb is longer than 0, so the starting length of -1 makes the first showing draw.
  if (!shown || (p.thumbTop == shownTop_ && p.thumbLength == shownLength_)) return false;
  shownTop_ = p.thumbTop;
  shownLength_ = p.thumbLength;
  // The window's world has its origin at the window's centre, y down.
  const auto& viewport = *view->layer()->viewport();
  const double w = look_.width, r = w / 2;
  const double x = std::abs(viewport.spanX) / 2 - look_.side - r;
  const double top = -std::abs(viewport.spanY) / 2;
  auto draw = [&](fl::Graphics& g, double from, double length, double alpha) {
    g.setSize(w, length);
    g.setLoc(x, top + from + length / 2);
    g.clear()
        .setPenColor(look_.colour.r, look_.colour.g, look_.colour.b, look_.colour.a * alpha)
        .fillRoundRect(0, 0, w, length, r, r);
  };
  draw(*track_, p.trackTop, p.trackLength, kTrackAlpha);
  draw(*thumb_, p.thumbTop, p.thumbLength, 1);
  return false;
}

void ScrollThumb::dispose() {
  // Set before the bars are dropped: follow() tests it first and so does not touch the null
  // pointers.
  disposed_ = true;
  for (auto* g : {&track_, &thumb_})
    if (*g) (*g)->dispose();
  track_.reset();
  thumb_.reset();
}

}  // namespace screens
