/*
 * Gives a new object its default attributes, with gid left out, so that gid yields none both when
 * the attribute is missing and when it holds text.
 */
#include "flx/tmx/TMXObject.hpp"

namespace fl {

TMXObject::TMXObject() {
  attributes.set("name", std::string());
  attributes.set("type", std::string());
  for (const char* n : {"x", "y", "width", "height"})
    attributes.set(n, 0.0);
}

std::optional<double> TMXObject::gid() const {
  const TMXValue* v = attributes.find("gid");
  if (!v || !std::holds_alternative<double>(*v)) return std::nullopt;
  return std::get<double>(*v);
}

}  // namespace fl
