/*
 * Records drawing calls as closures and replays them in order whenever the deck's callback runs.
 * Each drawing method captures its arguments and appends a command; draw resets the pen and hands
 * the commands the current size, so shapes recorded without coordinates follow a later resize and
 * the others stay put. Pen settings are commands too, and affect only what is recorded after them.
 * Outlines are drawn as one line through many points, and filled curves as fans around a centre.
 */
#include "fl/display/Graphics.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fl/core/Make.hpp"

namespace fl {
namespace {

// How far a ray is drawn: beyond any layer.
constexpr double kRayLength = 1e5;

// Goes once round the ellipse and ends on its starting point to close it, so 4 steps give 5
// points. Raising steps to at least 1 avoids a division by zero.
Graphics::Points ring(double cx, double cy, double rx, double ry, int steps) {
  steps = std::max(steps, 1);
  Graphics::Points points;
  for (int i = 0; i <= steps; ++i) {
    double a = 2 * std::numbers::pi * i / steps;
    points.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
  }
  return points;
}

// The corners run round the edge and not across it, so that a fan over them covers the rectangle
// once.
Graphics::Points quad(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

void append(Graphics::Points& to, const Graphics::Points& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

std::shared_ptr<Graphics> Graphics::make(const Params& params) {
  return fl::make<Graphics>(params);
}

void Graphics::init(const Params& params) {
  setTouchEnabled(true);
  setDeck(deck_);
  // This object owns the deck and the deck owns the callback, so a strong pointer captured here
  // would form a cycle that is never freed.
  std::weak_ptr<Graphics> weak = std::static_pointer_cast<Graphics>(self());
  deck_->setCallback([weak](eng::DrawContext& ctx) {
    if (auto self = weak.lock()) self->draw(ctx);
  });
  commands_.clear();
  // Zeroes the size, deck rectangle and pivot before the table is applied, so a size given there
  // stands.
  setSize(0, 0);
  copyParams(params);
}

const PropertyRegistry& Graphics::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&DisplayObject::registry());
    addResizableSetters<Graphics>(reg);
    return reg;
  }();
  return r;
}

void Graphics::setSize(Opt w, Opt h) {
  width_ = w.value_or(width_);
  height_ = h.value_or(height_);
  deck_->setRect({0, 0, width_, height_});
  setPivot(width_ / 2, height_ / 2);
}

void Graphics::draw(eng::DrawContext& ctx) const {
  if (commands_.empty()) return;
  // Every replay starts from white and width 1, whatever the last command of an earlier replay had
  // set.
  ctx.setPenColor({1, 1, 1, 1});
  ctx.setPenWidth(1);
  ctx.setPointSize(1);
  for (const auto& command : commands_)
    command(ctx, width_, height_);
}

Graphics& Graphics::record(Command command) {
  // Commands run long after the recording call has returned, so closures passed here must own what
  // they use. The ones below capture by value.
  commands_.push_back(std::move(command));
  return *this;
}

Graphics& Graphics::drawCircle(Opt x, Opt y, Opt r, std::optional<int> steps) {
  // One missing value is enough to choose the whole-object form, and the values that were given
  // are then ignored.
  if (!x || !y || !r) {
    return record([](eng::DrawContext& ctx, double w, double h) {
      // In an object of 100 by 60 the radius is 30 and the centre (30, 30), so the circle touches
      // the top and left sides and is not centred across the width.
      double radius = std::min(w, h) / 2;
      ctx.drawLine(ring(radius, radius, radius, radius, 360));
    });
  }
  return ellipse(false, x, y, r, r, steps.value_or(DEFAULT_STEPS));
}

Graphics& Graphics::fillCircle(Opt x, Opt y, Opt r, std::optional<int> steps) {
  int n = steps.value_or(DEFAULT_STEPS);
  if (!x || !y || !r) {
    return record([n](eng::DrawContext& ctx, double w, double h) {
      double radius = std::min(w, h) / 2;
      Points fan{{radius, radius}};
      // The ring's repeated first point closes the last triangle of the fan; without it a wedge
      // would stay open.
      append(fan, ring(radius, radius, radius, radius, n));
      ctx.fillFan(fan);
    });
  }
  return ellipse(true, x, y, r, r, n);
}

Graphics& Graphics::drawEllipse(Opt x, Opt y, Opt rx, Opt ry, std::optional<int> steps) {
  return ellipse(false, x, y, rx, ry, steps.value_or(DEFAULT_STEPS));
}

Graphics& Graphics::fillEllipse(Opt x, Opt y, Opt rx, Opt ry, std::optional<int> steps) {
  return ellipse(true, x, y, rx, ry, steps.value_or(DEFAULT_STEPS));
}

Graphics& Graphics::ellipse(bool fill, Opt x, Opt y, Opt rx, Opt ry, int steps) {
  // Decided at recording time. The optionals are dereferenced in the command only when all four
  // are present.
  bool whole = !x || !y || !rx || !ry;
  return record([=](eng::DrawContext& ctx, double w, double h) {
    double ex = whole ? w / 2 : *rx, ey = whole ? h / 2 : *ry;
    // x and y name the corner of the enclosing box, not the centre: x = 10 with rx = 20 centres at
    // 30 and spans 10 to 50.
    double cx = whole ? w / 2 : *x + *rx, cy = whole ? h / 2 : *y + *ry;
    if (!fill) return ctx.drawLine(ring(cx, cy, ex, ey, steps));
    Points fan{{cx, cy}};
    append(fan, ring(cx, cy, ex, ey, steps));
    ctx.fillFan(fan);
  });
}

Graphics& Graphics::drawLine(Points points) {
  return record(
      [p = std::move(points)](eng::DrawContext& ctx, double, double) { ctx.drawLine(p); });
}

Graphics& Graphics::drawPoints(Points points) {
  return record(
      [p = std::move(points)](eng::DrawContext& ctx, double, double) { ctx.drawPoints(p); });
}

Graphics& Graphics::drawRay(Opt x, Opt y, Opt dx, Opt dy) {
  bool whole = !x || !y || !dx || !dy;
  return record([=](eng::DrawContext& ctx, double w, double h) {
    double x0 = whole ? 0 : *x, y0 = whole ? 0 : *y;
    double vx = whole ? w : *dx, vy = whole ? h : *dy;
    double len = std::hypot(vx, vy);
    // A zero direction, as in the whole-object form at size 0 by 0, cannot be normalised, so
    // nothing is drawn.
    if (len == 0) return;
    // Scaled to unit length first, so (3, 4) and (6, 8) draw the same ray: both become (0.6, 0.8)
    // times the ray length.
    ctx.drawLine({{x0, y0}, {x0 + vx / len * kRayLength, y0 + vy / len * kRayLength}});
  });
}

Graphics& Graphics::drawRect(Opt x0, Opt y0, Opt x1, Opt y1) {
  bool whole = !x0 || !y0 || !x1 || !y1;
  return record([=](eng::DrawContext& ctx, double w, double h) {
    if (whole) return ctx.drawRect(0, 0, w, h);
    ctx.drawRect(*x0, *y0, *x1, *y1);
  });
}

Graphics& Graphics::fillRect(Opt x0, Opt y0, Opt x1, Opt y1) {
  bool whole = !x0 || !y0 || !x1 || !y1;
  return record([=](eng::DrawContext& ctx, double w, double h) {
    if (whole) return ctx.fillRect(0, 0, w, h);
    ctx.fillRect(*x0, *y0, *x1, *y1);
  });
}

Graphics& Graphics::fillFan(Points points) {
  return record([p = std::move(points)](eng::DrawContext& ctx, double, double) { ctx.fillFan(p); });
}

Graphics& Graphics::drawRoundRect(double x0, double y0, double x1, double y1, double rw, double rh,
                                  int steps) {
  return drawLine(roundRectOutline(x0, y0, x1, y1, rw, rh, steps));
}

Graphics& Graphics::fillRoundRect(double x0, double y0, double x1, double y1, double rw, double rh,
                                  int steps) {
  // Worked out once at recording time, so a replay only hands over finished points, and a later
  // resize does not alter the shape.
  auto fans = roundRectFans(x0, y0, x1, y1, rw, rh, steps);
  return record([fans = std::move(fans)](eng::DrawContext& ctx, double, double) {
    for (const auto& fan : fans)
      ctx.fillFan(fan);
  });
}

Graphics& Graphics::setPenColor(double r, double g, double b, double a) {
  return record([=](eng::DrawContext& ctx, double, double) { ctx.setPenColor({r, g, b, a}); });
}

Graphics& Graphics::setPenWidth(double width) {
  return record([=](eng::DrawContext& ctx, double, double) { ctx.setPenWidth(width); });
}

Graphics& Graphics::setPointSize(double size) {
  return record([=](eng::DrawContext& ctx, double, double) { ctx.setPointSize(size); });
}

Graphics& Graphics::clear() {
  // Drops recorded pen settings along with the shapes, so new commands start from the defaults in
  // draw.
  commands_.clear();
  return *this;
}

Graphics::Points Graphics::arc(double cx, double cy, double rw, double rh, double s, double e,
                               int steps) {
  steps = std::max(steps, 1);
  Points points;
  // From 180 to 270 in 8 steps the angle grows by 11.25 degrees and 9 points result, both ends
  // included.
  double step = (e - s) / steps;
  for (int i = 0; i <= steps; ++i) {
    double a = (s + step * i) * std::numbers::pi / 180;
    // Subtracting the sine makes angles run counter-clockwise on a y axis that points down: 0 is
    // the right, 90 the top, 180 the left and 270 the bottom.
    points.push_back({cx + std::cos(a) * rw, cy - std::sin(a) * rh});
  }
  return points;
}

Graphics::Points Graphics::roundRectOutline(double x0, double y0, double x1, double y1, double rw,
                                            double rh, int steps) {
  const double o = ADJUST_OFFSET;
  if (rw == 0 || rh == 0) return {{x0 + o, y0 + o}, {x0 + o, y1}, {x1, y1}, {x1, y0 + o}, {x0, y0}};
  // The path goes down the left side, along the bottom, up the right side and back along the top.
  // Each arc's range is chosen to begin where the side before it ends, give or take ADJUST_OFFSET:
  // 180 to 270 at the bottom left starts on the left side and finishes on the bottom. Changing the
  // order of one piece means changing the ranges too.
  Points p{{x0 + o, y0 + rh}, {x0 + o, y1 - rh}};
  append(p, arc(x0 + rw + o, y1 - rh, rw, rh, 180, 270, steps));
  append(p, {{x0 + rw, y1}, {x1 - rw, y1}});
  append(p, arc(x1 - rw, y1 - rh, rw, rh, 270, 360, steps));
  append(p, {{x1, y1 - rh}, {x1, y0 + rh}});
  append(p, arc(x1 - rw, y0 + rh + o, rw, rh, 0, 90, steps));
  append(p, {{x1 - rw, y0 + o}, {x0 + rw, y0 + o}});
  append(p, arc(x0 + rw + o, y0 + rh + o, rw, rh, 90, 180, steps));
  return p;
}

std::vector<Graphics::Points> Graphics::roundRectFans(double x0, double y0, double x1, double y1,
                                                      double rw, double rh, int steps) {
  if (rw == 0 || rh == 0) return {quad(x0, y0, x1, y1)};
  // A full-height middle and two side strips that stop short of the corners. For 100 by 60 with
  // radii of 10, the middle spans x 10 to 90 and the strips y 10 to 50. The pieces meet without
  // overlapping while the radii are at most half the sides, so a translucent fill is not blended
  // twice.
  std::vector<Points> fans{quad(x0 + rw, y0, x1 - rw, y1), quad(x0, y0 + rh, x0 + rw, y1 - rh),
                           quad(x1 - rw, y0 + rh, x1, y1 - rh)};
  auto corner = [&](double cx, double cy, double s, double e) {
    Points fan{{cx, cy}};
    append(fan, arc(cx, cy, rw, rh, s, e, steps));
    fans.push_back(std::move(fan));
  };
  // Each range must match its corner in arc's terms, where 90 is up: the top left takes 90 to 180.
  corner(x0 + rw, y0 + rh, 90, 180);
  corner(x1 - rw, y0 + rh, 0, 90);
  corner(x1 - rw, y1 - rh, 270, 360);
  corner(x0 + rw, y1 - rh, 180, 270);
  return fans;
}

}  // namespace fl
