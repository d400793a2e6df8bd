#include "fl/event/EventDispatcher.hpp"

#include <algorithm>
#include <map>

#include "fl/lang/ProgrammingError.hpp"

namespace fl {
namespace {

using EventCache = std::map<std::string, std::unique_ptr<Event>, std::less<>>;
EventCache& eventCache() {
  static EventCache cache;
  return cache;
}

void requireType(std::string_view type, const char* where) {
  if (type.empty()) throw ProgrammingError(std::string(where) + ": event type nil value!");
}

bool matches(const EventListener& l, std::string_view type, const CallbackId& callback,
             const SourceId& source) {
  return l.type == type && l.callback.id() == callback && l.source.id == source;
}

}  // namespace

bool EventDispatcher::addEventListener(std::string_view type, const Delegate& callback,
                                       const ListenerSource& source, int priority) {
  requireType(type, "addEventListener");
  if (!callback) throw ProgrammingError("addEventListener: callback nil value!");
  if (hasEventListener(type, callback.id(), source.id)) return false;
  auto listener = std::make_shared<EventListener>(std::string(type), callback, source, priority);
  auto pos = std::find_if(eventlisteners_.begin(), eventlisteners_.end(),
                          [priority](const auto& l) { return l->priority > priority; });
  eventlisteners_.insert(pos, std::move(listener));
  return true;
}

bool EventDispatcher::removeEventListener(std::string_view type, const CallbackId& callback,
                                          const SourceId& source) {
  requireType(type, "removeEventListener");
  if (callback.empty()) throw ProgrammingError("removeEventListener: callback nil value!");
  auto it = std::find_if(eventlisteners_.begin(), eventlisteners_.end(),
                         [&](const auto& l) { return matches(*l, type, callback, source); });
  if (it == eventlisteners_.end()) return false;
  (*it)->removed = true;
  eventlisteners_.erase(it);
  return true;
}

bool EventDispatcher::hasEventListener(std::string_view type, const CallbackId& callback,
                                       const SourceId& source) const {
  requireType(type, "hasEventListener");
  const bool any = callback.empty() && source.empty();
  return std::any_of(eventlisteners_.begin(), eventlisteners_.end(), [&](const auto& l) {
    return any ? l->type == type : matches(*l, type, callback, source);
  });
}

void EventDispatcher::dispatchEvent(Event& event, std::any data) {
  if (event.type.empty()) throw ProgrammingError("dispatchEvent: event type nil value!");
  if (data.has_value()) event.data = std::move(data);
  event.stoped = false;
  event.target = this;
  // A snapshot: listeners added during the walk wait for the next dispatch.
  const auto listeners = eventlisteners_;
  for (const auto& l : listeners) {
    if (l->removed || l->type != event.type) continue;
    event.setListener(l->callback.id(), l->source.id);
    l->call(event);
    if (event.stoped) break;
  }
}

void EventDispatcher::dispatchEvent(std::string_view type, std::any data) {
  requireType(type, "dispatchEvent");
  EventCache& cache = eventCache();
  // The event leaves its entry while it is dispatched (a listener dispatching the same type gets
  // one of its own); the entry stays, so that a type dispatched every frame allocates nothing.
  std::unique_ptr<Event> event;
  if (auto it = cache.find(type); it != cache.end()) event = std::move(it->second);
  if (!event) event = std::make_unique<Event>(std::string(type));
  // A listener that throws leaves the event out of the cache; the next dispatch makes a new one.
  dispatchEvent(*event, std::move(data));
  // A listener may have cleared the cache meanwhile: the entry is looked up again.
  if (auto it = cache.find(type); it != cache.end())
    it->second = std::move(event);
  else
    cache.emplace(std::string(type), std::move(event));
}

void EventDispatcher::clearEventListeners() {
  for (auto& l : eventlisteners_)
    l->removed = true;
  eventlisteners_.clear();
}

const Event* EventDispatcher::cachedEvent(std::string_view type) {
  auto it = eventCache().find(type);
  return it == eventCache().end() ? nullptr : it->second.get();
}

void EventDispatcher::clearEventCache() {
  eventCache().clear();
}

}  // namespace fl
