#pragma once
// A value over time through keys (t, v): linear between keys, or held at each key (step mode).
// Before the first key the first value holds, after the last key the last.
#include <memory>
#include <vector>

namespace eng {

class AnimCurve {
 public:
  struct Key {
    double time;
    double value;
  };
  static std::shared_ptr<AnimCurve> make() { return std::make_shared<AnimCurve>(); }
  // Keys are kept sorted by time (a key at an existing time goes after it).
  void addKey(double time, double value);
  void clear() { keys_.clear(); }
  void setStepMode(bool step) { step_ = step; }
  bool stepMode() const { return step_; }
  const std::vector<Key>& keys() const { return keys_; }
  // Time of the last key (0 without keys).
  double length() const { return keys_.empty() ? 0 : keys_.back().time; }
  double valueAt(double t) const;

 private:
  std::vector<Key> keys_;
  bool step_ = false;
};

}  // namespace eng
