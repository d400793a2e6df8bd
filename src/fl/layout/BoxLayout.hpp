#pragma once
// Stacks the included children of a component vertically or horizontally inside a box of
// w x h centred on the component's origin, with paddings, gaps and alignment, and grows the
// component to its content.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "fl/lang/Math.hpp"
#include "fl/layout/BaseLayout.hpp"

namespace fl {

class DisplayObject;

class BoxLayout : public BaseLayout {
 public:
  static constexpr const char* DIRECTION_VERTICAL = "vertical";
  static constexpr const char* DIRECTION_HORIZOTAL = "horizotal";
  static constexpr const char* HORIZOTAL_LEFT = "left";
  static constexpr const char* HORIZOTAL_CENTER = "center";
  static constexpr const char* HORIZOTAL_RIGHT = "right";
  static constexpr const char* VERTICAL_TOP = "top";
  static constexpr const char* VERTICAL_CENTER = "center";
  static constexpr const char* VERTICAL_BOTTOM = "bottom";

  // A child's extent in its parent: its size times the absolute value of its scale.
  struct Item {
    double width = 0;
    double height = 0;
  };
  // The parent's new size and each item's centre, in the parent's own space.
  struct Arrangement {
    double width = 0;
    double height = 0;
    std::vector<math::Vec2> centers;
  };

  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  // Resizes the parent to the arrangement of its layout children and places them.
  void update(Component& parent) override;

  // Values not given keep their current value.
  void setPadding(std::optional<double> left, std::optional<double> top = {},
                  std::optional<double> right = {}, std::optional<double> bottom = {});
  std::tuple<double, double, double, double> getPadding() const {
    return {paddingLeft_, paddingTop_, paddingRight_, paddingBottom_};
  }
  void setAlign(std::optional<std::string> horizontal, std::optional<std::string> vertical = {});
  std::pair<std::string, std::string> getAlign() const { return {hAlign_, vAlign_}; }
  void setGap(std::optional<double> horizontal, std::optional<double> vertical = {});
  std::pair<double, double> getGap() const { return {hGap_, vGap_}; }
  void setDirection(const std::string& direction) { direction_ = direction; }
  const std::string& getDirection() const { return direction_; }
  // The box size, fixed by the params `w` and `h`.
  std::pair<double, double> getBoxSize() const { return {w_, h_}; }
  bool isParentResizable() const { return true; }

  // The content size of the children, by direction.
  std::pair<double, double> getLayoutSize(
      const std::vector<std::shared_ptr<DisplayObject>>& children) const;
  std::pair<double, double> contentSize(const std::vector<Item>& items) const;
  // The arrangement of the items by direction; an unknown align value raises
  // "Not found direction!". Another direction arranges nothing.
  std::optional<Arrangement> arrange(const std::vector<Item>& items) const;

 protected:
  void initLayout(const Params& params) override;

 private:
  // Offset of an extent `size` inside `space` by the align value and paddings of that axis.
  double alignOffset(bool vertical, double space, double size) const;
  // The items stacked down (vertical) or rightward.
  Arrangement arrangeAlong(bool vertical, const std::vector<Item>& items) const;

  std::string hAlign_ = HORIZOTAL_LEFT;
  std::string vAlign_ = VERTICAL_TOP;
  double hGap_ = 5;
  double vGap_ = 5;
  double paddingLeft_ = 0, paddingTop_ = 0, paddingRight_ = 0, paddingBottom_ = 0;
  std::string direction_ = DIRECTION_VERTICAL;
  double w_ = 0;
  double h_ = 0;
};

// A box layout that stacks down (vertical) or rightward unless its params name another direction.
template <bool Vertical>
class AxisBoxLayout : public BoxLayout {
 protected:
  void initLayout(const Params& params) override {
    setDirection(Vertical ? DIRECTION_VERTICAL : DIRECTION_HORIZOTAL);
    BoxLayout::initLayout(params);
  }
};

}  // namespace fl
