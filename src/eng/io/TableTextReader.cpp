/*
 * Parses table text in one forward pass with a recursive-descent reader. document() accepts an
 * optional "return", one table and an optional ";"; table() hands each entry to value(), which
 * calls table() again for a nested one, passing the depth down. All steps share the cursor pos_,
 * which moves forward only, so a Reader serves a single document. The first error sets failed_ and
 * unwinds through false results, so a partly built table is dropped and the caller gets nullopt.
 */
#include <charconv>
#include <cmath>
#include <limits>

#include "eng/core/Utf8.hpp"
#include "eng/io/TableText.hpp"
#include "eng/io/TableTextNames.hpp"

namespace eng {
namespace {

using tabletext::isDigit;
bool isHexDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isAlpha(char c) {
  return tabletext::isNameStart(c);
}
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
// Valid only after isHexDigit. Setting bit 0x20 lowers the letter's case, so 'F' and 'f' both give
// 15.
int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// The magnitude of a valid numeral that from_chars found out of range: overflow or underflow.
double outOfRange(std::string_view digits, bool hex) {
  // In hex, "e" is a digit, so only "p" can start the exponent.
  size_t expAt = digits.find_first_of(hex ? "pP" : "eE");
  std::string_view mantissa = digits.substr(0, expAt);
  long exponent = 0;
  if (expAt != std::string_view::npos) {
    size_t i = expAt + 1;
    bool negative = i < digits.size() && digits[i] == '-';
    if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) ++i;
    // The cap keeps a very long exponent from overflowing the long.
    for (; i < digits.size(); ++i)
      exponent = std::min(exponent * 10 + (digits[i] - '0'), 1L << 20);
    if (negative) exponent = -exponent;
  }
  // Place of the first significant digit relative to the point, in digits of the base.
  size_t point = mantissa.find('.');
  if (point == std::string_view::npos) point = mantissa.size();
  size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return 0;
  // Examples: "1e999" has point 1 and first 0, so place 0 and magnitude 999, which is infinity.
  // "0.001e-400" has point 1 and first 4, so place -3 and magnitude -403, which is 0.
  long place =
      first < point ? static_cast<long>(point - first - 1) : -static_cast<long>(first - point);
  // A hex digit spans four binary places and "p" counts powers of two, so the place is scaled to
  // match.
  long magnitude = hex ? place * 4 + exponent : place + exponent;
  return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

class Reader {
 public:
  Reader(std::string_view text, TableTextLimits limits) : s_(text), limits_(limits) {}

  std::optional<TValue> document() {
    skipSpace();
    // The whole word is compared, so "return{" passes but "returns {" does not.
    if (word() == "return") {
      pos_ += 6;
      skipSpace();
    }
    if (peek() != '{') return std::nullopt;
    TValue result;
    if (!table(result, 1)) return std::nullopt;
    skipSpace();
    if (peek() == ';') {
      ++pos_;
      skipSpace();
    }
    // Both checks are needed. In "{} --[[" the unclosed comment leaves the cursor exactly at the
    // end, and only failed_ shows the error, because skipSpace() returns nothing.
    if (failed_ || pos_ != s_.size()) return std::nullopt;
    return result;
  }

