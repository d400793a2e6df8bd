#pragma once
// An ordered list of distinct objects, first polled first. A push places the object right after
// the first queued object it ranks above (or at the end), after taking out its earlier entry, so
// pushing again moves rather than duplicates it.
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "fl/lang/ProgrammingError.hpp"

namespace fl {

template <typename T>
class PriorityQueue {
 public:
  // Above 0 when the first object ranks above the second.
  using Comparator = std::function<int(const T&, const T&)>;

  explicit PriorityQueue(Comparator comparator) : comparator_(std::move(comparator)) {
    if (!comparator_) throw ProgrammingError("comparetor is nil!");
  }

  void push(const T& object) {
    remove(object);
    auto it = std::find_if(queue_.begin(), queue_.end(),
                           [&](const T& v) { return comparator_(object, v) > 0; });
    queue_.insert(it == queue_.end() ? it : std::next(it), object);
  }
  // The first object, taken out; none when empty.
  std::optional<T> poll() {
    if (queue_.empty()) return std::nullopt;
    T first = std::move(queue_.front());
    queue_.erase(queue_.begin());
    return first;
  }
  // The i-th object counted from 1; none outside the queue.
  std::optional<T> get(size_t i) const {
    if (i < 1 || i > queue_.size()) return std::nullopt;
    return queue_[i - 1];
  }
  // Takes out the first equal object and returns it; none when absent.
  std::optional<T> remove(const T& object) {
    auto it = std::find(queue_.begin(), queue_.end(), object);
    if (it == queue_.end()) return std::nullopt;
    T found = std::move(*it);
    queue_.erase(it);
    return found;
  }
  void clear() { queue_.clear(); }
  size_t size() const { return queue_.size(); }
  bool empty() const { return queue_.empty(); }
  // Position from 1 and object, in order.
  void each(const std::function<void(size_t, const T&)>& f) const {
    for (size_t i = 0; i < queue_.size(); ++i)
      f(i + 1, queue_[i]);
  }

 private:
  Comparator comparator_;
  std::vector<T> queue_;
};

}  // namespace fl
