#pragma once
// Drives one attribute of several props along a curve (a frame animation drives INDEX), once or
// looping over the curve's length. Targets are held weakly.
#include <memory>
#include <vector>

#include "eng/core/Action.hpp"
#include "eng/gfx/AnimCurve.hpp"
#include "eng/gfx/Attr.hpp"

namespace eng {

class Prop;

class CurveAnimator : public Action {
 public:
  enum class Mode { PlayOnce, Loop };
  CurveAnimator(std::shared_ptr<AnimCurve> curve, Attr attr, Mode mode = Mode::PlayOnce)
      : curve_(std::move(curve)), attr_(attr), mode_(mode) {}
  static std::shared_ptr<CurveAnimator> make(std::shared_ptr<AnimCurve> curve, Attr attr,
                                             Mode mode = Mode::PlayOnce) {
    return std::make_shared<CurveAnimator>(std::move(curve), attr, mode);
  }
  void addTarget(const std::shared_ptr<Prop>& prop) { targets_.push_back(prop); }
  void setMode(Mode mode) { mode_ = mode; }
  Mode mode() const { return mode_; }
  // Time into the curve (wrapped when looping).
  double time() const { return time_; }

 protected:
  // Starting shows the curve's value at time 0 at once.
  void onStart() override;
  bool onUpdate(double dt) override;

 private:
  void applyAt(double t);
  std::shared_ptr<AnimCurve> curve_;
  Attr attr_;
  Mode mode_;
  std::vector<std::weak_ptr<Prop>> targets_;
  double time_ = 0;
};

}  // namespace eng
