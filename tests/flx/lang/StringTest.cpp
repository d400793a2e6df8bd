/*
 * Pins down the string helpers by example: reading and padding numbers, parsing colours, splitting
 * text into parts, tables and lines, and shifting characters by an offset stored in the result.
 * Unusable input either comes back as text or raises a ProgrammingError, depending on the helper.
 */
#include <gtest/gtest.h>

#include "fl/lang/ProgrammingError.hpp"
#include "flx/lang/String.hpp"

namespace {

namespace s = fl::string;
using s::TextOrNumber;

TEST(FlxString, ToNumberReadsNumbersAndKeepsOtherText) {
  // The type of the result matters as well as its value: text that is not wholly a number stays a
  // string, and so do "inf" and "nan".
  const std::pair<const char*, TextOrNumber> cases[] = {
      {"12", 12.0},
      {"-3.5", -3.5},
      {" 7 ", 7.0},
      {"1e3", 1000.0},
      {".5", 0.5},
      {"1.", 1.0},
      {"0x1F", 31.0},
      {"abc", std::string("abc")},
      {"", std::string()},
      {".", std::string(".")},
      {"1e", std::string("1e")},
      {"inf", std::string("inf")},
      {"nan", std::string("nan")},
      {"12px", std::string("12px")},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(s::toNumber(text), expected) << text;
}

TEST(FlxString, FromNumberWithZeros) {
  EXPECT_EQ(s::fromNumberWithZeros(7, 3), "007");
  EXPECT_EQ(s::fromNumberWithZeros(1234, 2), "1234");
  // The width covers the whole text, and the zeros go in front of the sign: "-7" has two
  // characters, so two zeros make four.
  EXPECT_EQ(s::fromNumberWithZeros(-7, 4), "00-7");
  EXPECT_EQ(s::fromNumberWithZeros(2.5, 5), "002.5");
}

TEST(FlxString, HexToRgbSkipsTheFirstCharacterAndRefusesNonHex) {
  auto [r, g, b] = s::hexToRGB("#FF8000");
  EXPECT_DOUBLE_EQ(r, 1);
  // The pair 80 is 128 in decimal, and each channel is divided by 255.
  EXPECT_DOUBLE_EQ(g, 128 / 255.0);
  EXPECT_DOUBLE_EQ(b, 0);
  EXPECT_EQ(s::hexToRGB("x00ff00")[1], 1);
  for (const char* bad : {"#GG0000", "#FFF", "", "#12345 "})
    EXPECT_THROW(s::hexToRGB(bad), fl::ProgrammingError) << bad;
}

TEST(FlxString, SplitTakesThePlainDelimiter) {
  using V = std::vector<std::string>;
  EXPECT_EQ(s::split("a,b,,c", ","), (V{"a", "b", "", "c"}));
  EXPECT_EQ(s::split("a,b,", ","), (V{"a", "b", ""}));
  EXPECT_EQ(s::split("", ","), (V{""}));
  EXPECT_EQ(s::split("a.b", "."), (V{"a", "b"}));  // not a pattern
  EXPECT_EQ(s::split("a--b--c", "--"), (V{"a", "b", "c"}));
  // The third argument turns numeric parts into numbers and leaves the others as text.
  EXPECT_EQ(s::split("1;x;2.5", ";", true),
            (std::vector<TextOrNumber>{1.0, std::string("x"), 2.5}));
  EXPECT_THROW(s::split("abc", ""), fl::ProgrammingError);
}

TEST(FlxString, ToTableKeepsItemsOfExactlyTwoParts) {
  // c has one part and d has three, so both are dropped; a appears twice but takes one entry,
  // which leaves two.
  auto t = s::toTable("a:1 b:text c d:1:2 a:3");
  EXPECT_EQ(t.size(), 2u);
  EXPECT_EQ(t["a"], TextOrNumber(3.0));  // the later item wins
  EXPECT_EQ(t["b"], TextOrNumber(std::string("text")));
  EXPECT_EQ(s::toTable("x:1,y:2", ",").size(), 2u);
}

TEST(FlxString, SplitToLines) {
  // The defaults give two lines joined by "#". Five words over two lines round up to three a line,
  // so the last line is shorter, and a blank ends the text.
  EXPECT_EQ(s::splitToLines("one two three four five"), "one two three#four five ");
  EXPECT_EQ(s::splitToLines("a b c", 5, "|"), "a|b|c ");  // no more lines than words
  EXPECT_EQ(s::splitToLines("a b c d", 2, "\n"), "a b\nc d ");
  EXPECT_EQ(s::splitToLines("a  b", 1), "a  b ");  // two blanks give an empty word
  EXPECT_EQ(s::splitToLines("solo"), "solo ");
}

TEST(FlxString, EncryptAndDecryptAreInverse) {
  for (int shift : {0, 1, 5, 40}) {
    for (const char* text : {"", "Hello, world", "zzz~"}) {
      auto code = s::encrypt(text, shift);
      // The first character records the shift, which is how decrypt can work without being told
      // it.
      EXPECT_EQ(code[0], 'A' + shift);
      EXPECT_EQ(s::decrypt(code), text) << shift << " " << text;
    }
  }
  EXPECT_EQ(s::encrypt("", 2), "C");
  EXPECT_EQ(s::encrypt("ab", 1), "Bbc");
  // With no shift given, encrypt picks one itself, so only the round trip can be checked and not
  // the text.
  auto drawn = s::encrypt("secret");
  EXPECT_EQ(s::decrypt(drawn), "secret");
}

TEST(FlxString, ShiftsLeavingTheByteRangeFail) {
  // 0xF0 is 240, and 240 + 20 = 260 no longer fits in a byte; in the next line the marker fails
  // likewise, at 65 + 200 = 265.
  EXPECT_THROW(s::encrypt("\xF0", 20), fl::ProgrammingError);
  EXPECT_THROW(s::encrypt("a", 200), fl::ProgrammingError);  // the marker itself
  EXPECT_THROW(s::decrypt(""), fl::ProgrammingError);
  EXPECT_THROW(s::decrypt("K\x03"), fl::ProgrammingError);  // shift 10 below 0
}

}  // namespace
