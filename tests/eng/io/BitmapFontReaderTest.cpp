// The bitmap font descriptor reader: a whole descriptor read field by field, and every malformed
// or hostile form refused with a line that says why.
#include "eng/io/BitmapFontReader.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::readBitmapFontDescriptor;

const std::string kHead =
    "info face=\"Score Digits\" size=32 bold=0 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=40 base=30 scaleW=128 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"score_0.png\"\n";

// The text mixes in a carriage return, a blank line, runs of spaces, an unknown key (chnl) and an
// unknown record (distanceField), and none of them may cause an error or shift the fields read.
TEST(BitmapFontReader, ReadsEveryRecordAndSkipsWhatItDoesNotKnow) {
  const auto read = readBitmapFontDescriptor(
      kHead +
      "chars count=2\r\n"
      "char id=65   x=0 y=0 width=20 height=28 xoffset=-1 yoffset=4 xadvance=19 page=0 chnl=15\n"
      "\n"
      "char id=86 x=21 y=0 width=20 height=28 xoffset=0 yoffset=4 xadvance=18\n"
      "kernings count=1\n"
      "kerning first=65 second=86 amount=-3\n"
      "distanceField fieldType=msdf\n");
  // The error is compared first, so that a failed read prints its reason, and the descriptor is
  // asserted before it is dereferenced.
  ASSERT_EQ(read.error, "");
  ASSERT_TRUE(read.descriptor);
  const eng::BitmapFontDescriptor& d = *read.descriptor;
  EXPECT_EQ(d.size, 32);
  EXPECT_EQ(d.lineHeight, 40);
  EXPECT_EQ(d.base, 30);
  EXPECT_EQ(d.scaleW, 128);
  EXPECT_EQ(d.scaleH, 64);
  EXPECT_EQ(d.pages, std::vector<std::string>{"score_0.png"});
  ASSERT_EQ(d.chars.size(), 2u);
  EXPECT_EQ(d.chars[0].id, 65u);
  EXPECT_EQ(d.chars[0].xoffset, -1);
  EXPECT_EQ(d.chars[0].yoffset, 4);
  EXPECT_EQ(d.chars[0].xadvance, 19);
  EXPECT_EQ(d.chars[1].x, 21);
  EXPECT_EQ(d.chars[1].page, 0) << "page 0 when not given";
  ASSERT_EQ(d.kernings.size(), 1u);
  EXPECT_EQ(d.kernings[0].first, 65u);
  EXPECT_EQ(d.kernings[0].second, 86u);
  EXPECT_EQ(d.kernings[0].amount, -3);
}

