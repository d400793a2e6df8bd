#pragma once
// Number and time texts of the utilities module.
#include <cstdint>
#include <string>

namespace base {

// Groups the first run of digits in threes with ","; a sign before and anything after (a decimal
// part) stay as they are: 1234567 -> "1,234,567". A text without a digit comes back unchanged.
std::string commaVvalue(const std::string& n);
std::string commaVvalue(int64_t n);
std::string commaVvalue(double n);  // written as the game writes numbers (up to 14 digits)

// "hh:mm:ss", each part zero-padded to two digits (100 hours or more give three).
std::string toTime(int64_t timeInSecond);

// Not called by the game.
struct TimeComponents {
  int64_t hours = 0;
  int64_t minutes = 0;
  int64_t seconds = 0;
};
// Minutes and seconds (all minutes when showHour is false), with hours in front when it is true.
TimeComponents timeComponents(int64_t timeInSecond, bool showHour);
std::string formatTime(int64_t timeInSecond, bool showHour = false);
// A thousands-grouped text with `decimal` decimals; negative amounts get negPrefix in front, or
// are wrapped in parentheses when negPrefix is "()".
std::string formatNumber(double amount, int decimal = 2, const std::string& prefix = "",
                         const std::string& negPrefix = "-");
// The number text of the game (as many digits as needed, up to 14 significant).
std::string numberText(double n);

}  // namespace base
