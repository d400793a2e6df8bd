/*
 * Exercises the text form of tables in both directions: a tree of values is written as a `return {
 * ... }` text, read back, and compared by value, by entry order and by writing it again. Reading
 * is held to plain data, so calls, operators, malformed literals and text over the size or depth
 * limit give an empty optional. The last tests cover repeated keys, nil, negative zero and NaN,
 * where what is kept differs from what was given.
 */
#include "eng/io/TableText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace std::string_literals;
using eng::readTableText;
using eng::TValue;
using eng::writeTableText;

// Gathers the cases a round trip can get wrong: keys that start at 0, leave gaps, are negative,
// fractional or huge, a reserved word as a key, control bytes and infinities. Keys 1 and 2 are set
// last, so insertion order differs from numeric order.
TValue sampleSave() {
  TValue board = TValue::table();
  for (int row = 0; row < 3; ++row) {
    TValue cells = TValue::table();
    for (int col = 0; col < 3; ++col)
      cells.set(col, row * 10 + col);
    board.set(row, cells);
  }
  TValue phases = TValue::table();
  phases.set(1, true);
  phases.set(4, false);
  TValue root = TValue::table();
  root.set("boardData", board);
  root.set("showedArcadeDialog", phases);
  // The literal is split after \0 because \07 would be one octal escape, and the s suffix keeps
  // the zero byte inside the string. The digit behind that byte also catches a writer whose
  // decimal escape would swallow it.
  root.set("name",
           "say \"hi\"\\ \n\t\r\x01\x7f end\0"
           "7x"s);
  root.set("utf8", "caf\xc3\xa9 \xe2\x98\x85");
  root.set("odd key", 1.5);
  root.set("end", "reserved word as key");
  root.set(-3, -0.25);
  root.set(0.5, "float key");
  root.set(1e300, 1e-300);
  root.set("third", 1.0 / 3.0);
  // 2^53 + 1 has no double of its own; the literal is already rounded to 9007199254740992 when it
  // is stored.
  root.set("big", 9007199254740993.0);
  root.set("inf", std::numeric_limits<double>::infinity());
  root.set("ninf", -std::numeric_limits<double>::infinity());
  root.set("empty", TValue::table());
  root.set(1, "first");
  root.set(2, "second");
  return root;
}

TEST(TableText, RoundTripsNestedTablesKeysEscapesAndOrder) {
  TValue original = sampleSave();
  std::string text = writeTableText(original);
  auto back = readTableText(text);
  ASSERT_TRUE(back.has_value()) << text;
  EXPECT_EQ(*back, original) << text;
  // Insertion order survives too.
  const auto& a = original.asTable()->entries();
  const auto& b = back->asTable()->entries();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i)
    EXPECT_EQ(a[i].key, b[i].key) << i;
  EXPECT_EQ((*back)["boardData"][0][0].number(), 0);
  EXPECT_EQ((*back)["boardData"][2][1].number(), 21);
  EXPECT_EQ(writeTableText(*back), text);
}

TEST(TableText, WritesPlainFormsForNamesIntegersAndPositions) {
  TValue t = TValue::table();
  t.set(1, "a");
  t.set(2, 3);
  t.set("x", 2.5);
  t.set(5, true);
  t.set("two words", TValue());  // nil: not stored
  // Keys 1 and 2 form an unbroken run and are written without a key. Key 5 comes after a gap, so
  // it needs brackets and does not count towards the length.
  EXPECT_EQ(writeTableText(t), "return { \"a\", 3, x = 2.5, [5] = true }\n");
  EXPECT_EQ(t.length(), 2u);
}

TEST(TableText, ReadsTheLiteralForms) {
  auto v = readTableText(R"(-- a saved file
    return {
      name = 'single', other = "dbl\65\x42\u{263A}\z
                                   tail",
      [ [[long key]] ] = [==[
line one
]] still]==],
      "pos1"; "pos2", [10] = 0x1F, hex = 0x.8p1, e = -1.5e2, dot = .5, neg = - 3,
      nested = { { 1, 2, }, {}, }, flag = false, gone = nil, --[[ block
      comment ]] last = 1e999,
    };)");
  ASSERT_TRUE(v.has_value());
  const TValue& t = *v;
  EXPECT_EQ(t["name"].str(), "single");
  EXPECT_EQ(t["other"].str(), "dblAB\xe2\x98\xbatail");
  // The newline right after the opening [==[ is dropped, and the inner ]] does not close a bracket
  // with two equals signs.
  EXPECT_EQ(t["long key"].str(), "line one\n]] still");
  // Positions are counted apart from keyed entries, so the fourth item in the text gets key 1.
  EXPECT_EQ(t[1].str(), "pos1");
  EXPECT_EQ(t[2].str(), "pos2");
  EXPECT_EQ(t.length(), 2u);
  EXPECT_EQ(t[10].number(), 31);
  // 0x.8 is one half, and p1 doubles it.
  EXPECT_EQ(t["hex"].number(), 1.0);
  EXPECT_EQ(t["e"].number(), -150);
  EXPECT_EQ(t["dot"].number(), 0.5);
  EXPECT_EQ(t["neg"].number(), -3);
  EXPECT_EQ(t["nested"][1][2].number(), 2);
  EXPECT_TRUE(t["nested"][2].isTable());
  EXPECT_TRUE(t["flag"].isBoolean());
  EXPECT_TRUE(t["gone"].isNil());
  // 1e999 is beyond the range of a double and reads as infinity instead of being refused.
  EXPECT_TRUE(std::isinf(t["last"].number()));
  EXPECT_TRUE(readTableText("{}").has_value());
}

