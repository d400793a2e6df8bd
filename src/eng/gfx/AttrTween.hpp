#pragma once
// Seeks and moves of prop attributes. The tween holds its prop weakly: once the prop is gone it
// changes nothing and ends at its time like any other.
#include <memory>
#include <vector>

#include "eng/core/EaseAction.hpp"
#include "eng/gfx/Attr.hpp"

namespace eng {

class Prop;

class AttrTween : public EaseAction {
 public:
  struct Channel {
    Attr attr;
    double amount;  // delta for a move, target for a seek
  };
  AttrTween(std::weak_ptr<Prop> prop, std::vector<Channel> channels, bool seek, double seconds,
            Ease ease);

 protected:
  void begin() override;
  void apply(double e0, double e1, bool last) override;

 private:
  struct State {
    Channel channel;
    double start = 0;
    double delta = 0;
    double applied = 0;
  };
  std::weak_ptr<Prop> prop_;
  std::vector<State> states_;
  bool seek_;
};

}  // namespace eng