 private:
  // Past the end this gives '\0', so lookahead needs no bounds check. A real zero byte in the text
  // looks the same, which is why loops test atEnd() as well.
  char peek(size_t ahead = 0) const { return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0'; }
  bool atEnd() const { return pos_ >= s_.size(); }
  bool fail() {
    failed_ = true;
    return false;
  }

  // The identifier or keyword at the cursor (empty when none).
  std::string_view word() const {
    if (!isAlpha(peek())) return {};
    size_t end = pos_;
    while (end < s_.size() && (isAlpha(s_[end]) || isDigit(s_[end])))
      ++end;
    return s_.substr(pos_, end - pos_);
  }

  // Whitespace and comments.
  void skipSpace() {
    while (!atEnd() && !failed_) {
      if (isSpace(peek())) {
        ++pos_;
      } else if (peek() == '-' && peek(1) == '-') {
        pos_ += 2;
        // "--[[" or "--[=[" opens a block comment, which may span lines; any other "--" runs to
        // the end of its line.
        if (peek() == '[' && longBracketLevel() >= 0) {
          std::string ignored;
          if (!longString(ignored)) fail();
        } else {
          while (!atEnd() && peek() != '\n')
            ++pos_;
        }
      } else {
        return;
      }
    }
  }

  // At "[" followed by "="* and "[": the number of "="; else -1.
  int longBracketLevel() const {
    // The cursor must be on the first "[". "[[" gives 0, "[==[" gives 2 and "[3]" gives -1.
    // Nothing is consumed, so callers can use it to choose a branch.
    size_t i = pos_ + 1;
    int level = 0;
    while (i < s_.size() && s_[i] == '=') {
      ++level;
      ++i;
    }
    return i < s_.size() && s_[i] == '[' ? level : -1;
  }

  bool longString(std::string& out) {
    int level = longBracketLevel();
    if (level < 0) return fail();
    pos_ += static_cast<size_t>(level) + 2;
    // A newline right after the opening bracket is not part of the text.
    if (peek() == '\r' || peek() == '\n') {
      char first = peek();
      ++pos_;
      // "\r\n" or "\n\r" is one line break, but "\n\n" is two and the second stays in the text.
      if ((peek() == '\r' || peek() == '\n') && peek() != first) ++pos_;
    }
    // Built in place: GCC's -Wrestrict misreads the "]" + ... + "]" chain at -O2 and above.
    std::string closing(static_cast<size_t>(level) + 2, '=');
    closing.front() = closing.back() = ']';
    // The closing bracket must have the same level, so "]]" inside "[=[ ... ]=]" is ordinary text.
    // The content is copied raw, with no escapes applied.
    size_t end = s_.find(closing, pos_);
    if (end == std::string_view::npos) return fail();
    out.assign(s_.substr(pos_, end - pos_));
    pos_ = end + closing.size();
    return true;
  }

  // The cursor is just past the backslash, and the caller has checked that a character is there.
  bool escape(std::string& out) {
    char c = peek();
    ++pos_;
    switch (c) {
      case 'a':
        out += '\a';
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'v':
        out += '\v';
        return true;
      case '\\':
        out += '\\';
        return true;
      case '"':
        out += '"';
        return true;
      case '\'':
        out += '\'';
        return true;
      case '\n':
      case '\r':
        // A backslash before a line break stores one '\n', whichever line ending the text uses.
        out += '\n';
        if ((peek() == '\r' || peek() == '\n') && peek() != c) ++pos_;
        return true;
      case 'x': {
        if (!isHexDigit(peek()) || !isHexDigit(peek(1))) return fail();
        out += static_cast<char>(hexValue(peek()) * 16 + hexValue(peek(1)));
        pos_ += 2;
        return true;
      }
      case 'z':
        // Skips line breaks too, so a long string can continue on an indented line without gaining
        // the whitespace.
        while (!atEnd() && isSpace(peek()))
          ++pos_;
        return true;
      case 'u': {
        if (peek() != '{') return fail();
        ++pos_;
        unsigned long cp = 0;
        int digits = 0;
        while (isHexDigit(peek())) {
          cp = cp * 16 + static_cast<unsigned long>(hexValue(peek()));
          // Checked after each digit, so a long run of digits is refused before cp can overflow.
          if (cp > 0x10FFFF) return fail();
          ++pos_;
          ++digits;
        }
        if (digits == 0 || peek() != '}') return fail();
        ++pos_;
        eng::appendUtf8(out, static_cast<uint32_t>(cp));
        return true;
      }
      default:
        if (isDigit(c)) {
          int value = c - '0';
          // Takes at most three digits in all: "\0651" is byte 65 followed by the character '1'.
          for (int i = 0; i < 2 && isDigit(peek()); ++i) {
            value = value * 10 + (peek() - '0');
            ++pos_;
          }
          if (value > 255) return fail();
          out += static_cast<char>(value);
          return true;
        }
        return fail();
    }
  }

  bool quotedString(std::string& out) {
    char quote = peek();
    ++pos_;
    while (true) {
      if (atEnd()) return fail();
      char c = peek();
      if (c == quote) {
        ++pos_;
        return true;
      }
      // A raw line break ends the read as an error; inside quotes it has to be escaped.
      if (c == '\n' || c == '\r') return fail();
      if (c == '\\') {
        ++pos_;
        if (atEnd() || !escape(out)) return fail();
      } else {
        out += c;
        ++pos_;
      }
    }
  }

  // A numeral; the cursor is on a digit or on "." followed by a digit.
  bool numeral(double& out) {
    size_t start = pos_;
    bool hex = peek() == '0' && (peek(1) == 'x' || peek(1) == 'X');
    const char* exponentChars = hex ? "pP" : "eE";
    // Takes in every letter, digit and point, even ones that don't fit, so that "3x" or "1.2.3" is
    // judged as a whole. A sign belongs only right after an exponent letter, as in "1e-5"; in
    // "0x1e-5" the "e" is a digit, so the numeral stops before the minus.
    while (!atEnd()) {
      char c = peek();
      if ((c == '+' || c == '-') && pos_ > start &&
          std::string_view(exponentChars).find(s_[pos_ - 1]) != std::string_view::npos) {
        ++pos_;
      } else if (isAlpha(c) || isDigit(c) || c == '.') {
        ++pos_;
      } else {
        break;
      }
    }
    std::string_view digits = s_.substr(start, pos_ - start);
    // from_chars does not accept the "0x" prefix in hex format.
    if (hex) digits.remove_prefix(2);
    // Only digits or a point may lead (from_chars would also take "inf" or "nan").
    if (digits.empty() || !(isHexDigit(digits[0]) || digits[0] == '.')) return fail();
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), out,
                               hex ? std::chars_format::hex : std::chars_format::general);
    // Anything left over means a malformed numeral: "1.2.3" stops at the second point.
    if (res.ptr != digits.data() + digits.size()) return fail();
    // from_chars leaves out unchanged here, so the result has to be worked out separately.
    if (res.ec == std::errc::result_out_of_range) {
      out = outOfRange(digits, hex);
    } else if (res.ec != std::errc()) {
      return fail();
    }
    return true;
  }

