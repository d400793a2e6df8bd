/*
 * Turns marked-up text into placed glyphs and draws them. Layout setters only mark the layout
 * stale; the first query after that parses the text, breaks it into lines from pageStart_ on,
 * keeps those that fit the height and notes where the next page starts. Drawing and measuring both
 * read that cached list, and a spool merely raises the count of its characters drawn. Whatever
 * reads nextPageStart_, textLength_, shownLines_ or lineHeight_ must call layout() first.
 */
#include "eng/gfx/TextBox.hpp"

#include <cmath>

#include "eng/core/Action.hpp"
#include "eng/gfx/TextMarkup.hpp"

namespace eng {
namespace {

// Slack for rounding, so that a word or line that exactly fills the box still fits.
constexpr double kFitEpsilon = 1e-6;

bool isSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

struct LineChar {
  int charIndex;
  char32_t cp;
  Color color;
  const Glyph* glyph;
  int kern = 0;  // the kerning with the character before it on the line
  double span() const { return kern + glyph->advance; }
};

struct Line {
  size_t start = 0;  // the first character that belongs to the line
  std::vector<LineChar> chars;
  double width = 0;  // with trailing blanks
  // Sets the kerning itself, whatever the caller passed, so width stays the sum of the spans.
  void push(LineChar c, const FontFace& face) {
    c.kern = chars.empty() ? 0 : face.kerning(chars.back().cp, c.cp);
    chars.push_back(c);
    width += c.span();
  }
  void trimTrailingBlanks() {
    while (!chars.empty() && isSpace(chars.back().cp)) {
      width -= chars.back().span();
      chars.pop_back();
    }
  }
};

// Reveals a text box's page at a fixed speed.
class SpoolAction : public Action {
 public:
  // The box owns the action through spool_, so a strong pointer back would keep both alive.
  explicit SpoolAction(std::weak_ptr<TextBox> box) : box_(std::move(box)) {}

 protected:
  void onStart() override { elapsed_ = 0; }
  bool onUpdate(double dt) override {
    auto box = box_.lock();
    if (!box) return true;
    elapsed_ += dt;
    // Counted afresh each time, since the layout may change while the spool runs.
    const int total = static_cast<int>(box->layout().size());
    // At 0.5 s this shows 12 characters; the small addend keeps a product just under a whole
    // number from losing one.
    const int shown = std::min(static_cast<int>(elapsed_ * TextBox::kSpoolSpeed + 1e-9), total);
    box->setReveal(shown);
    return shown >= total;
  }

 private:
  std::weak_ptr<TextBox> box_;
  double elapsed_ = 0;
};

}  // namespace

void TextBox::setRect(const Rect& r) {
  rect_ = r.normalized();
  invalidate();
}

void TextBox::setFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  invalidate();
}

void TextBox::setTextSize(double points, std::optional<double> dpi) {
  pixelSize_ = Font::pixelSize(points, dpi);
  invalidate();
}

void TextBox::setString(const std::string& text) {
  text_ = text;
  pageStart_ = 0;
  stop();
  reveal_.reset();
  invalidate();
}

void TextBox::setAlignment(HAlign h, VAlign v) {
  hAlign_ = h;
  vAlign_ = v;
  invalidate();
}

void TextBox::setWordWrap(bool wrap) {
  wrap_ = wrap;
  invalidate();
}

void TextBox::setWordBreak(WordBreak mode) {
  wordBreak_ = mode;
  invalidate();
}

bool TextBox::more() const {
  layout();
  return nextPageStart_ < textLength_;
}

void TextBox::nextPage() {
  if (!more()) return;
  pageStart_ = nextPageStart_;
  stop();
  reveal_.reset();
  invalidate();
}

void TextBox::setReveal(std::optional<int> count) {
  reveal_ = count ? std::optional(std::max(*count, 0)) : std::nullopt;
}

std::shared_ptr<Action> TextBox::spool() {
  stop();
  setReveal(0);
  spool_ = makeAction<SpoolAction>(std::dynamic_pointer_cast<TextBox>(shared_from_this()));
  spool_->start();
  return spool_;
}

bool TextBox::isBusy() const {
  return spool_ && spool_->isBusy();
}

void TextBox::stop() {
  // Moved out first, so spool_ is already empty while the action stops.
  if (auto spool = std::move(spool_)) spool->stop();
}

const std::vector<TextBox::PlacedChar>& TextBox::layout() const {
  if (dirty_) relayout();
  return placed_;
}

int TextBox::shownLines() const {
  layout();
  return shownLines_;
}

