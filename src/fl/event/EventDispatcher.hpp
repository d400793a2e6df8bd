#pragma once
// A listener list for all event types, kept in ascending priority (equal priorities in the order
// of adding). Every display object, animation and framework singleton carries one.
#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fl/event/Delegate.hpp"
#include "fl/event/Event.hpp"
#include "fl/event/EventListener.hpp"

namespace fl {

class EventDispatcher {
 public:
  EventDispatcher() = default;
  virtual ~EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // False when a listener with this type, callback and source is already present. A missing type
  // or callback raises ProgrammingError.
  bool addEventListener(std::string_view type, const Delegate& callback,
                        const ListenerSource& source = {}, int priority = Event::PRIORITY_DEFAULT);
  bool addEventListener(std::string_view type, const Delegate& callback, int priority) {
    return addEventListener(type, callback, ListenerSource{}, priority);
  }
  // A member function called on its source; a shared source is held weakly.
  template <typename T, typename U>
  requires std::derived_from<U, T>
  bool addEventListener(std::string_view type, void (T::*method)(Event&),
                        const std::shared_ptr<U>& source, int priority = Event::PRIORITY_DEFAULT) {
    std::weak_ptr<T> weak = source;
    Delegate call(
        [weak, method](Event& e) {
          if (auto s = weak.lock()) ((*s).*method)(e);
        },
        CallbackId::of(method));
    return addEventListener(type, call, ListenerSource(source), priority);
  }
  // A member function on a source that removes its listeners before it goes (e.g. the object
  // that owns this dispatcher).
  template <typename T, typename U>
  requires std::derived_from<U, T>
  bool addEventListener(std::string_view type, void (T::*method)(Event&), U* source,
                        int priority = Event::PRIORITY_DEFAULT) {
    T* target = source;
    Delegate call([target, method](Event& e) { (target->*method)(e); }, CallbackId::of(method));
    return addEventListener(type, call, ListenerSource(source), priority);
  }

  // True when a listener with this type, callback and source was taken out.
  bool removeEventListener(std::string_view type, const CallbackId& callback,
                           const SourceId& source = {});
  bool removeEventListener(std::string_view type, const Delegate& callback,
                           const SourceId& source = {}) {
    return removeEventListener(type, callback.id(), source);
  }
  template <typename T, typename S>
  bool removeEventListener(std::string_view type, void (T::*method)(Event&), const S& source) {
    return removeEventListener(type, CallbackId::of(method), SourceId(source));
  }

  // With a callback or a source: type, callback and source must all match (an absent source
  // matches only an absent one). With neither: any listener of the type.
  bool hasEventListener(std::string_view type, const CallbackId& callback = {},
                        const SourceId& source = {}) const;
  bool hasEventListener(std::string_view type, const Delegate& callback,
                        const SourceId& source = {}) const {
    return hasEventListener(type, callback.id(), source);
  }
  template <typename T, typename S>
  bool hasEventListener(std::string_view type, void (T::*method)(Event&), const S& source) const {
    return hasEventListener(type, CallbackId::of(method), SourceId(source));
  }

  // Calls the type's listeners in order until one stops the event. Listeners added meanwhile wait
  // for the next dispatch; listeners removed meanwhile are not called. Data, when given, replaces
  // the event's data. The stop flag stays readable afterwards.
  void dispatchEvent(Event& event, std::any data = {});
  // The same with the shared cached event of that name (made on first use; while it is out, a
  // nested dispatch of the name gets an event of its own).
  void dispatchEvent(std::string_view type, std::any data = {});

  void clearEventListeners();

  // The cached event of a name, if one is in the cache now.
  static const Event* cachedEvent(std::string_view type);
  static void clearEventCache();

 private:
  std::vector<std::shared_ptr<EventListener>> eventlisteners_;
};

}  // namespace fl
