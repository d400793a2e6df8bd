/*
 * Parses a small XML text in one forward pass of a byte cursor: prolog, root start tag, the root's
 * content by recursive descent, then blanks and comments to the last byte. The root's name and its
 * direct children are copied out; the root's attributes and deeper elements pass the same checks
 * and are dropped. The first failure records a reason with its byte offset and is handed up
 * through the callers, so no partial document comes out.
 */
#include "flx/particles/XmlElements.hpp"

#include <cstdint>

#include "eng/core/Utf8.hpp"

namespace fl::xml {
namespace {

// Good for one document: the cursor and the element count are not reset. It holds a view of the
// text and a reference to the error string, so both must outlive it.
class Reader {
 public:
  Reader(std::string_view text, std::string& error) : s_(text), error_(error) {}

  std::optional<Document> document() {
    if (s_.size() > kMaxBytes) return fail("file too large");
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    if (!misc(true)) return std::nullopt;
    if (!peek('<')) return fail("no root element");
    Document doc;
    Element root;
    bool empty = false;
    if (!startTag(root, empty)) return std::nullopt;
    doc.rootName = root.name;
    // A self-closed root has no end tag to look for, so content() must not run for it. Depth 1
    // stands for the root's own content.
    if (!empty && !content(root.name, 1, &doc.children)) return std::nullopt;
    if (!misc(false)) return std::nullopt;
    if (pos_ != s_.size()) return fail("text after the root element");
    return doc;
  }

 private:
  std::nullopt_t fail(const std::string& why) {
    error_ = why + " at byte " + std::to_string(pos_);
    return std::nullopt;
  }
  bool bad(const std::string& why) { return fail(why), false; }
  bool peek(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
  // substr throws when the start lies past the end, so the cursor may equal the size but must not
  // exceed it.
  bool startsWith(std::string_view t) const { return s_.substr(pos_, t.size()) == t; }
  void blanks() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
      ++pos_;
  }
  bool skipPast(std::string_view end) {
    size_t at = s_.find(end, pos_);
    if (at == std::string_view::npos) return false;
    pos_ = at + end.size();
    return true;
  }

  // Blanks, comments and (before the root only) processing instructions.
  bool misc(bool prolog) {
    for (;;) {
      blanks();
      if (startsWith("<!--")) {
        if (!skipPast("-->")) return bad("unclosed comment");
      } else if (startsWith("<?")) {
        if (!prolog) return bad("processing instruction after the root");
        if (!skipPast("?>")) return bad("unclosed processing instruction");
      } else if (startsWith("<!")) {
        return bad("document types are not read");
      } else {
        return true;
      }
    }
  }

  static bool nameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':';
  }
  bool name(std::string& out) {
    size_t from = pos_;
    while (pos_ < s_.size() && nameChar(s_[pos_]))
      ++pos_;
    // The empty name is caught first, so s_[from] is not read at the end of the text. Digits, '-'
    // and '.' may follow but not lead: "x1" passes, "1x" fails. Bytes beyond ASCII end a name.
    if (pos_ == from || (s_[from] >= '0' && s_[from] <= '9') || s_[from] == '-' || s_[from] == '.')
      return bad("bad name");
    out.assign(s_.substr(from, pos_ - from));
    return true;
  }

