#pragma once
// What the layout manager needs of a component: its depth in the display tree and its two
// validations.
namespace fl {

class LayoutClient {
 public:
  virtual ~LayoutClient() = default;
  // 1 without a parent, else the parent's level plus 1.
  virtual int getNestLevel() const = 0;
  virtual void validateDisplay(bool updateChildrenFlag = false) = 0;
  virtual void validateLayout(bool updateChildrenFlag = false) = 0;
};

}  // namespace fl
