/*
 * Parses the animation list of a text property with a small recursive reader. The reader keeps one
 * position in the text; each token method consumes its token and the blanks after it, so the next
 * method starts right at a token. records() reads comma-separated records, record() their fields,
 * and a failure anywhere throws, so no partial list is returned.
 */
#include "flx/tmx/SheetAnimsText.hpp"

#include <cctype>
#include <cmath>

#include "flx/tmx/TMXMapLoader.hpp"
#include "flx/tmx/TMXValue.hpp"

namespace fl {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  std::vector<SheetAnimSpec> records() {
    std::vector<SheetAnimSpec> out;
    skip();
    // A comma after the last record leads back here with the text used up and ends the loop; empty
    // text gives an empty list.
    while (!done()) {
      out.push_back(record());
      if (out.size() > 4096) fail();
      if (!comma()) break;
    }
    // Text left after a record without a comma is an error.
    if (!done()) fail();
    return out;
  }

 private:
  [[noreturn]] static void fail() { throw TMXError("Malformed sheetAnims property!"); }
  bool done() const { return i_ >= s_.size(); }
  void skip() {
    while (!done() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
      ++i_;
  }
  // Moves on only when the character matches, so callers can test for one token and then try
  // another.
  bool take(char c) {
    if (done() || s_[i_] != c) return false;
    ++i_;
    skip();
    return true;
  }
  void expect(char c) {
    if (!take(c)) fail();
  }
  bool comma() { return take(','); }

  SheetAnimSpec record() {
    expect('{');
    SheetAnimSpec spec;
    bool hasIndexes = false, hasSec = false;
    // Testing for the closing brace first allows a comma after the last field. A repeated key
    // overwrites the earlier value.
    while (!take('}')) {
      std::string_view key = word();
      expect('=');
      if (key == "name") {
        spec.name = quoted();
      } else if (key == "indexes") {
        spec.indexes = numbers();
        hasIndexes = true;
      } else if (key == "sec") {
        spec.sec = number();
        hasSec = true;
      } else if (key == "mode") {
        std::string mode = quoted();
        if (mode == "loop") {
          spec.mode = eng::Timer::Mode::Loop;
        } else if (mode == "once") {
          spec.mode = eng::Timer::Mode::PlayOnce;
        } else {
          fail();
        }
      } else {
        // The value must still be well formed, or the whole text fails.
        value();  // an unknown key: its value is skipped
      }
      if (!comma()) {
        expect('}');
        break;
      }
    }
    // The name may be left out and stays at its default.
    if (!hasIndexes || !hasSec) fail();
    return spec;
  }

  std::string_view word() {
    size_t start = i_;
    while (!done() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_'))
      ++i_;
    if (start == i_) fail();
    std::string_view w = s_.substr(start, i_ - start);
    skip();
    return w;
  }

  std::string quoted() {
    if (done() || (s_[i_] != '"' && s_[i_] != '\'')) fail();
    char q = s_[i_++];
    // The text ends at the next quote of the same kind; there are no escapes, but the other kind
    // of quote may stand inside.
    size_t end = s_.find(q, i_);
    if (end == std::string_view::npos) fail();
    std::string text(s_.substr(i_, end - i_));
    i_ = end + 1;
    skip();
    return text;
  }

  double number() {
    size_t start = i_;
    // Only the end of the number is found here; parseTMXNumber decides whether the piece is valid.
    while (!done() && s_[i_] != ',' && s_[i_] != '}' && s_[i_] != ' ' && s_[i_] != '\t' &&
           s_[i_] != '\n' && s_[i_] != '\r')
      ++i_;
    auto n = parseTMXNumber(s_.substr(start, i_ - start));
    if (!n) fail();
    skip();
    return *n;
  }

  std::vector<int> numbers() {
    expect('{');
    std::vector<int> out;
    while (!take('}')) {
      double n = number();
      // Checked before the cast to int: 0, 2.5 and 2e9 fail, and so does NaN, since it differs
      // from its own floor. The list holds at most 4096 entries.
      if (n < 1 || n != std::floor(n) || n > 1e9 || out.size() >= 4096) fail();
      out.push_back(static_cast<int>(n));
      if (!comma()) {
        expect('}');
        break;
      }
    }
    return out;
  }

  // Accepts a quoted text, a braced list under the same rules as indexes, or a number, and
  // discards the result.
  void value() {
    if (done()) fail();
    if (s_[i_] == '"' || s_[i_] == '\'') {
      quoted();
    } else if (s_[i_] == '{') {
      numbers();
    } else {
      number();
    }
  }

  std::string_view s_;
  size_t i_ = 0;
};

}  // namespace

std::vector<SheetAnimSpec> parseSheetAnims(std::string_view text) {
  return Reader(text).records();
}

}  // namespace fl
