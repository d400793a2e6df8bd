#pragma once
// One object of an object group: every attribute of its element, and its properties. It holds no
// link to its group.
#include <array>
#include <optional>

#include "flx/tmx/TMXValue.hpp"

namespace fl {

class TMXObject {
 public:
  static constexpr std::array<const char*, 7> ATTRIBUTE_NAMES = {"name",  "type",   "x",  "y",
                                                                 "width", "height", "gid"};
  TMXObject();

  TMXValue name() const { return attributes.value("name"); }
  TMXValue type() const { return attributes.value("type"); }
  double x() const { return attributes.number("x"); }
  double y() const { return attributes.number("y"); }
  double width() const { return attributes.number("width"); }
  double height() const { return attributes.number("height"); }
  // Present only when the object shows a tile (and the attribute is a number).
  std::optional<double> gid() const;
  std::optional<std::string> getProperty(const std::string& key) const {
    return findProperty(properties, key);
  }

  TMXAttributes attributes;
  TMXProperties properties;
};

}  // namespace fl