// Ranges follow from the head where they can: with pages=1 the only page id is 0, and a char at
// x=120 with width 20 ends at 140, past the page's 128. The highest char id, 1114111, is the last
// Unicode code point.
TEST(BitmapFontReader, RefusesMalformedAndHostileDescriptorsSayingWhy) {
  const std::string glyph = "char id=65 x=0 y=0 width=8 height=8 xadvance=8\n";
  const std::string common = "common lineHeight=40 base=30 scaleW=128 scaleH=64 pages=1\n";
  const std::string info = "info size=32\n";
  auto withPage = [&](const std::string& page) { return info + common + page + glyph; };
  // Each text is paired with its whole message. A fault in a record names its line, counted from
  // 1, while something absent from the descriptor as a whole, such as the info line, has no line
  // to name. Texts like "info size=0" also lack everything after it, so they show that a bad line
  // is reported ahead of what is missing.
  const std::pair<std::string, std::string> cases[] = {
      {"", "no info line"},
      {info + glyph, "line 2: char before the common line"},
      {common + "page id=0 file=\"a.png\"\n" + glyph, "no info line"},
      {info + common + glyph, "page 0 has no file"},
      {kHead, "no char lines"},
      {"info size\n", "line 1: 'size' has no value"},
      {"info face=\"open\n", "line 1: a quoted value is not closed"},
      {"info size=3x2\n", "line 1: info size is not a whole number"},
      {"info size=0\n", "line 1: info size is 0"},
      {"info size=99999999999999999999\n", "line 1: info size is not a whole number"},
      {info + info, "line 2: a second info line"},
      {info + "common lineHeight=40 base=30 scaleW=100000 scaleH=64 pages=1\n",
       "line 2: common scaleW 100000 is out of range (1 to 4096)"},
      {info + "common lineHeight=40 base=30 scaleW=64 scaleH=64 pages=17\n",
       "line 2: common pages 17 is out of range (1 to 16)"},
      {info + "common base=30 scaleW=64 scaleH=64 pages=1\n", "line 2: common has no lineHeight"},
      {withPage("page id=1 file=\"a.png\"\n"), "line 3: page id 1 is out of range (0 to 0)"},
      {withPage("page id=0 file=\"a.png\"\npage id=0 file=\"b.png\"\n"),
       "line 4: page 0 given twice"},
      {withPage("page id=0\n"), "line 3: page has no file"},
      {withPage("page id=0 file=\"../secret.png\"\n"),
       "line 3: page file \"../secret.png\" leaves the font's folder or is not a plain file name"},
      {withPage("page id=0 file=\"/etc/passwd\"\n"),
       "line 3: page file \"/etc/passwd\" leaves the font's folder or is not a plain file name"},
      {kHead + "char id=65 x=120 y=0 width=20 height=8 xadvance=8\n",
       "line 4: char 65 lies outside its page"},
      {kHead + "char id=65 x=0 y=0 width=-4 height=8 xadvance=8\n",
       "line 4: char width -4 is out of range (0 to 1024)"},
      {kHead + "char id=1114112 x=0 y=0 width=4 height=8\n",
       "line 4: char id 1114112 is out of range (0 to 1114111)"},
      {kHead + "char id=65 x=0 y=0 width=4 height=8 page=1\n",
       "line 4: char page 1 is out of range (0 to 0)"},
      {kHead + glyph + glyph, "line 5: char 65 given twice"},
      {kHead + "chars count=5000\n", "line 4: chars count 5000 is out of range (0 to 4096)"},
      {kHead + glyph + "kerning first=65 second=66 amount=-5000\n",
       "line 5: kerning amount -5000 is out of range (-1024 to 1024)"},
      {std::string((1u << 20) + 1, ' '), "the descriptor is larger than 1048576 bytes"},
  };
  for (const auto& [text, error] : cases) {
    // The last case is over a million bytes long, so the trace shows only the start of each text.
    SCOPED_TRACE(text.substr(0, 200));
    const auto read = readBitmapFontDescriptor(text);
    // A refusal gives no descriptor at all, not one filled up to the bad line.
    EXPECT_FALSE(read.descriptor);
    EXPECT_EQ(read.error, error);
  }
}

TEST(BitmapFontReader, TooManyCharsAreRefusedAtTheFirstOneOver) {
  std::string text = kHead;
  for (int id = 0; id <= 4096; ++id)
    text += "char id=" + std::to_string(id) + " x=0 y=0 width=1 height=1 xadvance=1\n";
  const auto read = readBitmapFontDescriptor(text);
  EXPECT_FALSE(read.descriptor);
  EXPECT_EQ(read.error, "line 4100: more than 4096 chars");
}

TEST(BitmapFontReader, PagePathsStayInsideTheFontsFolder) {
  // Two dots are refused only as a whole path part: "a..b.png" is a plain name, and a leading "./"
  // stays in the folder.
  for (const char* ok : {"score_0.png", "pages/score_0.png", "./score.png", "a..b.png"})
    EXPECT_TRUE(eng::isContainedPagePath(ok)) << ok;
  // These cover climbing out, also from within a subfolder, absolute paths, drive letters,
  // backslashes, a path that names only a folder, control characters and URLs.
  for (const char* bad : {"", "..", "../x.png", "pages/../../x.png", "/x.png", "c:x.png",
                          "pages\\x.png", "pages/", "x\n.png", "http://host/x.png"})
    EXPECT_FALSE(eng::isContainedPagePath(bad)) << bad;
  // Plain letters throughout, so only the length can be the reason for refusal.
  EXPECT_FALSE(eng::isContainedPagePath(std::string(256, 'a')));
}

}  // namespace
