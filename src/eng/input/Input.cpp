#include "eng/input/Input.hpp"

#include "eng/core/Engine.hpp"

namespace eng {
namespace {
std::unique_ptr<Input>& instance() {
  static std::unique_ptr<Input> input;
  return input;
}

// Motion that a later motion of the same finger (or pointer) replaces.
bool replaces(const InputEvent& later, const InputEvent& earlier) {
  if (std::holds_alternative<PointerEvent>(later)) {
    return std::holds_alternative<PointerEvent>(earlier);
  }
  auto* l = std::get_if<TouchEvent>(&later);
  auto* e = std::get_if<TouchEvent>(&earlier);
  return l && e && l->phase == TouchPhase::Move && e->phase == TouchPhase::Move &&
         l->index == e->index;
}

// Whether `e` belongs to the same stream as `later` (the same finger, or the pointer). A button
// event is part of the pointer's stream: a press is read at the pointer's place, so a motion
// queued before the press must not be carried past it.
bool sameStream(const InputEvent& later, const InputEvent& e) {
  if (std::holds_alternative<PointerEvent>(later)) {
    return std::holds_alternative<PointerEvent>(e) || std::holds_alternative<ButtonEvent>(e);
  }
  auto* l = std::get_if<TouchEvent>(&later);
  auto* t = std::get_if<TouchEvent>(&e);
  return l && t && l->index == t->index;
}
}  // namespace

Input& Input::get() {
  if (!instance()) reset();
  return *instance();
}

Input& Input::reset() {
  instance() = std::make_unique<Input>();
  instance()->attach(Engine::get());
  return *instance();
}

Input::Input()
    : queue_(std::make_shared<std::vector<InputEvent>>()), self_(std::make_shared<Input*>(this)) {}

Input::~Input() {
  *self_ = nullptr;
}

void Input::attach(Engine& engine) {
  std::weak_ptr<Input*> weak = self_;
  engine.addStepHook([weak] {
    if (auto self = weak.lock(); self && *self) (*self)->deliver();
  });
}

void Input::queue(InputEvent event) {
  auto& q = *queue_;
  bool motion = std::holds_alternative<PointerEvent>(event) ||
                (std::holds_alternative<TouchEvent>(event) &&
                 std::get<TouchEvent>(event).phase == TouchPhase::Move);
  if (motion) {
    // Only the finger's latest motion counts; it moves to the end so the finger's order holds.
    for (auto it = q.rbegin(); it != q.rend(); ++it) {
      if (!sameStream(event, *it)) continue;
      if (replaces(event, *it)) q.erase(std::next(it).base());
      break;
    }
  }
  q.push_back(std::move(event));
}

void Input::deliver() {
  std::vector<InputEvent> events;
  events.swap(*queue_);
  for (const auto& event : events) {
    if (auto* t = std::get_if<TouchEvent>(&event)) {
      if (touch_) touch_(*t);
    } else if (auto* p = std::get_if<PointerEvent>(&event)) {
      if (pointer_) pointer_(p->x, p->y);
    } else if (auto* b = std::get_if<ButtonEvent>(&event)) {
      if (button_) button_(b->down);
    } else if (auto* k = std::get_if<KeyEvent>(&event)) {
      if (key_) key_(k->code, k->down);
    }
  }
}

}  // namespace eng
