/*
 * Turns numbers and durations into display text. Numbers become plain digits first, through
 * numberText() or printf, and then pass through the string form of commaVvalue(), which does the
 * grouping. Times are split by integer division and padded by pad2(). Nothing here keeps state or
 * uses the locale for the separators it adds.
 */
#include "base/TextFormat.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace base {

namespace {
std::string pad2(int64_t v) {
  // Appended: GCC 12 takes an inlined `"0" + std::string` for an overlapping copy (-Wrestrict).
  std::string text = v < 10 ? "0" : "";
  text += std::to_string(v);
  return text;
}
}  // namespace

std::string commaVvalue(const std::string& n) {
  size_t b = 0;
  // The cast matters because isdigit() is undefined for negative char values, which bytes of UTF-8
  // text can be.
  while (b < n.size() && !std::isdigit(static_cast<unsigned char>(n[b])))
    ++b;
  if (b == n.size()) return n;
  size_t e = b;
  while (e < n.size() && std::isdigit(static_cast<unsigned char>(n[e])))
    ++e;
  std::string digits = n.substr(b, e - b);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // Counts the digits still to come, so groups align at the right: of the seven in 1234567,
    // commas fall where six and three remain. The i > 0 test stops a leading comma on lengths such
    // as 6.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return n.substr(0, b) + grouped + n.substr(e);
}

std::string commaVvalue(int64_t n) {
  return commaVvalue(std::to_string(n));
}

std::string commaVvalue(double n) {
  return commaVvalue(numberText(n));
}

std::string numberText(double n) {
  // Whole numbers skip "%.14g", which would write a 15-digit one in exponent form. The finite and
  // size tests also keep the cast within int64_t.
  if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) {
    return std::to_string(static_cast<int64_t>(n));
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.14g", n);
  return buf;
}

// 3725 seconds splits into 1 hour, 2 minutes and 5 seconds: "01:02:05".
std::string toTime(int64_t s) {
  int64_t hours = s / 3600;
  int64_t minutes = (s - hours * 3600) / 60;
  int64_t seconds = s - (minutes * 60 + hours * 3600);
  return pad2(hours) + ":" + pad2(minutes) + ":" + pad2(seconds);
}

TimeComponents timeComponents(int64_t s, bool showHour) {
  TimeComponents t;
  // Without hours the field stays 0, so the next line subtracts nothing and 3725 seconds become 62
  // minutes and 5 seconds.
  if (showHour) t.hours = s / 3600;
  t.minutes = (s - t.hours * 3600) / 60;
  t.seconds = s % 60;
  return t;
}

std::string formatTime(int64_t s, bool showHour) {
  TimeComponents t = timeComponents(s, showHour);
  std::string text = pad2(t.minutes) + ":" + pad2(t.seconds);
  return showHour ? pad2(t.hours) + ":" + text : text;
}

std::string formatNumber(double amount, int decimal, const std::string& prefix,
                         const std::string& negPrefix) {
  if (decimal < 0) decimal = 0;
  char buf[64];
  // Halves round away from zero (printf alone rounds them to even).
  const double scale = std::pow(10.0, decimal);
  // Formats the magnitude only; the sign is added last so that it stands before the prefix. With 0
  // decimals 2.5 gives "3".
  std::snprintf(buf, sizeof buf, "%.*f", decimal, std::round(std::fabs(amount) * scale) / scale);
  // The prefix joins after grouping, so digits in it are not taken for the number.
  std::string text = prefix + commaVvalue(std::string(buf));
  // The digit search drops the sign of amounts that round to zero: -0.001 with two decimals stays
  // "0.00".
  if (amount < 0 && std::string(buf).find_first_not_of("0.") != std::string::npos) {
    text = negPrefix == "()" ? "(" + text + ")" : negPrefix + text;
  }
  return text;
}

}  // namespace base
