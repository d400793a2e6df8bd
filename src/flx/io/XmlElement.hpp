#pragma once
// An XML document read into plain element records: tag, attributes in document order, child
// elements in document order and the element's whole text. Read strictly as data (no entities
// beyond the standard ones, no external references), with limits on size, depth and elements.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fl {

class XmlError : public std::runtime_error {
 public:
  explicit XmlError(const std::string& what) : std::runtime_error(what) {}
};

struct XmlElement {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  std::string text;  // every text child joined, in document order

  const std::string* attribute(const std::string& name) const;
  // The first child with that tag, or null.
  const XmlElement* child(const std::string& tag) const;
  // Every child with that tag, in document order.
  std::vector<const XmlElement*> childrenNamed(const std::string& tag) const;
};

struct XmlLimits {
  size_t maxBytes = 16u << 20;
  size_t maxElements = 1u << 20;
};

// The root element; raises XmlError for text that is not well-formed XML or breaks a limit.
XmlElement parseXml(const std::string& text, const XmlLimits& limits = {});

}  // namespace fl
