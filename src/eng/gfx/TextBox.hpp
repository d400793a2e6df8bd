#pragma once
// A prop that lays out and draws a string inside a rectangle: font and size, colour spans,
// horizontal and vertical alignment, word wrap at the rectangle's width (a word wider than the
// rectangle wraps per character); only lines that fit the height are shown. Text that does not fit
// continues on further pages; a page can be typed out character by character (spooling).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/gfx/Font.hpp"
#include "eng/gfx/Prop.hpp"

namespace eng {

class Action;

class TextBox : public virtual Prop {
 public:
  enum class HAlign { Left, Center, Right };
  enum class VAlign { Top, Center, Bottom };
  // Where a line may break: between words, or at any character.
  enum class WordBreak { Word, Char };
  // Characters a spool reveals per second.
  static constexpr double kSpoolSpeed = 24;
  struct PlacedChar {
    int charIndex;  // 0-based, in the text without markup
    char32_t codepoint;
    double x, y;  // top-left of the character's box (pen position, line top), model units
    const Glyph* glyph;
    Color color;
    int line;
  };

  static std::shared_ptr<TextBox> make() { return std::make_shared<TextBox>(); }

  void setRect(const Rect& r);
  // A w × h rectangle centred on the location.
  void setSize(double w, double h) { setRect({-w / 2, -h / 2, w / 2, h / 2}); }
  const Rect& rect() const { return rect_; }
  void setFont(std::shared_ptr<Font> font);
  const std::shared_ptr<Font>& font() const { return font_; }
  // pixels = points × dpi / 72 (72 when absent).
  void setTextSize(double points, std::optional<double> dpi = std::nullopt);
  int pixelSize() const { return pixelSize_; }
  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  void setAlignment(HAlign h, VAlign v);
  HAlign hAlign() const { return hAlign_; }
  VAlign vAlign() const { return vAlign_; }
  void setWordWrap(bool wrap);
  void setWordBreak(WordBreak mode);

  // Paging. A new string starts over at its first page, fully revealed.
  // Whether text follows the current page.
  bool more() const;
  // Moves to the page after the current one (nothing on the last), fully revealed, spool stopped.
  void nextPage();

  // Typing. How many of the page's shown characters are drawn (none: all of them).
  void setReveal(std::optional<int> count);
  std::optional<int> reveal() const { return reveal_; }
  void revealAll() { setReveal(std::nullopt); }
  // Hides the page and reveals it character by character at kSpoolSpeed, on an action started
  // under the current root; ends when the whole page shows.
  std::shared_ptr<Action> spool();
  // While a spool runs.
  bool isBusy() const;
  // Ends the spool where it is (the revealed characters stay).
  void stop();

  // The characters shown on the current page, in text order.
  const std::vector<PlacedChar>& layout() const;
  int shownLines() const;
  // The box around the shown characters first..first+length-1 (1-based; length absent: to the
  // end); none when none of them is shown.
  std::optional<Rect> getTextBounds(int first = 1, std::optional<int> length = std::nullopt) const;

  std::optional<Rect> getBounds() const override { return rect_; }
  void drawContent(const Color& color, DrawSink& sink) const override;

 private:
  void invalidate() { dirty_ = true; }
  void relayout() const;

  Rect rect_;
  std::shared_ptr<Font> font_;
  int pixelSize_ = Font::pixelSize(24);
  std::string text_;
  HAlign hAlign_ = HAlign::Left;
  VAlign vAlign_ = VAlign::Top;
  bool wrap_ = true;
  WordBreak wordBreak_ = WordBreak::Word;
  size_t pageStart_ = 0;  // index of the page's first character in the text without markup
  std::optional<int> reveal_;
  std::shared_ptr<Action> spool_;
  mutable size_t nextPageStart_ = 0;
  mutable size_t textLength_ = 0;
  mutable bool dirty_ = true;
  mutable std::vector<PlacedChar> placed_;
  mutable int shownLines_ = 0;
  mutable int lineHeight_ = 0;
};

}  // namespace eng
