#include "eng/gfx/AttrTween.hpp"

#include <cmath>

#include "eng/gfx/Prop.hpp"

namespace eng {

AttrTween::AttrTween(std::weak_ptr<Prop> prop, std::vector<Channel> channels, bool seek,
                     double seconds, Ease ease)
    : EaseAction(seconds, ease), prop_(std::move(prop)), seek_(seek) {
  for (auto& c : channels)
    states_.push_back({c});
}

void AttrTween::begin() {
  auto prop = prop_.lock();
  for (auto& s : states_) {
    s.applied = 0;
    s.start = prop ? prop->getAttr(s.channel.attr) : 0;
    if (!seek_)
      s.delta = s.channel.amount;
    else
      s.delta = prop ? s.channel.amount - prop->getAttr(s.channel.attr) : 0;
  }
}

void AttrTween::apply(double e0, double e1, bool last) {
  auto prop = prop_.lock();
  if (!prop) return;
  for (auto& s : states_) {
    // The final step adds what is left, so a lone seek lands exactly on its target.
    double current = prop->getAttr(s.channel.attr);
    if (last && seek_) {
      // Alone on the attribute, set the target itself (no rounding drift); composed with other
      // changes, keep their share on top.
      double others = current - (s.start + s.applied);
      prop->setAttr(s.channel.attr,
                    std::abs(others) < 1e-9 ? s.channel.amount : current + s.delta - s.applied);
      s.applied = s.delta;
      continue;
    }
    double step = last ? s.delta - s.applied : (e1 - e0) * s.delta;
    s.applied += step;
    prop->setAttr(s.channel.attr, current + step);
  }
}

}  // namespace eng
