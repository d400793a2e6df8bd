#pragma once
// An intrusive doubly linked list: elements carry their own links. Forward links own the next
// element, backward links are weak, so a list never forms a reference cycle. An element is in one
// list at a time.
#include <memory>

namespace base {

template <typename T>
class LinkedList;

// Base of every element record: the two link fields the list writes.
template <typename T>
struct LinkedListLinks {
  std::shared_ptr<T> _next;
  std::weak_ptr<T> _prev;

 private:
  friend class LinkedList<T>;
  const LinkedList<T>* _owner = nullptr;
};

template <typename T>
class LinkedList {
 public:
  using Ptr = std::shared_ptr<T>;

  LinkedList() = default;
  template <typename... E>
  explicit LinkedList(const E&... elements) {
    bool stopped = false;
    ((stopped = stopped || !elements, stopped ? void() : push(elements)), ...);
  }
  LinkedList(const LinkedList&) = delete;
  LinkedList& operator=(const LinkedList&) = delete;
  ~LinkedList() {
    while (first)
      popFirst();  // unlinks one by one: no deep recursion through owning links
  }

  void push(const Ptr& t) {
    if (!t) return;
    t->_next.reset();
    t->_prev = last;
    t->_owner = this;
    if (last) {
      last->_next = t;
    } else {
      first = t;
    }
    last = t;
    ++length;
  }
  Ptr pop() {
    Ptr t = last;
    if (t) remove(t);
    return t;
  }
  Ptr popFirst() {
    Ptr t = first;
    if (t) remove(t);
    return t;
  }
  Ptr getLast() const { return last; }

  // Unlinks t and clears its links; a record that is not in this list is left alone.
  void remove(const Ptr& t) {
    if (!t || t->_owner != this) return;
    Ptr prev = t->_prev.lock();
    Ptr next = t->_next;
    if (prev) {
      prev->_next = next;
    } else {
      first = next;
    }
    if (next) {
      next->_prev = prev;
    } else {
      last = prev;
    }
    t->_next.reset();
    t->_prev.reset();
    t->_owner = nullptr;
    --length;
  }

  // The i-th element from 1 along the links; null past the end.
  Ptr getObject(int i) const {
    if (i < 1) return nullptr;
    Ptr t = first;
    for (int k = 1; t && k < i; ++k)
      t = t->_next;
    return t;
  }

  // From first onward, each step reading _next of the element just yielded: unlinking the current
  // element ends the loop.
  class Iterator {
   public:
    explicit Iterator(Ptr t) : t_(std::move(t)) {}
    const Ptr& operator*() const { return t_; }
    Iterator& operator++() {
      t_ = t_->_next;
      return *this;
    }
    bool operator!=(const Iterator& o) const { return t_ != o.t_; }

   private:
    Ptr t_;
  };
  struct Range {
    Ptr head;
    Iterator begin() const { return Iterator(head); }
    Iterator end() const { return Iterator(nullptr); }
  };
  Range iterate() const { return {first}; }

  Ptr first;
  Ptr last;
  int length = 0;
};

}  // namespace base
