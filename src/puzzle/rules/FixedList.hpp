#pragma once
// A list with its room inline: the rules run in the hot path of every move test and sweep, so
// they never allocate. Pushing onto a full list drops the element (the callers size the room so
// that a real board never fills it).
#include <array>
#include <cstddef>

namespace vantor {

template <class T, std::size_t N>
class FixedList {
 public:
  void push(const T& v) {
    if (size_ < N) items_[size_++] = v;
  }
  T pop() { return items_[--size_]; }
  void clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  static constexpr std::size_t capacity() { return N; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  T& operator[](std::size_t i) { return items_[i]; }
  const T& back() const { return items_[size_ - 1]; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + size_; }

 private:
  std::array<T, N> items_{};
  std::size_t size_ = 0;
};

}  // namespace vantor
