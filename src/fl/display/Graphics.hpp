#pragma once
// Vector shapes from recorded drawing commands, replayed each time the object is drawn. Drawing
// coordinates run from (0, 0) at the top-left corner to (w, h) at the bottom-right; the location
// is the centre. Commands without coordinates read the size at drawing time.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "eng/gfx/DrawingDeck.hpp"
#include "fl/display/DisplayObject.hpp"
#include "fl/display/Resizable.hpp"

namespace fl {

class Graphics : public DisplayObject, public Resizable {
 public:
  static constexpr int DEFAULT_STEPS = 32;
  static constexpr double ADJUST_OFFSET = 0.01;
  // Segments per corner of a rounded rectangle.
  static constexpr int DEFAULT_CORNER_STEPS = 8;

  using Opt = std::optional<double>;
  using Points = std::vector<eng::Vec2>;

  // fl::make<Graphics>(params).
  static std::shared_ptr<Graphics> make(const Params& params = {});
  // Display-object set-up, the drawing deck with its callback, an empty list, then the params.
  void init(const Params& params) override;
  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  // The engine prop (the object itself).
  std::shared_ptr<eng::Prop> prop() { return shared_from_this(); }
  const std::shared_ptr<eng::DrawingDeck>& deck() const { return deck_; }
  // Drawing rectangle (0, 0)-(w, h), pivot at its centre; a missing value stays.
  void setSize(Opt w, Opt h = std::nullopt) override;
  double getWidth() const override { return width_; }
  double getHeight() const override { return height_; }

  // Outline circle of radius r in the square from (x, y); without them the largest circle in the
  // top-left square, in 360 segments.
  Graphics& drawCircle(Opt x = {}, Opt y = {}, Opt r = {}, std::optional<int> steps = {});
  // Outline ellipse centred at (x + rx, y + ry); without them the ellipse filling the object.
  Graphics& drawEllipse(Opt x = {}, Opt y = {}, Opt rx = {}, Opt ry = {},
                        std::optional<int> steps = {});
  Graphics& drawLine(Points points);
  Graphics& drawPoints(Points points);
  // From (x, y) in direction (dx, dy); without them from (0, 0) towards (w, h).
  Graphics& drawRay(Opt x = {}, Opt y = {}, Opt dx = {}, Opt dy = {});
  // Without corners the whole object.
  Graphics& drawRect(Opt x0 = {}, Opt y0 = {}, Opt x1 = {}, Opt y1 = {});
  Graphics& drawRoundRect(double x0, double y0, double x1, double y1, double rw = 0, double rh = 0,
                          int steps = DEFAULT_CORNER_STEPS);
  Graphics& fillCircle(Opt x = {}, Opt y = {}, Opt r = {}, std::optional<int> steps = {});
  Graphics& fillEllipse(Opt x = {}, Opt y = {}, Opt rx = {}, Opt ry = {},
                        std::optional<int> steps = {});
  Graphics& fillFan(Points points);
  Graphics& fillRect(Opt x0 = {}, Opt y0 = {}, Opt x1 = {}, Opt y1 = {});
  Graphics& fillRoundRect(double x0, double y0, double x1, double y1, double rw = 0, double rh = 0,
                          int steps = DEFAULT_CORNER_STEPS);
  // From here on: (r, g, b, a) times the object's colour at drawing time.
  Graphics& setPenColor(double r, double g, double b, double a = 1);
  Graphics& setPenWidth(double width);
  Graphics& setPointSize(double size);
  Graphics& clear();
  size_t commandCount() const { return commands_.size(); }

  // The arc points of a rounded corner: (cx + cos(a) rw, cy - sin(a) rh) for a = s..e in degrees,
  // steps + 1 points.
  static Points arc(double cx, double cy, double rw, double rh, double s, double e, int steps);
  static Points roundRectOutline(double x0, double y0, double x1, double y1, double rw, double rh,
                                 int steps);
  static std::vector<Points> roundRectFans(double x0, double y0, double x1, double y1, double rw,
                                           double rh, int steps);

 private:
  using Command = std::function<void(eng::DrawContext&, double w, double h)>;
  Graphics& record(Command command);
  void draw(eng::DrawContext& ctx) const;
  Graphics& ellipse(bool fill, Opt x, Opt y, Opt rx, Opt ry, int steps);

  std::shared_ptr<eng::DrawingDeck> deck_ = eng::DrawingDeck::make();
  std::vector<Command> commands_;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace fl
