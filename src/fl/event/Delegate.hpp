#pragma once
// A listener callback with an identity, so the same callback can be found and removed again.
// Copies of a Delegate are the same callback; two Delegates made from one lambda are not.
#include <functional>
#include <utility>

#include "fl/event/ListenerIdentity.hpp"

namespace fl {

class Event;

class Delegate {
 public:
  using Function = std::function<void(Event&)>;
  Delegate() = default;
  // A free function: the same whenever the address is.
  Delegate(void (*f)(Event&)) : fn_(f), id_(f ? CallbackId::of(f) : CallbackId()) {}
  // A function object with an identity of its own.
  template <typename F>
  requires std::is_invocable_v<F&, Event&> &&(!std::is_pointer_v<std::decay_t<F>>)&&(
      !std::is_same_v<std::decay_t<F>, Delegate>)explicit Delegate(F f)
      : fn_(std::move(f)), id_(CallbackId::unique()) {}
  // A call under a given identity (member functions bound to their source).
  Delegate(Function f, CallbackId id) : fn_(std::move(f)), id_(std::move(id)) {}

  void operator()(Event& e) const { fn_(e); }
  explicit operator bool() const { return static_cast<bool>(fn_) && !id_.empty(); }
  const CallbackId& id() const { return id_; }
  bool operator==(const Delegate& o) const { return id_ == o.id_; }

 private:
  Function fn_;
  CallbackId id_;
};

}  // namespace fl
