/*
 * Looks up setters and getters by walking from a class's registry through its bases.
 */
#include "fl/util/PropertyRegistry.hpp"

namespace fl {

const PropertyRegistry::Setter* PropertyRegistry::findSetter(std::string_view name) const {
  // The nearest registry wins, which lets a class override a base's entry; each base must outlive
  // the registries that point to it.
  for (const PropertyRegistry* r = this; r; r = r->base_) {
    if (auto it = r->setters_.find(name); it != r->setters_.end()) return &it->second;
  }
  return nullptr;
}

const PropertyRegistry::Getter* PropertyRegistry::findGetter(std::string_view name) const {
  for (const PropertyRegistry* r = this; r; r = r->base_) {
    if (auto it = r->getters_.find(name); it != r->getters_.end()) return &it->second;
  }
  return nullptr;
}

}  // namespace fl
