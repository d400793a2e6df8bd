#pragma once
// What an Animation acts on: any engine prop, held weakly. The edge setters and the visibility are
// taken from the target's own class when it has them (display objects, groups passing visibility
// to their children), so the sequencer needs no display-object header; plain props get the
// bounds-based edges.
#include <functional>
#include <memory>
#include <vector>

#include "eng/gfx/Prop.hpp"

namespace fl {

struct AnimationTarget {
  using Set = std::function<void(double)>;
  std::weak_ptr<eng::Prop> prop;
  Set setLeft, setTop, setRight, setBottom;
  std::function<void(bool)> setVisible;
};

enum class Edge { Left, Top, Right, Bottom };

// An edge of a plain prop from its bounds: left x = v + pivot x - the smaller x bound (top alike);
// the right and bottom edges subtract the bounds' extent first. Without bounds the extent is 0.
void propSetEdge(eng::Prop& p, Edge edge, double v);

// The class's own edge setter when it has one, else the plain-prop rule.
template <typename T>
void setTargetEdge(T& o, Edge edge, double v) {
  switch (edge) {
    case Edge::Left:
      if constexpr (requires { o.setLeft(v); }) return o.setLeft(v);
      break;
    case Edge::Top:
      if constexpr (requires { o.setTop(v); }) return o.setTop(v);
      break;
    case Edge::Right:
      if constexpr (requires { o.setRight(v); }) return o.setRight(v);
      break;
    case Edge::Bottom:
      if constexpr (requires { o.setBottom(v); }) return o.setBottom(v);
      break;
  }
  propSetEdge(o, edge, v);
}

template <typename T>
AnimationTarget animationTarget(const std::shared_ptr<T>& object) {
  AnimationTarget t;
  if (!object) return t;
  t.prop = object;
  std::weak_ptr<T> weak = object;
  auto edge = [weak](Edge e) -> AnimationTarget::Set {
    return [weak, e](double v) {
      if (auto o = weak.lock()) setTargetEdge(*o, e, v);
    };
  };
  t.setLeft = edge(Edge::Left);
  t.setTop = edge(Edge::Top);
  t.setRight = edge(Edge::Right);
  t.setBottom = edge(Edge::Bottom);
  t.setVisible = [weak](bool on) {
    if (auto o = weak.lock()) o->setVisible(on);
  };
  return t;
}

template <typename T>
std::vector<AnimationTarget> animationTargets(const std::vector<std::shared_ptr<T>>& objects) {
  std::vector<AnimationTarget> out;
  for (auto& o : objects)
    if (o) out.push_back(animationTarget(o));
  return out;
}

}  // namespace fl
