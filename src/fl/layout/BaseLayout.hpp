#pragma once
// A layout object places a component's children. It is configured by a parameter table: its
// set-up hook runs first, then each key reaches its setter.
#include <memory>

#include "fl/util/Params.hpp"
#include "fl/util/PropertyRegistry.hpp"

namespace fl {

class Component;

class BaseLayout : public PropertyObject {
 public:
  template <typename T>
  static std::shared_ptr<T> make(const Params& params = {}) {
    auto layout = std::make_shared<T>();
    layout->init(params);
    return layout;
  }
  ~BaseLayout() override = default;

  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  // Places the parent's children; nothing in the base.
  virtual void update(Component& parent);

 protected:
  // Runs before the params are applied.
  virtual void initLayout(const Params& params);

 private:
  void init(const Params& params);
};

}  // namespace fl
