#pragma once
// A strict reader of the small XML that particle description files are: a root element whose
// children carry their values in attributes. Read as data with limits on size, depth and counts;
// no document type, no entities beyond the five predefined ones and character references.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fl::xml {

struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
};

struct Document {
  std::string rootName;
  // The root's direct children, in file order (deeper elements are checked and skipped).
  std::vector<Element> children;
};

inline constexpr size_t kMaxBytes = 1 << 20;
inline constexpr int kMaxDepth = 16;
inline constexpr int kMaxElements = 4096;
inline constexpr int kMaxAttributes = 64;

// The document, or nothing with the reason in `error`.
std::optional<Document> read(std::string_view text, std::string& error);

}  // namespace fl::xml
