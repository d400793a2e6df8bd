#pragma once
// Base of every timed change of a value (seeks and moves of prop attributes, volume ramps): each
// update hands the eased progress of the step to apply(), which adds (e(t1) - e(t0)) × delta.
#include "eng/core/Action.hpp"
#include "eng/core/Ease.hpp"

namespace eng {

class EaseAction : public Action {
 public:
  EaseAction(double seconds, Ease ease) : seconds_(seconds), ease_(ease) {}
  double seconds() const { return seconds_; }
  Ease ease() const { return ease_; }

 protected:
  // First update, before the first apply (a seek takes its delta here).
  virtual void begin() {}
  // Adds the share of the change between eased progress e0 and e1; `last` on the final step.
  virtual void apply(double e0, double e1, bool last) = 0;

  void onStart() override {
    elapsed_ = 0;
    begun_ = false;
  }
  bool onUpdate(double dt) override;

 private:
  double seconds_;
  Ease ease_;
  double elapsed_ = 0;
  bool begun_ = false;
};

// An ease action over a plain getter/setter pair: moves add `delta`; seeks go to `target`.
class ValueTween : public EaseAction {
 public:
  using Getter = std::function<double()>;
  using Setter = std::function<void(double)>;
  static std::shared_ptr<ValueTween> move(Getter get, Setter set, double delta, double seconds,
                                          Ease ease = Ease::Smooth);
  static std::shared_ptr<ValueTween> seek(Getter get, Setter set, double target, double seconds,
                                          Ease ease = Ease::Smooth);
  ValueTween(Getter get, Setter set, double amount, bool isSeek, double seconds, Ease ease)
      : EaseAction(seconds, ease),
        get_(std::move(get)),
        set_(std::move(set)),
        amount_(amount),
        seek_(isSeek) {}

 protected:
  void begin() override;
  void apply(double e0, double e1, bool last) override;

 private:
  Getter get_;
  Setter set_;
  double amount_;
  bool seek_;
  double delta_ = 0;
  double applied_ = 0;
  double target_ = 0;
};

}  // namespace eng