  // A scalar or table value; a leading minus applies to numbers only.
  bool value(TValue& out, int depth) {
    skipSpace();
    char c = peek();
    if (c == '{') return table(out, depth + 1);
    if (c == '"' || c == '\'') {
      std::string s;
      if (!quotedString(s)) return false;
      out = TValue(std::move(s));
      return true;
    }
    // As a value, "[" can only open a long string; longString() fails on anything else.
    if (c == '[') {
      std::string s;
      if (!longString(s)) return false;
      out = TValue(std::move(s));
      return true;
    }
    bool negative = false;
    if (c == '-') {
      negative = true;
      ++pos_;
      // Space may follow the minus, so "- 5" reads as -5. "--5" never gets here, since skipSpace()
      // takes it as a comment.
      skipSpace();
      c = peek();
    }
    if (isDigit(c) || (c == '.' && isDigit(peek(1)))) {
      double d = 0;
      if (!numeral(d)) return false;
      out = TValue(negative ? -d : d);
      return true;
    }
    if (negative) return fail();
    auto w = word();
    if (w == "true" || w == "false") {
      out = TValue(w == "true");
    } else if (w == "nil") {
      out = TValue();
    } else {
      return fail();  // names, calls, operators: not data
    }
    pos_ += w.size();
    return true;
  }

  // The key of "[key] = v": a number or a string.
  bool bracketKey(TKey& key, int depth) {
    ++pos_;  // "["
    TValue k;
    if (!value(k, depth)) return false;
    skipSpace();
    if (peek() != ']') return fail();
    ++pos_;
    if (k.isNumber() && !std::isnan(k.number())) {
      key = k.number();
    } else if (k.isString()) {
      key = k.str();
    } else {
      return fail();  // nil, boolean and table keys are not held
    }
    return true;
  }

  bool expectAssign() {
    skipSpace();
    // "==" is a comparison, not an assignment, so it is refused.
    if (peek() != '=' || peek(1) == '=') return fail();
    ++pos_;
    return true;
  }

  bool table(TValue& out, int depth) {
    // Checked before going deeper, so the limit also bounds the recursion.
    if (depth > limits_.maxDepth) return fail();
    ++pos_;  // "{"
    TTable t;
    double position = 1;
    while (true) {
      skipSpace();
      // skipSpace() can fail on an unclosed comment without returning it, so failed_ is tested
      // here.
      if (failed_ || atEnd()) return fail();
      if (peek() == '}') {
        ++pos_;
        break;
      }
      TValue v;
      // "[" opens a key unless it starts a long string: "[3] = v" is a keyed entry and "[[text]]"
      // a bare value.
      if (peek() == '[' && longBracketLevel() < 0) {
        TKey key;
        if (!bracketKey(key, depth) || !expectAssign() || !value(v, depth)) return false;
        // A repeated key takes the later value but keeps its first place: { a = 1, b = 2, a = 3 }
        // gives a = 3, then b = 2. A nil value removes the key.
        t.set(std::move(key), std::move(v));
      } else if (auto w = word(); tabletext::isName(w)) {
        // Reserved words fail isName(), so "true" is read as a bare value below. Any other name
        // must be followed by "=", so { foo } is refused.
        std::string name(w);
        pos_ += w.size();
        if (!expectAssign() || !value(v, depth)) return false;
        t.set(TKey(std::move(name)), std::move(v));
      } else {
        if (!value(v, depth)) return false;
        t.set(TKey(position), std::move(v));
        // A bare nil stores nothing but still uses up its position: { 1, nil, 3 } fills keys 1 and
        // 3, and length() is 1.
        position += 1;
      }
      skipSpace();
      // A separator may follow the last entry, but "{,}" fails because a value is expected first.
      if (peek() == ',' || peek() == ';') {
        ++pos_;
      } else if (peek() != '}') {
        return fail();
      }
    }
    out = TValue(std::move(t));
    return true;
  }

  // Only a view, so the caller's text must outlive the Reader. Strings in the result are copies.
  std::string_view s_;
  TableTextLimits limits_;
  size_t pos_ = 0;
  // Never cleared once set.
  bool failed_ = false;
};

}  // namespace

std::optional<TValue> readTableText(std::string_view text, TableTextLimits limits) {
  if (text.size() > limits.maxBytes) return std::nullopt;
  return Reader(text, limits).document();
}

}  // namespace eng
