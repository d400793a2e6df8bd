#pragma once
// Listener identity: C++ functions are not comparable, so a listener is known by a callback id
// (a free function's address, a member function and its class, or a Delegate's own token) and a
// source id (the owner's address). Two listeners are the same when both ids are equal.
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace fl {

class CallbackId {
 public:
  CallbackId() = default;
  template <typename F>
  requires std::is_pointer_v<F> || std::is_member_function_pointer_v<F>
  static CallbackId of(F f) {
    CallbackId id;
    id.key_ = typeid(F).name();
    id.key_.append(reinterpret_cast<const char*>(&f), sizeof f);
    return id;
  }
  // A fresh identity of its own (a Delegate made from a function object).
  static CallbackId unique() {
    CallbackId id;
    id.token_ = std::make_shared<const char>('\0');
    id.key_ = "token:";
    const void* p = id.token_.get();
    id.key_.append(reinterpret_cast<const char*>(&p), sizeof p);
    return id;
  }
  bool empty() const { return key_.empty(); }
  bool operator==(const CallbackId& o) const { return key_ == o.key_; }

 private:
  std::string key_;
  std::shared_ptr<const char> token_;  // keeps a token's address from being reused
};

// The owner a listener is called for; compared by the address of the whole object.
class SourceId {
 public:
  SourceId() = default;
  SourceId(std::nullptr_t) {}
  template <typename T>
  SourceId(const T* p) {
    if constexpr (std::is_polymorphic_v<T>) {
      key_ = p ? dynamic_cast<const void*>(p) : nullptr;
    } else {
      key_ = p;
    }
  }
  template <typename T>
  SourceId(const std::shared_ptr<T>& p) : SourceId(p.get()) {}

  bool empty() const { return key_ == nullptr; }
  const void* address() const { return key_; }
  bool operator==(const SourceId& o) const { return key_ == o.key_; }

 private:
  const void* key_ = nullptr;
};

}  // namespace fl
