#pragma once
// The setters and getters a class offers to parameter tables, keyed by their names ("setLoc",
// "getText"). A class's registry names its base class's registry, so bases' setters are found too
// and a class's own setter of the same name wins.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "fl/util/Params.hpp"
#include "fl/util/ValueCast.hpp"

namespace fl {

class PropertyRegistry;

// Anything configured through parameter tables.
class PropertyObject {
 public:
  virtual ~PropertyObject() = default;
  virtual const PropertyRegistry& propertyRegistry() const = 0;
};

// How a setter takes a List value: spread over its arguments in order, or as its one argument.
enum class ListArg { Spread, Whole };

class PropertyRegistry {
 public:
  // value, and whether a List may be spread (the caller's flag and the setter's declaration).
  using Setter = std::function<std::any(PropertyObject&, const std::any&, bool unpack)>;
  using Getter = std::function<std::any(const PropertyObject&)>;

  explicit PropertyRegistry(const PropertyRegistry* base = nullptr) : base_(base) {}

  // A member setter; a missing trailing argument is allowed only where it is optional.
  template <typename T, typename R, typename... A>
  void addSetter(std::string name, R (T::*method)(A...), ListArg list = ListArg::Spread) {
    const bool spread = list == ListArg::Spread;
    std::string key = name;
    setters_[std::move(name)] = [method, spread, key](PropertyObject& o, const std::any& v,
                                                      bool unpack) -> std::any {
      T& self = dynamic_cast<T&>(o);
      const List* items = unpack && spread ? std::any_cast<List>(&v) : nullptr;
      auto arg = [&](size_t i) -> const std::any& {
        static const std::any none;
        if (items) return i < items->size() ? (*items)[i] : none;
        return i == 0 ? v : none;
      };
      return invoke<R, A...>(self, method, arg, key, std::index_sequence_for<A...>{});
    };
  }
  // A setter as a function of the object and the raw value (conversions a member cannot state).
  template <typename T, typename F>
  void addSetterFunction(std::string name, F f) {
    setters_[std::move(name)] = [f = std::move(f)](PropertyObject& o, const std::any& v,
                                                   bool) -> std::any {
      T& self = dynamic_cast<T&>(o);
      if constexpr (std::is_void_v<std::invoke_result_t<F&, T&, const std::any&>>) {
        f(self, v);
        return {};
      } else {
        return std::any(f(self, v));
      }
    };
  }
  template <typename T, typename R>
  void addGetter(std::string name, R (T::*method)() const) {
    getters_[std::move(name)] = [method](const PropertyObject& o) -> std::any {
      return std::any((dynamic_cast<const T&>(o).*method)());
    };
  }

  // Own entries first, then the bases'; null when none has the name.
  const Setter* findSetter(std::string_view name) const;
  const Getter* findGetter(std::string_view name) const;

 private:
  template <typename R, typename... A, typename T, typename M, typename Arg, size_t... I>
  static std::any invoke(T& self, M method, Arg& arg, const std::string& key,
                         std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      (self.*method)(valueAs<A>(arg(I), key)...);
      return {};
    } else {
      return std::any((self.*method)(valueAs<A>(arg(I), key)...));
    }
  }

  const PropertyRegistry* base_;
  std::map<std::string, Setter, std::less<>> setters_;
  std::map<std::string, Getter, std::less<>> getters_;
};

}  // namespace fl
