/*
 * Sets up a group's default attributes and edits its object list, telling objects apart by
 * pointer, not by content.
 */
#include "flx/tmx/TMXObjectGroup.hpp"

#include <algorithm>

namespace fl {

TMXObjectGroup::TMXObjectGroup(std::weak_ptr<TMXMap> map) : tmxMap(std::move(map)) {
  attributes.set("type", std::string("objectgroup"));
  attributes.set("name", std::string());
  attributes.set("width", 0.0);
  attributes.set("height", 0.0);
}

bool TMXObjectGroup::addObject(const std::shared_ptr<TMXObject>& object) {
  if (!object || std::find(objects.begin(), objects.end(), object) != objects.end()) return false;
  objects.push_back(object);
  return true;
}

int TMXObjectGroup::removeObject(const std::shared_ptr<TMXObject>& object) {
  auto it = std::find(objects.begin(), objects.end(), object);
  if (it == objects.end()) return 0;
  // Worked out before the erase, which invalidates the iterator; the first object gives 1, so 0
  // can mean not found.
  int index = static_cast<int>(it - objects.begin()) + 1;
  objects.erase(it);
  return index;
}

}  // namespace fl
