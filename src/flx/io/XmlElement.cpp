/*
 * Parses XML with tinyxml2 and copies it into plain XmlElement values, so the result outlives the
 * parser's document. parseXml checks the text size before parsing, and copyTree counts elements as
 * it goes; passing either limit, a parse error or a missing root throws XmlError. The lookups
 * return pointers into the element's own vectors, valid until those change.
 */
#include "flx/io/XmlElement.hpp"

#include <tinyxml2.h>

namespace fl {

const std::string* XmlElement::attribute(const std::string& name) const {
  for (const auto& [k, v] : attributes)
    if (k == name) return &v;
  return nullptr;
}

const XmlElement* XmlElement::child(const std::string& name) const {
  for (const auto& c : children)
    if (c.tag == name) return &c;
  return nullptr;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(const std::string& name) const {
  std::vector<const XmlElement*> out;
  for (const auto& c : children)
    if (c.tag == name) out.push_back(&c);
  return out;
}

namespace {

// Walks the tinyxml2 tree with an explicit stack (its own depth limit keeps it shallow, but the
// copy should not rely on that).
XmlElement copyTree(const tinyxml2::XMLElement& root, const XmlLimits& limits) {
  size_t count = 0;
  struct Frame {
    const tinyxml2::XMLElement* source;
    XmlElement* target;
  };
  XmlElement out;
  std::vector<Frame> stack{{&root, &out}};
  while (!stack.empty()) {
    Frame f = stack.back();
    stack.pop_back();
    if (++count > limits.maxElements) throw XmlError("XML has too many elements");
    f.target->tag = f.source->Name();
    for (auto* a = f.source->FirstAttribute(); a; a = a->Next())
      f.target->attributes.emplace_back(a->Name(), a->Value());
    size_t childCount = 0;
    for (auto* n = f.source->FirstChild(); n; n = n->NextSibling()) {
      if (auto* t = n->ToText()) {
        // An element's own text pieces are joined across its children, whose text stays with them:
        // x, a child holding y, then z gives "xz".
        f.target->text += t->Value();
      } else if (n->ToElement()) {
        ++childCount;
      }
    }
    // The vector gets its final size before pointers to its slots go on the stack; growing it
    // later could leave them dangling.
    f.target->children.resize(childCount);
    size_t i = 0;
    // The stack takes the last child first, but each child's slot is fixed here, so document order
    // holds.
    for (auto* e = f.source->FirstChildElement(); e; e = e->NextSiblingElement())
      stack.push_back({e, &f.target->children[i++]});
  }
  return out;
}

}  // namespace

XmlElement parseXml(const std::string& text, const XmlLimits& limits) {
  if (text.size() > limits.maxBytes) throw XmlError("XML text is too large");
  tinyxml2::XMLDocument doc;
  if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
    throw XmlError(std::string("XML parse error: ") + doc.ErrorStr());
  const tinyxml2::XMLElement* root = doc.RootElement();
  if (!root) throw XmlError("XML has no root element");
  return copyTree(*root, limits);
}

}  // namespace fl
