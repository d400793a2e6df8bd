#pragma once
// The record handed to listeners. Higher layers derive from it to add their own fields (touches).
#include <any>
#include <string>

#include "fl/event/ListenerIdentity.hpp"

namespace fl {

class EventDispatcher;

class Event {
 public:
  static constexpr const char* OPEN = "open";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* DOWN = "down";
  static constexpr const char* UP = "up";
  static constexpr const char* MOVE = "move";
  static constexpr const char* CLICK = "click";
  static constexpr const char* CANCEL = "cancel";
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* TOUCH_DOWN = "touchDown";
  static constexpr const char* TOUCH_UP = "touchUp";
  static constexpr const char* TOUCH_MOVE = "touchMove";
  static constexpr const char* TOUCH_CANCEL = "touchCancel";
  static constexpr const char* BUTTON_DOWN = "buttonDown";
  static constexpr const char* BUTTON_UP = "buttonUp";
  static constexpr const char* MOVE_STARTED = "moveStarted";
  static constexpr const char* MOVE_FINISHED = "moveFinished";
  static constexpr const char* MOVE_COLLISION = "moveCollision";
  static constexpr const char* COLLISION = "collision";

  // A lower number is called earlier.
  static constexpr int PRIORITY_MIN = 0;
  static constexpr int PRIORITY_DEFAULT = 1000;
  static constexpr int PRIORITY_MAX = 10000000;

  explicit Event(std::string type = {}) : type(std::move(type)) {}
  virtual ~Event() = default;

  void setListener(CallbackId cb, SourceId src) {
    callback = std::move(cb);
    source = src;
  }
  void stop() { stoped = true; }

  std::string type;
  bool stoped = false;  // set by stop(), cleared at the start of every dispatch
  // The dispatcher of the latest dispatch; valid while that dispatcher lives.
  EventDispatcher* target = nullptr;
  std::any data;
  CallbackId callback;  // the listener being called
  SourceId source;
};

}  // namespace fl
