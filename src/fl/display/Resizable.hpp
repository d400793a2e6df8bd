#pragma once
// Objects whose size can be set: sprites, groups, layers (and text labels, vector graphics).
#include <optional>
#include <vector>

#include "fl/util/ParamValues.hpp"

namespace fl {

class Resizable {
 public:
  virtual ~Resizable() = default;
  // A missing side keeps what the object takes as its natural size.
  virtual void setSize(std::optional<double> w, std::optional<double> h) = 0;
  virtual double getWidth() const = 0;
  virtual double getHeight() const = 0;
  void setWidth(double w) { setSize(w, getHeight()); }
  void setHeight(double h) { setSize(getWidth(), h); }
  bool isResizable() const { return true; }
};

// The "size", "width" and "height" parameters of a resizable class.
template <typename T>
void addResizableSetters(PropertyRegistry& reg) {
  addNumbersSetter<T>(reg, "size", 1,
                      [](T& o, const std::vector<double>& n) { o.setSize(n[0], numberAt(n, 1)); });
  addValueSetter<T, double>(reg, "width", [](T& o, double w) { o.setWidth(w); });
  addValueSetter<T, double>(reg, "height", [](T& o, double h) { o.setHeight(h); });
}

}  // namespace fl
