#pragma once
// Parameter tables: an insertion-ordered list of (key, value) by which framework objects are
// configured. A List value is a plain list, which a setter may take spread over its arguments.
#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fl {

using List = std::vector<std::any>;

class Params {
 public:
  using Entry = std::pair<std::string, std::any>;
  Params() = default;
  // A repeated key keeps its first place and takes the later value.
  Params(std::initializer_list<Entry> entries) {
    for (const auto& [k, v] : entries)
      set(k, v);
  }

  void set(std::string_view key, std::any value);
  // The value under key, or null when absent.
  const std::any* find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key) != nullptr; }
  bool erase(std::string_view key);

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace fl