TEST(TableText, RefusesAnythingThatIsNotData) {
  // The list runs from texts without a top-level table, through trailing content, names, calls and
  // operators, to bad keys and broken literals. The escape \300 is decimal and does not fit in a
  // byte.
  const char* hostile[] = {
      "",
      "return",
      "return 5",
      "return \"text\"",
      "return {} {}",
      "return {} x",
      "return os.execute('rm -rf /')",
      "return { os.execute('rm -rf /') }",
      "return { a = os.execute('ls') }",
      "return { a = print }",
      "return { a = f() }",
      "return { a = 1 + 2 }",
      "return { a = -'x' }",
      "return { a = 1 .. 2 }",
      "return { a == 1 }",
      "return { a = {} .. {} }",
      "return { [f()] = 1 }",
      "return { [true] = 1 }",
      "return { [nil] = 1 }",
      "return { end = 1 }",
      "return { function() end }",
      "return { a = 0xinf }",
      "return { a = 3x }",
      "return { a = 1e }",
      "return { a = 08.5.1 }",
      "return { a = \"unterminated }",
      "return { a = \"bad \\q escape\" }",
      "return { a = \"line\nbreak\" }",
      "return { a = \"\\300\" }",
      "return { a = [[never closed }",
      "return { a = 1,, }",
      "return { , }",
      "return { a = 1",
      "return { { {",
      "--[[ unterminated comment",
      "local t = {} return t",
      "return setmetatable({}, {})",
      "return {}; {}",
  };
  for (const char* text : hostile)
    EXPECT_FALSE(readTableText(text).has_value()) << text;
}

TEST(TableText, RefusesTextOverTheLimits) {
  // A hundred nested tables are over the default depth, pass at a limit of 100 and fail at 99: the
  // outermost table counts as one level, and the limit itself is allowed.
  std::string deep = "return " + std::string(100, '{') + std::string(100, '}');
  EXPECT_FALSE(readTableText(deep).has_value());
  EXPECT_TRUE(readTableText(deep, {.maxBytes = 1 << 20, .maxDepth = 100}).has_value());
  EXPECT_FALSE(readTableText(deep, {.maxBytes = 1 << 20, .maxDepth = 99}).has_value());
  // Far deeper than any stack would hold unchecked.
  std::string abyss(1 << 20, '{');
  // The byte limit is twice the text's length, so size does not turn it away first. Being
  // unclosed, the text would be refused anyway; what matters is that the reader returns without
  // exhausting the stack.
  EXPECT_FALSE(readTableText(abyss, {.maxBytes = 2 << 20, .maxDepth = 64}).has_value());

  std::string big = "return {\"" + std::string(1000, 'x') + "\"}";
  EXPECT_TRUE(readTableText(big).has_value());
  EXPECT_FALSE(readTableText(big, {.maxBytes = 500, .maxDepth = 64}).has_value());
}

TEST(TableText, RepeatedKeysKeepTheLastValueAndNilRemoves) {
  // The positional 'y' takes key 1 and overwrites the 'x' put there explicitly, while b is removed
  // by its nil. That leaves a and 1.
  auto v = readTableText("{ a = 1, b = 2, a = 3, b = nil, [1] = 'x', 'y' }");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ((*v)["a"].number(), 3);
  EXPECT_TRUE((*v)["b"].isNil());
  EXPECT_EQ((*v)[1].str(), "y");
  EXPECT_EQ(v->asTable()->size(), 2u);
  // Many removals stay cheap (no quadratic pass per removal).
  std::string text = "{";
  // The positions go in first so that every removal of k meets a full table; a pass per removal
  // would cost about 20000 * 20000 = 400 million steps.
  for (int i = 0; i < 20000; ++i)
    text += std::to_string(i) + ",";
  for (int i = 0; i < 20000; ++i)
    text += "k=1,k=nil,";
  text += "}";
  auto many = readTableText(text);
  ASSERT_TRUE(many.has_value());
  EXPECT_EQ(many->length(), 20000u);
  EXPECT_EQ(many->asTable()->entries().size(), 20000u);
}

TEST(TableText, NegativeZeroKeyIsZeroAndNaNIsLeftOut) {
  TValue t = TValue::table();
  t.set(-0.0, "zero");
  EXPECT_EQ(t[0].str(), "zero");
  t.set(std::nan(""), "never");
  t.set("nan", std::nan(""));
  // NaN as a key stores nothing, but NaN as a value is held, so the entries are 0 and "nan". The
  // value is lost on the way through the text.
  EXPECT_EQ(t.asTable()->size(), 2u);
  auto back = readTableText(writeTableText(t));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ((*back)[0].str(), "zero");
  EXPECT_TRUE((*back)["nan"].isNil());
}

}  // namespace
