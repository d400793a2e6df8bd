#pragma once
// Geometry and colour helpers over an engine prop, mixed into every display object. Edges treat
// the location as the centre; sizes are the bounds' extents before scale.
#include <optional>

#include "eng/gfx/Prop.hpp"

namespace fl {

class KOVOPropUtil : public virtual eng::Prop {
 public:
  // Moves in x so the left edge of the bounds lies at v.
  void setLeft(double v);
  double getLeft() const { return loc().x - getWidth() / 2; }
  void setRight(double v) { setLeft(v - getWidth()); }
  double getRight() const { return getLeft() + getWidth(); }
  // Moves in y so the top edge of the bounds lies at v.
  void setTop(double v);
  double getTop() const { return loc().y - getHeight() / 2; }
  void setBottom(double v) { setTop(v - getHeight()); }
  double getBottom() const { return getTop() + getHeight(); }

  void setPos(double x, double y) { setLoc(x, y); }
  eng::Vec2 getPos() const { return {loc().x, loc().y}; }
  void setCenterPos(double x, double y) { setLoc(x, y); }
  eng::Vec2 getCenterPos() const { return getPos(); }
  virtual void setPosZ(double z) { setLoc(loc().x, loc().y, z); }
  double getPosZ() const { return loc().z; }

  virtual double getWidth() const;
  virtual double getHeight() const;
  eng::Vec2 getSize() const { return {getWidth(), getHeight()}; }

  eng::Color getColor() const { return color(); }
  double getRed() const { return color().r; }
  double getGreen() const { return color().g; }
  double getBlue() const { return color().b; }
  double getAlpha() const { return color().a; }
  void setRed(double v) { setComponent(&eng::Color::r, v); }
  void setGreen(double v) { setComponent(&eng::Color::g, v); }
  void setBlue(double v) { setComponent(&eng::Color::b, v); }
  void setAlpha(double v) { setComponent(&eng::Color::a, v); }
  // Components 0 to 255; alpha 0 to 1 (unchanged when absent).
  void setRGB(double r, double g, double b) { setRGBA(r, g, b); }
  void setRGBA(double r, double g, double b, std::optional<double> a = std::nullopt);
  bool getVisible() const { return visible(); }

 private:
  void setComponent(double eng::Color::*component, double v);
};

}  // namespace fl
