/*
 * Hands a job to one long-lived thread through busy_ and stopping_, both guarded by mutex_ and
 * signalled by changed_. start() sets busy_, loop() runs the job and clears it, and wait() blocks
 * until then.
 */
#include "eng/core/FrameWorker.hpp"

#include <utility>

namespace eng {

FrameWorker::FrameWorker(std::function<void()> job)
    : job_(std::move(job)), thread_([this] { loop(); }) {}

FrameWorker::~FrameWorker() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void FrameWorker::start() {
  {
    std::lock_guard lock(mutex_);
    busy_ = true;
  }
  changed_.notify_all();
}

void FrameWorker::wait() {
  std::exception_ptr failure;
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    // Taking the exception clears it, so a second wait() does not throw it again.
    failure = std::exchange(failure_, nullptr);
  }
  if (failure) std::rethrow_exception(failure);
}

void FrameWorker::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || stopping_; });
    if (stopping_) return;
    // Unlocked during the job, so the owner can enter wait() meanwhile.
    lock.unlock();
    std::exception_ptr failure;
    try {
      job_();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    failure_ = failure;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace eng
