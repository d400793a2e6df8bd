#pragma once
// An array-backed list counted from 1, with no gaps: every removal closes the gap. Nil values
// (null pointers, empty optionals) are never held.
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "base/Nil.hpp"
#include "base/Shuffle.hpp"

namespace base {

template <typename T>
class WLPList {
 public:
  WLPList() = default;
  // Holds the values in order, up to the first nil.
  WLPList(std::initializer_list<T> values) {
    for (const T& v : values) {
      if (isNil(v)) break;
      l.push_back(v);
    }
  }

  void add(const T& o) {
    if (!isNil(o)) l.push_back(o);
  }
  void push(const T& o) { add(o); }
  std::optional<T> pop() {
    if (l.empty()) return std::nullopt;
    T v = std::move(l.back());
    l.pop_back();
    return v;
  }
  std::optional<T> popFirst() {
    if (l.empty()) return std::nullopt;
    T v = std::move(l.front());
    l.erase(l.begin());
    return v;
  }
  std::optional<T> getLast() const {
    if (l.empty()) return std::nullopt;
    return l.back();
  }
  // Position i from 1; nothing outside 1..n.
  std::optional<T> objectAtIndex(int i) const {
    if (i < 1 || i > length()) return std::nullopt;
    return l[static_cast<size_t>(i - 1)];
  }
  // Position of the first element equal to o; 0 when absent.
  int indexOf(const T& o) const {
    for (size_t i = 0; i < l.size(); ++i) {
      if (l[i] == o) return static_cast<int>(i + 1);
    }
    return 0;
  }
  void remove(const T& o) { removeObjectAtIndex(indexOf(o)); }
  void removeObjectAtIndex(int i) {
    if (i < 1 || i > length()) return;
    l.erase(l.begin() + (i - 1));
  }
  void clear() {
    while (!l.empty())
      l.pop_back();
  }
  int length() const { return static_cast<int>(l.size()); }
  void shuffle() { shuffleArray(l); }
  // Appends t's elements up to its first nil.
  void loadFromTable(const std::vector<T>& t) {
    for (const T& v : t) {
      if (isNil(v)) break;
      l.push_back(v);
    }
  }

  // Yields (position, element) for positions 1, 2, ... until a position holds nothing. Each
  // position is the previous one plus 1, so removing the current element skips the one that
  // moves into its place, and appending extends the loop.
  class Iterator {
   public:
    Iterator(const WLPList* list, int i) : list_(list), i_(i) {}
    std::pair<int, T> operator*() const { return {i_, list_->l[static_cast<size_t>(i_ - 1)]}; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const Iterator&) const { return i_ <= list_->length(); }

   private:
    const WLPList* list_;
    int i_;
  };
  struct Range {
    const WLPList* list;
    Iterator begin() const { return {list, 1}; }
    Iterator end() const { return {list, 0}; }
  };
  Range iterate() const { return {this}; }

  std::vector<T> l;  // the elements, positions 1..n at indices 0..n-1
};

}  // namespace base
