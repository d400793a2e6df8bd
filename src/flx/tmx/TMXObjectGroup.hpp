#pragma once
// An object group of a tile map: its attributes, its objects in file order and its properties.
#include <memory>
#include <vector>

#include "flx/tmx/TMXObject.hpp"
#include "flx/tmx/TMXValue.hpp"

namespace fl {

class TMXMap;

class TMXObjectGroup {
 public:
  explicit TMXObjectGroup(std::weak_ptr<TMXMap> map = {});

  TMXValue name() const { return attributes.value("name"); }
  double width() const { return attributes.number("width"); }
  double height() const { return attributes.number("height"); }

  // Appends unless the object is in the group already; true when added.
  bool addObject(const std::shared_ptr<TMXObject>& object);
  // The 1-based index it had, or 0.
  int removeObject(const std::shared_ptr<TMXObject>& object);
  std::optional<std::string> getProperty(const std::string& key) const {
    return findProperty(properties, key);
  }

  std::weak_ptr<TMXMap> tmxMap;
  TMXAttributes attributes;
  std::vector<std::shared_ptr<TMXObject>> objects;
  TMXProperties properties;
};

}  // namespace fl
