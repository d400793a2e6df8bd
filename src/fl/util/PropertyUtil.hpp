#pragma once
// The parameter-table convention: each key reaches the object's setter "set" + Key.
#include <any>
#include <string>
#include <string_view>

#include "fl/util/Params.hpp"
#include "fl/util/PropertyRegistry.hpp"

namespace fl::PropertyUtil {

// Applies every key: "texture" first, then the others in the table's order. Keys without a
// setter are ignored.
void setProperties(PropertyObject& obj, const Params& params, bool unpackFlag = true);
// Calls the setter of name and returns its result; nothing when there is no such setter. With
// unpackFlag a List value is spread over the arguments of a setter that takes it so.
std::any setProperty(PropertyObject& obj, std::string_view name, const std::any& value,
                     bool unpackFlag = true);
// The getter's result; nothing when there is none.
std::any getProperty(const PropertyObject& obj, std::string_view name);
// "textSize" -> "setTextSize", "x" -> "setX".
std::string getSetterName(std::string_view name);
std::string getGetterName(std::string_view name);

}  // namespace fl::PropertyUtil
