/*
 * Parses a font descriptor line by line into either a complete descriptor or one error message.
 * The read function cuts the text at newlines, splitLine() makes a Record of each line, and
 * DescriptorBuilder checks the record and stores its values. A problem at any stage throws a
 * Refusal that the read function catches, so no partial descriptor gets out. The common line must
 * precede the page and char lines, which are checked against its page count and page size.
 */
#include "eng/io/BitmapFontReader.hpp"

#include <charconv>
#include <set>
#include <utility>

namespace eng {
namespace {

using L = BitmapFontLimits;
constexpr long long kMaxCodepoint = 0x10FFFF;

// A refusal on the way: the message becomes the read's error.
struct Refusal {
  std::string message;
};

// Both are views into the caller's text, so a record must not outlive it; the builder copies what
// it keeps.
struct Field {
  std::string_view key, value;
};

struct Record {
  int line = 0;
  std::string_view tag;
  std::vector<Field> fields;

  [[noreturn]] void refuse(const std::string& what) const {
    throw Refusal{"line " + std::to_string(line) + ": " + what};
  }
  const Field* find(std::string_view key) const {
    const Field* found = nullptr;
    for (const Field& f : fields)
      if (f.key == key) found = &f;  // the last one given counts
    return found;
  }
  // The whole-number value of `key`, within lo..hi; `fallback` when absent, a refusal without one.
  long long number(std::string_view key, long long lo, long long hi,
                   std::optional<long long> fallback = std::nullopt) const {
    const Field* f = find(key);
    if (!f) {
      if (fallback) return *fallback;
      refuse(std::string(tag) + " has no " + std::string(key));
    }
    long long v = 0;
    const char* end = f->value.data() + f->value.size();
    auto [ptr, ec] = std::from_chars(f->value.data(), end, v);
    // The parse must end exactly at the end of the value, so "12px" is refused, as are "+5" and
    // numbers too large for long long.
    if (ec != std::errc() || ptr != end || f->value.empty())
      refuse(std::string(tag) + " " + std::string(key) + " is not a whole number");
    if (v < lo || v > hi)
      refuse(std::string(tag) + " " + std::string(key) + " " + std::to_string(v) +
             " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
    return v;
  }
  // An absent metric counts as 0. The limits keep the value within -1024 to 1024, so the cast to
  // int loses nothing.
  int metric(std::string_view key, long long lo = -L::kMaxMetric) const {
    return static_cast<int>(number(key, lo, L::kMaxMetric, 0));
  }
};

// Counting the carriage return as blank lets files with CRLF line ends read like those with LF.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// One line's tag and fields; a key without "=" or a quote left open is refused.
Record splitLine(std::string_view line, int number) {
  Record r;
  r.line = number;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < line.size() && isBlank(line[i]))
      ++i;
  };
  // Leaves i on the character that ended the word, so the caller can still test for "=".
  auto word = [&](auto stop) {
    const size_t from = i;
    while (i < line.size() && !isBlank(line[i]) && !stop(line[i]))
      ++i;
    return line.substr(from, i - from);
  };
  skipBlanks();
  r.tag = word([](char) { return false; });
  for (skipBlanks(); i < line.size(); skipBlanks()) {
    Field f;
    f.key = word([](char c) { return c == '='; });
    // A blank before the "=" ends the key too, so "id =5" is refused just like a lone "id".
    if (i >= line.size() || line[i] != '=') {
      // Appended, not joined with +: GCC 12's optimiser takes the join for an overlapping copy.
      std::string reason = "'";
      reason.append(f.key).append("' has no value");
      r.refuse(reason);
    }
    ++i;
    if (i < line.size() && line[i] == '"') {
      // There is no escape character: the next quote ends the value, which may hold blanks and
      // "=".
      const size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) r.refuse("a quoted value is not closed");
      f.value = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      f.value = word([](char) { return false; });
    }
    r.fields.push_back(f);
  }
  return r;
}

class DescriptorBuilder {
 public:
  void add(const Record& r) {
    if (r.tag == "info") return info(r);
    if (r.tag == "common") return common(r);
    if (r.tag == "page") return page(r);
    if (r.tag == "chars") return counted(r, L::kMaxChars);
    if (r.tag == "char") return glyph(r);
    if (r.tag == "kernings") return counted(r, L::kMaxKernings);
    if (r.tag == "kerning") return kerning(r);
  }

  BitmapFontDescriptor finish() {
    if (!hasInfo_) throw Refusal{"no info line"};
    if (!hasCommon_) throw Refusal{"no common line"};
    // A page path is never stored empty, because isContainedPagePath() refuses that, so an empty
    // entry means its page line never came.
    for (size_t id = 0; id < d_.pages.size(); ++id)
      if (d_.pages[id].empty()) throw Refusal{"page " + std::to_string(id) + " has no file"};
    if (d_.chars.empty()) throw Refusal{"no char lines"};
    // Moves the result out, so the builder is spent after this call.
    return std::move(d_);
  }

 private:
  void info(const Record& r) {
    if (hasInfo_) r.refuse("a second info line");
    hasInfo_ = true;
    // A negative size asks for cell heights rather than character heights; both are pixels.
    const long long size = r.number("size", -L::kMaxSize, L::kMaxSize);
    if (size == 0) r.refuse("info size is 0");
    d_.size = static_cast<int>(size < 0 ? -size : size);
  }

