/*
 * Writes a value as table text by walking it depth first: writeValue() picks the form for each
 * type and writeTable() calls it back for every entry it keeps. All of them append to one string,
 * and depth serves only for indentation. The output has to stay within what the reader accepts, so
 * a change to the syntax here needs a matching one there.
 */
#include <charconv>
#include <cmath>
#include <cstdio>

#include "eng/core/Log.hpp"
#include "eng/io/TableText.hpp"
#include "eng/io/TableTextNames.hpp"

namespace eng {
namespace {

void writeNumber(std::string& out, double d) {
  if (std::isinf(d)) {
    out += d > 0 ? "1e999" : "-1e999";  // reads back as infinity
    return;
  }
  char buf[64];
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  auto res = std::to_chars(buf, buf + sizeof buf, d);
  out.append(buf, res.ptr);
}

void writeString(std::string& out, std::string_view s) {
  out += '"';
  // Unsigned, because a signed char would make UTF-8 bytes negative and the c < 0x20 test would
  // escape them.
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7f) {
          // Three digits, so a digit that follows is not taken into the escape.
          char buf[8];
          // Byte 1 followed by the text "2" becomes \0012, which reads back as the same two
          // characters.
          std::snprintf(buf, sizeof buf, "\\%03u", static_cast<unsigned>(c));
          out += buf;
        } else {
          out += static_cast<char>(c);  // UTF-8 and other bytes pass unchanged
        }
    }
  }
  out += '"';
}

bool writable(const TValue& v) {
  return !(v.isNumber() && std::isnan(v.number()));
}

void writeValue(std::string& out, const TValue& v, int depth);

void writeTable(std::string& out, const TTable& t, int depth) {
  bool nested = false;
  for (const auto& e : t.entries())
    nested = nested || e.value.isTable();
  // Tables of plain values stay on one line; tables holding tables get a line per entry.
  std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
  out += nested ? "{\n" : "{";
  // Follows the position the reader will be at. For keys 1, 3, 2 in that order, the first is bare,
  // 3 is written as [3], and 2 is bare again because the reader still expects 2.
  double nextPosition = 1;
  bool first = true;
  for (const auto& e : t.entries()) {
    if (!writable(e.value)) {
      log("table text: NaN value left out");
      // Skips before nextPosition moves: with NaN at key 2, key 3 is written as [3] and doesn't
      // slide into place 2.
      continue;
    }
    if (nested) {
      out += indent;
    } else {
      out += first ? " " : ", ";
    }
    first = false;
    if (auto* d = std::get_if<double>(&e.key)) {
      if (*d == nextPosition) {
        nextPosition += 1;  // a bare value takes the next position when read back
      } else {
        out += '[';
        writeNumber(out, *d);
        out += "] = ";
      }
    } else {
      const auto& s = std::get<std::string>(e.key);
      if (tabletext::isName(s)) {
        out += s;
      } else {
        // Also taken for reserved words, so the key "end" is written as ["end"].
        out += '[';
        writeString(out, s);
        out += ']';
      }
      out += " = ";
    }
    writeValue(out, e.value, depth + 1);
    // The last entry gets a comma too, which the reader allows.
    if (nested) out += ",\n";
  }
  if (nested) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += "}";
  } else {
    // With no entry written this gives "{}", otherwise for example "{ 1, 2 }".
    out += first ? "}" : " }";
  }
}

void writeValue(std::string& out, const TValue& v, int depth) {
  switch (v.type()) {
    case TValue::Type::Nil:
      out += "nil";
      break;
    case TValue::Type::Boolean:
      out += v.boolean() ? "true" : "false";
      break;
    case TValue::Type::Number:
      writeNumber(out, v.number());
      break;
    case TValue::Type::String:
      writeString(out, v.str());
      break;
    case TValue::Type::Table:
      writeTable(out, *v.asTable(), depth);
      break;
  }
}

}  // namespace

std::string writeTableText(const TValue& value) {
  std::string out = "return ";
  // Entries are checked in writeTable(), so only the outermost value needs the test here.
  if (!writable(value)) {
    log("table text: NaN value written as nil");
    out += "nil";
  } else {
    writeValue(out, value, 0);
  }
  out += '\n';
  return out;
}

}  // namespace eng
