#pragma once
// Runs one job, over and over, on a thread of its own: the window's loop has the next frame stepped
// and its draws listed there while its own thread shows the last frame. start() hands the job to
// the thread and returns; wait() returns once that run is over, and from then on what the job
// wrote is the caller's to read.
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

class FrameWorker {
 public:
  explicit FrameWorker(std::function<void()> job);
  // Waits for a run under way, then ends the thread.
  ~FrameWorker();
  FrameWorker(const FrameWorker&) = delete;
  FrameWorker& operator=(const FrameWorker&) = delete;

  // Starts one run of the job; none may be under way.
  void start();
  // Waits for the run under way, if any; what it threw is thrown here, on the caller's thread.
  void wait();

 private:
  void loop();

  std::function<void()> job_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool busy_ = false;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace eng