  void common(const Record& r) {
    if (hasCommon_) r.refuse("a second common line");
    hasCommon_ = true;
    d_.lineHeight = static_cast<int>(r.number("lineHeight", 1, L::kMaxSize));
    d_.base = static_cast<int>(r.number("base", 0, L::kMaxSize));
    d_.scaleW = static_cast<int>(r.number("scaleW", 1, L::kMaxPageSide));
    d_.scaleH = static_cast<int>(r.number("scaleH", 1, L::kMaxPageSide));
    // Fixes the valid page ids: with pages=2, later lines may name page 0 or 1.
    d_.pages.assign(static_cast<size_t>(r.number("pages", 1, L::kMaxPages)), std::string());
  }

  void needCommon(const Record& r) const {
    if (!hasCommon_) r.refuse(std::string(r.tag) + " before the common line");
  }

  void page(const Record& r) {
    needCommon(r);
    const auto id =
        static_cast<size_t>(r.number("id", 0, static_cast<long long>(d_.pages.size()) - 1));
    if (!d_.pages[id].empty()) r.refuse("page " + std::to_string(id) + " given twice");
    const Field* file = r.find("file");
    if (!file) r.refuse("page has no file");
    if (!isContainedPagePath(file->value))
      r.refuse("page file \"" + std::string(file->value.substr(0, L::kMaxPathLength)) +
               "\" leaves the font's folder or is not a plain file name");
    d_.pages[id] = std::string(file->value);
  }

  // The declared count is range-checked and then dropped. It need not match the lines that follow,
  // whose real number glyph() and kerning() limit themselves.
  void counted(const Record& r, size_t most) const {
    r.number("count", 0, static_cast<long long>(most), 0);
  }

  void glyph(const Record& r) {
    needCommon(r);
    if (d_.chars.size() >= L::kMaxChars)
      r.refuse("more than " + std::to_string(L::kMaxChars) + " chars");
    BitmapFontChar c;
    c.id = static_cast<uint32_t>(r.number("id", 0, kMaxCodepoint));
    if (!ids_.insert(c.id).second) r.refuse("char " + std::to_string(c.id) + " given twice");
    c.x = static_cast<int>(r.number("x", 0, d_.scaleW));
    c.y = static_cast<int>(r.number("y", 0, d_.scaleH));
    c.width = r.metric("width", 0);
    c.height = r.metric("height", 0);
    // The earlier limits keep these sums far from int overflow. On a page 512 wide, x=500 with
    // width=12 just fits and width=13 is refused; x=512 passes only with width 0.
    if (c.x + c.width > d_.scaleW || c.y + c.height > d_.scaleH)
      r.refuse("char " + std::to_string(c.id) + " lies outside its page");
    c.xoffset = r.metric("xoffset");
    c.yoffset = r.metric("yoffset");
    c.xadvance = r.metric("xadvance");
    // The default 0 is a valid id, since the common line demands at least one page.
    c.page = static_cast<int>(r.number("page", 0, static_cast<long long>(d_.pages.size()) - 1, 0));
    d_.chars.push_back(c);
  }

  // Needs no common line, and does not check that the two code points have char lines.
  void kerning(const Record& r) {
    if (d_.kernings.size() >= L::kMaxKernings)
      r.refuse("more than " + std::to_string(L::kMaxKernings) + " kernings");
    BitmapFontKerning k;
    k.first = static_cast<uint32_t>(r.number("first", 0, kMaxCodepoint));
    k.second = static_cast<uint32_t>(r.number("second", 0, kMaxCodepoint));
    k.amount = r.metric("amount");
    d_.kernings.push_back(k);
  }

  BitmapFontDescriptor d_;
  bool hasInfo_ = false, hasCommon_ = false;
  std::set<uint32_t> ids_;
};

}  // namespace

bool isContainedPagePath(std::string_view file) {
  if (file.empty() || file.size() > L::kMaxPathLength || file.front() == '/') return false;
  for (char c : file)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  // Every step names a file or folder below: none is "..".
  size_t from = 0;
  // Compares whole steps between slashes: "a/../b" is refused at its second step, while "a..b"
  // passes. After the last step from becomes size + 1, which ends the loop.
  while (from <= file.size()) {
    size_t slash = file.find('/', from);
    if (slash == std::string_view::npos) slash = file.size();
    if (file.substr(from, slash - from) == "..") return false;
    from = slash + 1;
  }
  return file.back() != '/';
}

BitmapFontRead readBitmapFontDescriptor(std::string_view text) {
  BitmapFontRead read;
  // Checked before any parsing, so the limit bounds the work done on the text.
  if (text.size() > L::kMaxBytes) {
    read.error = "the descriptor is larger than " + std::to_string(L::kMaxBytes) + " bytes";
    return read;
  }
  try {
    DescriptorBuilder builder;
    int number = 0;
    size_t from = 0;
    while (from < text.size()) {
      size_t end = text.find('\n', from);
      if (end == std::string_view::npos) end = text.size();
      // Blank lines are counted as well, so the number in a message matches the line in the file.
      ++number;
      Record r = splitLine(text.substr(from, end - from), number);
      // Lines with unknown tags have already been split here, so a malformed one is still refused
      // although add() would ignore it.
      if (!r.tag.empty()) builder.add(r);
      from = end + 1;
    }
    read.descriptor = builder.finish();
  } catch (const Refusal& refusal) {
    read.error = refusal.message;
  }
  return read;
}

}  // namespace eng
