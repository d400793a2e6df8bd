/*
 * Pins down the contract of the event dispatcher: who is called, in which order, and what happens
 * to the event itself. Listeners write their names into one shared list, so a single comparison
 * shows both who ran and in what order. Several tests change the listener set from inside a
 * listener, since a dispatch has to survive that. Dispatching by name draws on a cache of events
 * shared by the dispatchers, while passing an Event leaves the object with the caller, who can
 * read it afterwards.
 */
#include "fl/event/EventDispatcher.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fl/lang/ProgrammingError.hpp"

namespace {

using fl::Delegate;
using fl::Event;
using fl::EventDispatcher;

// The delegates it hands out point back to it, so it must outlive their calls. Each call to
// named() makes a new callback: a test that wants to remove or repeat a listener has to keep the
// delegate in a variable.
struct Recorder {
  std::vector<std::string> calls;
  Delegate named(std::string name, bool stop = false) {
    return Delegate([this, name, stop](Event& e) {
      calls.push_back(name);
      if (stop) e.stop();
    });
  }
};

// A listener with a method and an owner, for tests where the source matters. It writes through a
// pointer into the recorder's list, so methods and lambdas share one order.
struct Owner {
  std::vector<std::string>* calls;
  std::string name;
  void onEvent(Event&) { calls->push_back(name); }
};

class Dispatch : public ::testing::Test {
 protected:
  EventDispatcher d;
  Recorder r;
};

// Lower numbers run first. The default priority lies between PRIORITY_MIN and 1000, so late0
// overtakes a and b although it was added after them, and c runs before max although it was added
// later.
TEST_F(Dispatch, AscendingPriorityWithTiesInOrderOfAdding) {
  d.addEventListener("up", r.named("a"));
  d.addEventListener("up", r.named("b"));
  d.addEventListener("up", r.named("late0"), Event::PRIORITY_MIN);
  d.addEventListener("up", r.named("max"), Event::PRIORITY_MAX);
  d.addEventListener("up", r.named("c"), 1000);
  d.addEventListener("down", r.named("other type"));
  d.dispatchEvent("up");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"late0", "a", "b", "c", "max"}));
}

// The same method on two owners makes two listeners, and so does the same delegate with and
// without a source.
TEST_F(Dispatch, ListenerIdentityIsCallbackAndSource) {
  auto a = std::make_shared<Owner>(Owner{&r.calls, "a"});
  auto b = std::make_shared<Owner>(Owner{&r.calls, "b"});
  EXPECT_TRUE(d.addEventListener("up", &Owner::onEvent, a));
  EXPECT_FALSE(d.addEventListener("up", &Owner::onEvent, a));  // same type, callback and source
  EXPECT_TRUE(d.addEventListener("up", &Owner::onEvent, b));   // another source
  Delegate free = r.named("free");
  EXPECT_TRUE(d.addEventListener("up", free));
  EXPECT_FALSE(d.addEventListener("up", Delegate(free)));  // a copy is the same callback
  EXPECT_TRUE(d.addEventListener("up", free, a));
  d.dispatchEvent("up");
  // Free is called twice because it was added once without a source and once with a.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "b", "free", "free"}));

  EXPECT_TRUE(d.hasEventListener("up", &Owner::onEvent, b));
  EXPECT_TRUE(d.hasEventListener("up"));
  EXPECT_FALSE(d.hasEventListener("down"));
  EXPECT_FALSE(d.hasEventListener("up", free, b));
  EXPECT_TRUE(d.hasEventListener("up", free));  // an absent source matches only an absent one
  EXPECT_TRUE(d.removeEventListener("up", &Owner::onEvent, a));
  EXPECT_FALSE(d.removeEventListener("up", &Owner::onEvent, a));
  // Removes only the entry with source a, so the one without a source still runs in the last
  // dispatch.
  EXPECT_TRUE(d.removeEventListener("up", free, a));
  r.calls.clear();
  d.dispatchEvent("up");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"b", "free"}));
}

// The dispatcher does not keep a shared source alive, so the reset destroys the owner and its
// listener is passed over. A raw pointer gives no such signal and is called regardless: its owner
// has to outlive the dispatches.
TEST_F(Dispatch, AListenerWhoseSharedSourceIsGoneIsNotCalled) {
  auto a = std::make_shared<Owner>(Owner{&r.calls, "a"});
  d.addEventListener("up", &Owner::onEvent, a);
  Owner raw{&r.calls, "raw"};
  d.addEventListener("up", &Owner::onEvent, &raw);
  a.reset();
  d.dispatchEvent("up");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"raw"}));
}

TEST_F(Dispatch, AStopEndsTheWalkAndStaysReadableUntilTheNextDispatch) {
  d.addEventListener("up", r.named("a"));
  d.addEventListener("up", r.named("stopper", true));
  d.addEventListener("up", r.named("never"));
  Event e("up");
  d.dispatchEvent(e, 5);
  EXPECT_TRUE(e.stoped);
  EXPECT_EQ(e.target, &d);
  EXPECT_EQ(std::any_cast<int>(e.data), 5);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "stopper"}));

  // With no listeners here, the cleared flag can only come from the dispatch itself.
  EventDispatcher quiet;
  quiet.dispatchEvent(e);  // cleared first; data kept when none is given
  EXPECT_FALSE(e.stoped);
  EXPECT_EQ(std::any_cast<int>(e.data), 5);
}

