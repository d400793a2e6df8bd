#include "eng/core/Coroutine.hpp"

#include "eng/core/Log.hpp"
#include "eng/core/Timer.hpp"

namespace eng {

Task& Task::operator=(Task&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

std::shared_ptr<Coroutine> Coroutine::run(Body body, const std::shared_ptr<ActionGroup>& parent) {
  auto co = std::make_shared<Coroutine>(std::move(body));
  co->start(parent);
  return co;
}

void Coroutine::resumeNow() {
  if (isActive() && !created_) updateNow(0);
}

void Coroutine::onStart() {
  task_ = Task();
  created_ = false;
  waited_ = 0;
}

bool Coroutine::onUpdate(double dt) {
  if (!created_) {
    created_ = true;
    task_ = body_();  // the body object stays in place for the coroutine's whole life
  }
  auto h = task_.handle();
  if (!h || h.done()) return true;
  auto& promise = h.promise();
  if (promise.waiting) {
    if (promise.waiting->isBusy()) return false;
    promise.waiting.reset();
  }
  if (promise.waitSeconds >= 0) {
    waited_ += dt;
    if (waited_ + kTimeEpsilon < promise.waitSeconds) return false;
    promise.waitSeconds = -1;
    waited_ = 0;
  }
  resuming_ = true;
  h.resume();
  resuming_ = false;
  if (!isActive()) {
    task_ = Task();  // stopped from inside its own body
    return false;
  }
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      log("coroutine error: ", e.what());
    } catch (...) {
      log("coroutine error: unknown exception");
    }
    promise.error = nullptr;
    stop();
    return false;
  }
  return h.done();
}

void Coroutine::onEnd(bool) {
  // Destroying the frame here releases what the coroutine holds as soon as it ends.
  if (!resuming_) task_ = Task();
}

}  // namespace eng
