#pragma once
// A component with a skin background (a nine-patch in the default theme) that takes the panel's
// size. A panel has no size until one is given; its background then keeps its image's size.
#include <memory>

#include "fl/gui/Component.hpp"

namespace fl {

class Panel : public Component {
 public:
  const std::shared_ptr<DisplayObject>& getBackground() const { return background_; }

 protected:
  void initInternal() override;
  void createChildren() override;
  void updateDisplay() override;
  void resizeHandler(Event& e) override;

 private:
  std::shared_ptr<DisplayObject> background_;
};

}  // namespace fl
