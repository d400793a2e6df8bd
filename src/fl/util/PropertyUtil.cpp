/*
 * Applies parameter tables to objects by turning each key into an accessor name and looking that
 * up in the object's registry. setProperties goes through setProperty for each key, so the lookup
 * and the handling of unknown keys are the same for both.
 */
#include "fl/util/PropertyUtil.hpp"

#include <cctype>

namespace fl::PropertyUtil {
namespace {
std::string prefixed(const char* prefix, std::string_view name) {
  std::string out(prefix);
  out += name;
  if (!name.empty()) {
    // Index 3 is the first letter after the prefix, so a prefix must be exactly three characters
    // long. An empty name returns the prefix alone.
    out[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[3])));
  }
  return out;
}
}  // namespace

void setProperties(PropertyObject& obj, const Params& params, bool unpackFlag) {
  // The texture decides the size that other keys (size, pivot) may refer to.
  if (const std::any* texture = params.find("texture")) {
    setProperty(obj, "texture", *texture, unpackFlag);
  }
  for (const auto& [key, value] : params) {
    if (key != "texture") setProperty(obj, key, value, unpackFlag);
  }
}

std::any setProperty(PropertyObject& obj, std::string_view name, const std::any& value,
                     bool unpackFlag) {
  const auto* setter = obj.propertyRegistry().findSetter(getSetterName(name));
  // The empty result looks the same as that of a setter returning void.
  if (!setter) return {};
  return (*setter)(obj, value, unpackFlag);
}

std::any getProperty(const PropertyObject& obj, std::string_view name) {
  const auto* getter = obj.propertyRegistry().findGetter(getGetterName(name));
  if (!getter) return {};
  return (*getter)(obj);
}

std::string getSetterName(std::string_view name) {
  return prefixed("set", name);
}
std::string getGetterName(std::string_view name) {
  return prefixed("get", name);
}

}  // namespace fl::PropertyUtil
