#pragma once
// Text operations beside the standard ones: number conversion, zero filling, hexadecimal colours,
// splitting, key-value lists, line breaking and a letter-shift pair.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fl::string {

// A piece of text after conversion: the number it spells, or the text itself.
using TextOrNumber = std::variant<std::string, double>;

// Decimal numbers (sign, fraction, exponent) and hexadecimal integers ("0x1F"), blanks around
// allowed; anything else stays text.
TextOrNumber toNumber(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

// The number's shortest decimal text, "0" put in front until it has `length` characters (a
// negative number gets them in front of its minus sign).
std::string fromNumberWithZeros(double number, int length);

// Red, green and blue (0 to 1) from characters 2-3, 4-5 and 6-7 read as hexadecimal; the first
// character (normally #) is skipped. Raises ProgrammingError on anything else.
std::array<double, 3> hexToRGB(std::string_view text);

// The pieces between occurrences of the plain delimiter, left to right, the piece after the last
// delimiter always included. Raises ProgrammingError for an empty delimiter.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
// The same; with convert each piece goes through toNumber.
std::vector<TextOrNumber> split(std::string_view text, std::string_view delimiter, bool convert);

// Keys and values from items "key:value" separated by the delimiter; an item that does not split
// into exactly two parts at ":" is skipped, and a later item with the same key wins.
std::map<std::string, TextOrNumber> toTable(std::string_view text,
                                            std::string_view delimiter = " ");

// The words (split at every blank) regrouped into at most `lines` lines joined by the mark; every
// word but a line's last is followed by a blank, and so is the very last word.
std::string splitToLines(std::string_view text, int lines = 2, std::string_view mark = "#");

// The marker character 'A' + shift, then every byte of the text plus the shift (no wrapping; a
// byte leaving 0..255 raises ProgrammingError). Without a shift a small one is drawn.
std::string encrypt(std::string_view text, std::optional<int> shift = std::nullopt);
// Undoes encrypt; raises ProgrammingError for an empty text or a byte leaving 0..255.
std::string decrypt(std::string_view text);

}  // namespace fl::string