void TextBox::relayout() const {
  // Cleared before the early return: without a face the empty layout stands until a setter
  // invalidates it.
  dirty_ = false;
  placed_.clear();
  shownLines_ = 0;
  nextPageStart_ = textLength_ = 0;
  FontFace* face = font_ ? font_->face(pixelSize_) : nullptr;
  if (!face) return;
  lineHeight_ = face->height();
  auto chars = parseTextMarkup(text_);
  textLength_ = chars.size();
  nextPageStart_ = textLength_;
  double maxW = wrap_ ? rect_.width() + kFitEpsilon : INFINITY;

  size_t i = std::min(pageStart_, chars.size());
  std::vector<Line> lines(1);
  lines.back().start = i;
  auto breakLine = [&](size_t next) {
    lines.back().trimTrailingBlanks();
    lines.emplace_back();
    lines.back().start = next;
  };
  while (i < chars.size()) {
    char32_t cp = chars[i].codepoint;
    if (cp == U'\n') {
      // Trailing blanks stay here, unlike in breakLine; alignment leaves them out later.
      lines.emplace_back();
      lines.back().start = i + 1;
      ++i;
      continue;
    }
    if (cp == U'\r') {
      ++i;
      continue;
    }
    // Blanks may run past the width: they never start a new line, and a wrap trims them.
    if (isSpace(cp)) {
      // Blanks at the start of a wrapped line are dropped; after a hard break they stay.
      lines.back().push({static_cast<int>(i), cp, chars[i].color, &face->glyph(cp)}, *face);
      ++i;
      continue;
    }
    size_t end = i;
    double wordW = 0;
    // With character breaks every character is a word of its own.
    const size_t wordLimit = wordBreak_ == WordBreak::Char ? i + 1 : chars.size();
    while (end < wordLimit && chars[end].codepoint != U'\n' && chars[end].codepoint != U'\r' &&
           !isSpace(chars[end].codepoint)) {
      wordW += face->glyph(chars[end].codepoint).advance;
      if (end > i) wordW += face->kerning(chars[end - 1].codepoint, chars[end].codepoint);
      ++end;
    }
    Line* line = &lines.back();
    // A word that does not fit after blanks alone is not moved down whole; the loop below splits
    // it where it must.
    bool hasWord = false;
    for (auto& c : line->chars)
      hasWord = hasWord || !isSpace(c.cp);
    if (hasWord && line->width + wordW > maxW) {
      breakLine(i);
      line = &lines.back();
    }
    for (size_t k = i; k < end; ++k) {
      const Glyph& g = face->glyph(chars[k].codepoint);
      // A word wider than the box goes on per character.
      const int kern =
          line->chars.empty() ? 0 : face->kerning(line->chars.back().cp, chars[k].codepoint);
      // An empty line takes its character however narrow the box; another break would not make it
      // fit.
      if (!line->chars.empty() && line->width + kern + g.advance > maxW) {
        breakLine(k);
        line = &lines.back();
      }
      line->push({static_cast<int>(k), chars[k].codepoint, chars[k].color, &g}, *face);
    }
    i = end;
  }

  int skip = std::max(face->lineSkip(), 1);
  int height = face->height();
  int fit = 0;
  // The last line needs its height, not a full skip: height 20, skip 24 and a box of 70 give 20,
  // 44, 68, so three lines fit.
  while (fit < static_cast<int>(lines.size()) &&
         fit * skip + height <= rect_.height() + kFitEpsilon)
    ++fit;
  shownLines_ = fit;
  // A page always moves on by at least one line, so paging ends even in a box too low for one.
  const size_t pageLines = std::max(fit, 1);
  // An empty line after a final line break starts at textLength_, so by itself it makes no further
  // page.
  if (pageLines < lines.size()) nextPageStart_ = lines[pageLines].start;
  // Left only now, so that nextPageStart_ is set even when no line fits.
  if (fit == 0) return;
  double blockH = (fit - 1) * skip + height;
  double top = rect_.yMin;
  // Floored to keep the offset whole: a gap of 31 gives 15.
  if (vAlign_ == VAlign::Center) top += std::floor((rect_.height() - blockH) / 2);
  if (vAlign_ == VAlign::Bottom) top = rect_.yMax - blockH;
  for (int l = 0; l < fit; ++l) {
    Line& line = lines[l];
    // Trailing blanks are placed but do not count for alignment.
    double shownW = line.width;
    for (auto it = line.chars.rbegin(); it != line.chars.rend() && isSpace(it->cp); ++it)
      shownW -= it->span();
    double x = rect_.xMin;
    if (hAlign_ == HAlign::Center) x += std::floor((rect_.width() - shownW) / 2);
    if (hAlign_ == HAlign::Right) x = rect_.xMax - shownW;
    double y = top + l * skip;
    for (auto& c : line.chars) {
      // Kerning moves the pen before the character and the advance after it, so the stored x is
      // the pen position.
      x += c.kern;
      placed_.push_back({c.charIndex, c.cp, x, y, c.glyph, c.color, l});
      x += c.glyph->advance;
    }
  }
}

std::optional<Rect> TextBox::getTextBounds(int first, std::optional<int> length) const {
  const auto& chars = layout();
  // With first 2 and length 3, from is 1 and to is 4, which takes the 0-based indices 1 to 3.
  int from = first - 1;
  long to = length ? static_cast<long>(from) + *length : static_cast<long>(INT32_MAX);
  std::optional<Rect> out;
  for (auto& c : chars) {
    if (c.charIndex < from || c.charIndex >= to) continue;
    Rect box{c.x, c.y, c.x + c.glyph->advance, c.y + lineHeight_};
    out = out ? out->united(box) : box;
  }
  return out;
}

void TextBox::drawContent(const Color& color, DrawSink& sink) const {
  const auto& chars = layout();
  const size_t shown = reveal_ ? std::min<size_t>(*reveal_, chars.size()) : chars.size();
  for (size_t n = 0; n < shown; ++n) {
    const auto& c = chars[n];
    const Glyph& g = *c.glyph;
    // A glyph without a texture draws nothing yet uses up one of the revealed characters.
    if (!g.texture) continue;
    Color tint = c.color * color;
    double x0 = c.x + g.offsetX, y0 = c.y + g.offsetY, x1 = x0 + g.width, y1 = y0 + g.height;
    const UvRect& uv = g.uv;
    const Vertex q[4] = {{x0, y0, uv.u0, uv.v0, tint},
                         {x1, y0, uv.u1, uv.v0, tint},
                         {x1, y1, uv.u1, uv.v1, tint},
                         {x0, y1, uv.u0, uv.v1, tint}};
    emitQuad(sink, g.texture, q);
  }
}

}  // namespace eng
