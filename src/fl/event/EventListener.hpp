#pragma once
// One entry of a dispatcher's listener list.
#include <memory>
#include <string>

#include "fl/event/Delegate.hpp"
#include "fl/event/Event.hpp"

namespace fl {

// The owner a listener is registered for: its identity, and for a shared owner its lifetime, so a
// listener whose owner is gone is never called.
class ListenerSource {
 public:
  ListenerSource() = default;
  ListenerSource(std::nullptr_t) {}
  template <typename T>
  ListenerSource(T* p) : id(p) {}
  template <typename T>
  ListenerSource(const std::shared_ptr<T>& p)
      : id(p), life(std::static_pointer_cast<const void>(p)), watched(p != nullptr) {}

  SourceId id;
  std::weak_ptr<const void> life;
  bool watched = false;
};

class EventListener {
 public:
  EventListener(std::string type, Delegate callback, ListenerSource source,
                int priority = Event::PRIORITY_DEFAULT)
      : type(std::move(type)),
        callback(std::move(callback)),
        source(std::move(source)),
        priority(priority) {}

  // Calls the callback, unless its shared owner is gone.
  void call(Event& event) const;

  std::string type;
  Delegate callback;
  ListenerSource source;
  int priority;
  bool removed = false;  // taken out of its list (a running dispatch skips it)
};

}  // namespace fl
