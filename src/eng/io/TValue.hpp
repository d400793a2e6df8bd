#pragma once
// A data value as the table text holds it: nil (absent), boolean, number, string or table. Tables
// keep their insertion order and hold number keys (0 and negatives included) and string keys.
// TValue and TTable are one concept (each contains the other), so they share this header.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace eng {

class TTable;

// A table key: a number or a string.
using TKey = std::variant<double, std::string>;

class TValue {
 public:
  enum class Type { Nil, Boolean, Number, String, Table };

  TValue() = default;
  TValue(std::nullptr_t) {}
  // Only a bool itself is a boolean: a pointer or an enum would otherwise convert to bool here.
  template <typename B>
  requires std::is_same_v<B, bool> TValue(B b) : v_(b) {}
  template <typename N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) TValue(N n)
      : v_(static_cast<double>(n)) {}
  // An enum is stored as its number, and only when asked for by name.
  template <typename E>
  requires std::is_enum_v<E>
  explicit TValue(E e) : v_(static_cast<double>(static_cast<std::underlying_type_t<E>>(e))) {}
  TValue(const char* s) : v_(std::string(s)) {}
  TValue(std::string s) : v_(std::move(s)) {}
  TValue(std::string_view s) : v_(std::string(s)) {}
  TValue(TTable t);
  TValue(const TValue& other);
  TValue(TValue&&) noexcept = default;
  TValue& operator=(const TValue& other);
  TValue& operator=(TValue&&) noexcept = default;
  ~TValue();

  // An empty table.
  static TValue table();

  Type type() const { return static_cast<Type>(v_.index()); }
  bool isNil() const { return type() == Type::Nil; }
  bool isBoolean() const { return type() == Type::Boolean; }
  bool isNumber() const { return type() == Type::Number; }
  bool isString() const { return type() == Type::String; }
  bool isTable() const { return type() == Type::Table; }

  // The value when it has that type, else the fallback.
  bool boolean(bool fallback = false) const;
  double number(double fallback = 0) const;
  const std::string& str() const;  // empty when not a string
  const TTable* asTable() const;   // null when not a table
  TTable* asTable();

  // Entry lookups; nil when this is no table or the key is absent.
  const TValue& operator[](std::string_view key) const;
  const TValue& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  const TValue& operator[](double key) const;
  const TValue& operator[](int key) const { return (*this)[static_cast<double>(key)]; }
  const TValue& get(std::string_view key) const { return (*this)[key]; }
  const TValue& get(double key) const { return (*this)[key]; }

  // Sets an entry (nil removes it); does nothing when this is no table.
  void set(std::string_view key, TValue value);
  void set(double key, TValue value);
  void set(int key, TValue value) { set(static_cast<double>(key), std::move(value)); }
  // The array part's length: keys 1, 2, ... up to the first gap (0 when this is no table).
  size_t length() const;

  // Deep equality; tables compare by content regardless of insertion order.
  friend bool operator==(const TValue& a, const TValue& b);

 private:
  std::variant<std::monostate, bool, double, std::string, std::unique_ptr<TTable>> v_;
};

class TTable {
 public:
  struct Entry {
    TKey key;
    TValue value;
  };

  // Null when absent.
  const TValue* find(const TKey& key) const;
  TValue* find(const TKey& key);
  const TValue& get(const TKey& key) const;
  // Sets an entry; nil removes it. A new key goes last; an existing key keeps its place. A NaN key
  // is refused (false).
  bool set(TKey key, TValue value);
  // Keys 1, 2, ... up to the first gap.
  size_t length() const;
  // Appends at length() + 1.
  void push(TValue value) { set(static_cast<double>(length() + 1), std::move(value)); }
  size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }
  // In insertion order.
  const std::vector<Entry>& entries() const;

  friend bool operator==(const TTable& a, const TTable& b);

 private:
  void compact() const;
  // A removal leaves a nil entry behind until the next entries() (so removals stay cheap).
  mutable std::vector<Entry> entries_;
  mutable std::map<TKey, size_t> index_;  // key -> position in entries_
  mutable size_t removed_ = 0;
};

}  // namespace eng
