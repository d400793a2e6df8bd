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
  ~BaseLayout() override = default;
  // Made with fl::make<T>(params): the set-up hook, then the params through setters.
  void init(const Params& params);

  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  // Places the parent's children; nothing in the base.
  virtual void update(Component& parent);

 protected:
  // Runs before the params are applied.
  virtual void initLayout(const Params& params);
};

}  // namespace fl