// The first pass calls a alone: b and c are removed before their turn, and the new listener waits
// even though its priority would put it first. In the second pass it does run first; a then tries
// to add it again, which is refused as a duplicate.
TEST_F(Dispatch, ListenersRemovedDuringTheWalkAreNotCalledAndAddedOnesWait) {
  Delegate b = r.named("b"), c = r.named("c"), added = r.named("added");
  d.addEventListener("touchUp", Delegate([&](Event&) {
                       r.calls.push_back("a");
                       d.removeEventListener("touchUp", b);
                       d.removeEventListener("touchUp", c);
                       d.addEventListener("touchUp", added, Event::PRIORITY_MIN);
                     }));
  d.addEventListener("touchUp", b);
  d.addEventListener("touchUp", c);
  d.dispatchEvent("touchUp");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"a"}));
  r.calls.clear();
  d.dispatchEvent("touchUp");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"added", "a"}));
}

// The clear also removes the listener that is running at that moment; its call still finishes, and
// the walk ends after it.
TEST_F(Dispatch, ClearingDuringTheWalkStopsTheRest) {
  d.addEventListener("up", Delegate([&](Event&) { d.clearEventListeners(); }));
  d.addEventListener("up", r.named("never"));
  d.dispatchEvent("up");
  EXPECT_TRUE(r.calls.empty());
  EXPECT_FALSE(d.hasEventListener("up"));
}

// An event taken for a dispatch leaves the cache until that dispatch is over. The nested dispatch
// of the same type thus finds none and gets its own, so it cannot overwrite the event the outer
// listeners are still using.
TEST_F(Dispatch, TheNamedEventCacheIsSharedAndANestedDispatchGetsItsOwnEvent) {
  EventDispatcher other;
  const Event* outer = nullptr;
  const Event* inner = nullptr;
  other.addEventListener("touchDown", Delegate([&](Event& e) { inner = &e; }));
  d.addEventListener("touchDown", Delegate([&](Event& e) {
                       outer = &e;
                       EXPECT_EQ(EventDispatcher::cachedEvent("touchDown"), nullptr);
                       other.dispatchEvent("touchDown");
                     }));
  d.dispatchEvent("touchDown", std::string("payload"));
  ASSERT_NE(outer, nullptr);
  ASSERT_NE(inner, nullptr);
  EXPECT_NE(outer, inner);
  EXPECT_EQ(EventDispatcher::cachedEvent("touchDown"), outer);  // one event stays cached

  // The cached event is reused and its data carries over.
  const Event* again = nullptr;
  std::string data;
  // Without this the first listener would run again and start another nested dispatch.
  d.clearEventListeners();
  d.addEventListener("touchDown", Delegate([&](Event& e) {
                       again = &e;
                       // The cast would throw if the payload from the earlier dispatch were gone.
                       data = std::any_cast<std::string>(e.data);
                     }));
  d.dispatchEvent("touchDown");
  EXPECT_EQ(again, outer);
  EXPECT_EQ(data, "payload");
}

// The event is out of the cache while listeners run and goes back only when the dispatch ends
// normally, so the exception leaves the slot empty.
TEST_F(Dispatch, AThrowingListenerLeavesTheEventOutOfTheCache) {
  d.addEventListener("up", Delegate([](Event&) { throw std::runtime_error("boom"); }));
  EXPECT_THROW(d.dispatchEvent("up"), std::runtime_error);
  EXPECT_EQ(EventDispatcher::cachedEvent("up"), nullptr);
}

TEST_F(Dispatch, MissingTypeOrCallbackIsAProgrammingError) {
  EXPECT_THROW(d.addEventListener("", r.named("x")), fl::ProgrammingError);
  EXPECT_THROW(d.addEventListener("up", Delegate()), fl::ProgrammingError);
  EXPECT_THROW(d.removeEventListener("up", Delegate()), fl::ProgrammingError);
  EXPECT_THROW(d.hasEventListener(""), fl::ProgrammingError);
  Event untyped;
  EXPECT_THROW(d.dispatchEvent(untyped), fl::ProgrammingError);
  // The refused calls above leave no listener behind.
  EXPECT_FALSE(d.hasEventListener("up"));
}

void freeListener(Event& e) {
  e.stop();
}

// Two delegates made separately from one function compare equal by its address, so the second add
// is a duplicate and the function can be removed without keeping a delegate. The stop it sets is
// the proof that it ran.
TEST_F(Dispatch, FreeFunctionsAreTheSameCallbackByAddress) {
  EXPECT_TRUE(d.addEventListener("up", &freeListener));
  EXPECT_FALSE(d.addEventListener("up", &freeListener));
  Event e("up");
  d.dispatchEvent(e);
  EXPECT_TRUE(e.stoped);
  EXPECT_TRUE(d.removeEventListener("up", &freeListener));
}

}  // namespace
