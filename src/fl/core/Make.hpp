#pragma once
// Two-phase construction: virtual calls do not dispatch inside a C++ constructor, so framework
// objects are constructed plain and then set up by their virtual init(params).
#include <memory>

#include "fl/util/Params.hpp"

namespace fl {

template <typename T>
std::shared_ptr<T> make(const Params& params = {}) {
  auto object = std::make_shared<T>();
  object->init(params);
  return object;
}

}  // namespace fl