  // After '&': one of the five predefined entities or a character reference.
  bool reference(std::string& out) {
    static const std::pair<std::string_view, char> named[] = {
        {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    for (auto [text, c] : named) {
      if (startsWith(text)) {
        pos_ += text.size();
        out += c;
        return true;
      }
    }
    if (!peek('#')) return bad("unknown entity");
    ++pos_;
    const bool hex = peek('x');
    if (hex) ++pos_;
    uint32_t cp = 0;
    int digits = 0;
    // At most eight digits are taken, so cp cannot wrap: eight hex digits just fill 32 bits. For
    // "#x41;" it goes 4, then 4 * 16 + 1 = 65, an 'A'.
    for (; pos_ < s_.size() && s_[pos_] != ';'; ++pos_, ++digits) {
      char c = s_[pos_];
      int d = c >= '0' && c <= '9'          ? c - '0'
              : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
              : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                            : -1;
      if (d < 0 || digits >= 8) return bad("bad character reference");
      cp = cp * (hex ? 16 : 10) + d;
    }
    if (!peek(';') || digits == 0 || cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return bad("bad character reference");
    ++pos_;
    eng::appendUtf8(out, cp);
    return true;
  }

  bool attributeValue(std::string& out) {
    if (!peek('"') && !peek('\'')) return bad("attribute value not quoted");
    const char quote = s_[pos_++];
    for (;;) {
      if (pos_ >= s_.size()) return bad("unclosed attribute value");
      char c = s_[pos_];
      if (c == quote) break;
      if (c == '<') return bad("'<' in an attribute value");
      ++pos_;
      if (c == '&') {
        // Decoded text is appended without being scanned again, so a quote written as a reference
        // does not close the value.
        if (!reference(out)) return false;
      } else {
        out += c;
      }
    }
    ++pos_;
    return true;
  }

  // At '<': the name, the attributes and the tag's end; `empty` for "/>".
  bool startTag(Element& e, bool& empty) {
    if (++elements_ > kMaxElements) return bad("too many elements");
    ++pos_;
    if (!name(e.name)) return false;
    for (;;) {
      // Remembers where the last name or value ended: an attribute must be parted from it by a
      // blank, so a="1"b="2" fails as a bad tag.
      const size_t before = pos_;
      blanks();
      if (startsWith("/>")) {
        pos_ += 2;
        empty = true;
        return true;
      }
      if (peek('>')) {
        ++pos_;
        empty = false;
        return true;
      }
      if (pos_ == before) return bad("bad tag");
      std::string key, value;
      if (!name(key)) return false;
      blanks();
      if (!peek('=')) return bad("attribute without a value");
      ++pos_;
      blanks();
      if (!attributeValue(value)) return false;
      if (e.attributes.size() >= kMaxAttributes) return bad("too many attributes");
      // emplace leaves an existing key alone and reports false, which is how a duplicate shows.
      if (!e.attributes.emplace(std::move(key), std::move(value)).second)
        return bad("repeated attribute");
    }
  }

  // The content of an element up to its end tag; the children are kept when asked.
  bool content(const std::string& parent, int depth, std::vector<Element>* keep) {
    // Bounds the recursion, and so the stack. The root's content is depth 1, so an element whose
    // content would be depth 17 fails, while a self-closed one there passes, having no content to
    // enter.
    if (depth > kMaxDepth) return bad("elements nested too deep");
    for (;;) {
      if (pos_ >= s_.size()) return bad("unclosed element " + parent);
      if (startsWith("<!--")) {
        if (!skipPast("-->")) return bad("unclosed comment");
      } else if (startsWith("<![CDATA[")) {
        if (!skipPast("]]>")) return bad("unclosed character data");
      } else if (startsWith("</")) {
        pos_ += 2;
        std::string closing;
        if (!name(closing)) return false;
        blanks();
        if (closing != parent || !peek('>')) return bad("mismatched end tag " + closing);
        ++pos_;
        return true;
      } else if (startsWith("<?") || startsWith("<!")) {
        return bad("markup not read inside elements");
      } else if (peek('<')) {
        Element child;
        bool empty = false;
        if (!startTag(child, empty)) return false;
        // A null list makes deeper levels check without keeping; the child itself is stored only
        // once its end tag has matched.
        if (!empty && !content(child.name, depth + 1, nullptr)) return false;
        if (keep) keep->push_back(std::move(child));
      } else if (peek('&')) {
        ++pos_;
        std::string ignored;
        if (!reference(ignored)) return false;
      } else {
        ++pos_;  // text content: pex files keep nothing there
      }
    }
  }

  std::string_view s_;
  std::string& error_;
  size_t pos_ = 0;
  int elements_ = 0;
};

}  // namespace

// The document owns copies of its strings, so `text` need not outlive the call. On success `error`
// is left as it was.
std::optional<Document> read(std::string_view text, std::string& error) {
  return Reader(text, error).document();
}

}  // namespace fl::xml
