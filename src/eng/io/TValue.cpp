#include "eng/io/TValue.hpp"

#include <cmath>

namespace eng {
namespace {
// Lookups return references, so a missing key or a non-table needs a nil and an empty string that
// outlive the call.
const TValue& nilValue() {
  static const TValue nil;
  return nil;
}
const std::string& emptyString() {
  static const std::string empty;
  return empty;
}
}  // namespace

TValue::TValue(TTable t) : v_(std::make_unique<TTable>(std::move(t))) {}

TValue::TValue(const TValue& other) {
  *this = other;
}

// A table is held by its own pointer, so a copy copies the table rather than sharing it.
TValue& TValue::operator=(const TValue& other) {
  if (this == &other) return *this;
  if (auto* t = other.asTable()) {
    v_ = std::make_unique<TTable>(*t);
  } else {
    switch (other.type()) {
      case Type::Nil:
        v_ = std::monostate{};
        break;
      case Type::Boolean:
        v_ = std::get<bool>(other.v_);
        break;
      case Type::Number:
        v_ = std::get<double>(other.v_);
        break;
      default:
        v_ = std::get<std::string>(other.v_);
        break;
    }
  }
  return *this;
}

TValue::~TValue() = default;

TValue TValue::table() {
  return TValue(TTable{});
}

bool TValue::boolean(bool fallback) const {
  return isBoolean() ? std::get<bool>(v_) : fallback;
}

double TValue::number(double fallback) const {
  return isNumber() ? std::get<double>(v_) : fallback;
}

const std::string& TValue::str() const {
  return isString() ? std::get<std::string>(v_) : emptyString();
}

const TTable* TValue::asTable() const {
  return isTable() ? std::get<std::unique_ptr<TTable>>(v_).get() : nullptr;
}

TTable* TValue::asTable() {
  return isTable() ? std::get<std::unique_ptr<TTable>>(v_).get() : nullptr;
}

const TValue& TValue::operator[](std::string_view key) const {
  auto* t = asTable();
  return t ? t->get(TKey(std::string(key))) : nilValue();
}

const TValue& TValue::operator[](double key) const {
  auto* t = asTable();
  return t ? t->get(TKey(key)) : nilValue();
}

void TValue::set(std::string_view key, TValue value) {
  if (auto* t = asTable()) t->set(TKey(std::string(key)), std::move(value));
}

void TValue::set(double key, TValue value) {
  if (auto* t = asTable()) t->set(TKey(key), std::move(value));
}

size_t TValue::length() const {
  auto* t = asTable();
  return t ? t->length() : 0;
}

bool operator==(const TValue& a, const TValue& b) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case TValue::Type::Nil:
      return true;
    case TValue::Type::Boolean:
      return a.boolean() == b.boolean();
    case TValue::Type::Number:
      return a.number() == b.number();
    case TValue::Type::String:
      return a.str() == b.str();
    case TValue::Type::Table:
      return *a.asTable() == *b.asTable();
  }
  return false;
}

const TValue* TTable::find(const TKey& key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second].value;
}

TValue* TTable::find(const TKey& key) {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second].value;
}

const TValue& TTable::get(const TKey& key) const {
  auto* v = find(key);
  return v ? *v : nilValue();
}

bool TTable::set(TKey key, TValue value) {
  if (auto* d = std::get_if<double>(&key)) {
    // NaN never equals itself, so a value stored under it could never be found again.
    if (std::isnan(*d)) return false;
    if (*d == 0) *d = 0;  // -0 and 0 are one key
  }
  auto it = index_.find(key);
  // Storing nil removes the key. The entry stays as a nil hole until the next read of the entries,
  // so the positions in the index stay valid and the others keep their insertion order.
  if (value.isNil()) {
    if (it == index_.end()) return true;
    entries_[it->second].value = TValue();
    index_.erase(it);
    ++removed_;
    return true;
  }
  if (it != index_.end()) {
    entries_[it->second].value = std::move(value);
  } else {
    index_.emplace(key, entries_.size());
    entries_.push_back({std::move(key), std::move(value)});
  }
  return true;
}

const std::vector<TTable::Entry>& TTable::entries() const {
  if (removed_ > 0) compact();
  return entries_;
}

void TTable::compact() const {
  std::erase_if(entries_, [](const Entry& e) { return e.value.isNil(); });
  for (size_t i = 0; i < entries_.size(); ++i)
    index_[entries_[i].key] = i;
  removed_ = 0;
}

// The length is the run of keys 1, 2, 3... with no gap; keys past a gap do not count.
size_t TTable::length() const {
  size_t n = 0;
  while (find(TKey(static_cast<double>(n + 1))))
    ++n;
  return n;
}

bool operator==(const TTable& a, const TTable& b) {
  if (a.size() != b.size()) return false;
  for (const auto& e : a.entries()) {
    auto* other = b.find(e.key);
    if (!other || !(*other == e.value)) return false;
  }
  return true;
}

}  // namespace eng
