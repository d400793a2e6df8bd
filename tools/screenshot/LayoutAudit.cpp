/*
 * Checks the layout from what is really drawn: one frame is rendered into a recorder, its draws
 * become items with window bounds, and the rules compare those bounds. Items keep the draw order,
 * which the audit relies on, since what follows the last dialog board is taken to stand on it.
 * Off-view and small-text apply to every item, off-board and overlap to those on the topmost
 * board, and hud-overlap only when there is no board. The scene must already be on the display.
 */
#include "LayoutAudit.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "base/WLP.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/DrawRecorder.hpp"
#include "fl/display/TextLabel.hpp"
#include "fl/gui/Button2.hpp"
#include "shell/atlas/AtlasRegistry.hpp"

namespace vantor {
namespace {

// Rounding of the glyph and sprite quads: less than this is no overflow or overlap.
constexpr double kSlack = 1;

// Atlas frames that must not cover one another during play. They are matched by exact frame name,
// so a renamed frame silently leaves the check.
const std::set<std::string>& hudFrames() {
  static const std::set<std::string> frames = {
      "SCORE-LEVEL-BAR.png", "LEVEL-BAR.png",         "ARCADE-MODE.png", "SCORE-PANIC-MODE.png",
      "ZEN-MODE.png",        "CLOCK-SCORE-PANIC.png", "CLOCK.png",       "PAUSE-BUTTON.png",
      "PROGRESS-BAR.png"};
  return frames;
}

// One draw as the audit sees it.
struct Item {
  const fl::DisplayObject* object = nullptr;
  const fl::Button2* button = nullptr;  // the button it is part of
  std::string name;
  std::string frame;
  bool text = false;
  bool mayOverflow = false;
  double glyphHeight = 0;  // window pixels, the tallest glyph's ink
  eng::Rect rect;
};

// Starts inside out, so the first vertex sets all four sides. An empty range stays inside out,
// which empty() reports as empty.
eng::Rect boundsOf(const std::vector<eng::Vertex>& vertices, size_t from, size_t to) {
  eng::Rect r{1e18, 1e18, -1e18, -1e18};
  for (size_t i = from; i < to; ++i) {
    r.xMin = std::min(r.xMin, vertices[i].x), r.xMax = std::max(r.xMax, vertices[i].x);
    r.yMin = std::min(r.yMin, vertices[i].y), r.yMax = std::max(r.yMax, vertices[i].y);
  }
  return r;
}

// Rectangles that do not meet give a negative size: 0 to 10 against 20 to 30 becomes 20 to 10.
// Test the result with empty() before using it.
eng::Rect intersect(const eng::Rect& a, const eng::Rect& b) {
  return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
          std::min(a.yMax, b.yMax)};
}

bool empty(const eng::Rect& r) {
  return r.width() <= 0 || r.height() <= 0;
}

// The shared part must exceed the slack in both directions: spans 0 to 50 and 49 to 90 share one
// pixel and do not count, while 48 to 90 would.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
  const eng::Rect i = intersect(a, b);
  return i.width() > kSlack && i.height() > kSlack;
}

// Each side may stick out by the slack, so in a window starting at 0 an edge at -1 passes and one
// at -1.5 does not.
bool inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.xMin >= outer.xMin - kSlack && inner.yMin >= outer.yMin - kSlack &&
         inner.xMax <= outer.xMax + kSlack && inner.yMax <= outer.yMax + kSlack;
}

// The tallest glyph quad less the transparent pixel each glyph has round it on its page.
double tallestGlyph(const eng::DrawCommand& c) {
  double tallest = 0;
  const double pageHeight = c.texture ? c.texture->height() : 0;
  // Each glyph is a quad of six vertices, two triangles.
  for (size_t q = 0; q + 6 <= c.vertices.size(); q += 6) {
    const eng::Rect r = boundsOf(c.vertices, q, q + 6);
    double vMin = 1, vMax = 0;
    for (size_t i = q; i < q + 6; ++i)
      vMin = std::min(vMin, c.vertices[i].v), vMax = std::max(vMax, c.vertices[i].v);
    const double texels = (vMax - vMin) * pageHeight;
    // Converts the two clear texels, one above and one below, to window pixels: a quad of 22
    // texels drawn 11 high loses 1 and leaves 10. Without a texture, or at 2 texels or less,
    // nothing is taken off.
    const double pad = texels > 2 ? 2 * r.height() / texels : 0;
    tallest = std::max(tallest, r.height() - pad);
  }
  return tallest;
}

// Starts at the object itself, so a button is part of itself, and climbs to the nearest button
// above; null when there is none.
const fl::Button2* buttonOf(const fl::DisplayObject* o) {
  for (; o; o = o->getParent().get())
    if (auto b = dynamic_cast<const fl::Button2*>(o)) return b;
  return nullptr;
}

std::string quoted(const std::string& text) {
  std::string s = "\"";
  // Line breaks become spaces, so that a finding stays on one line.
  for (char ch : text)
    s += ch == '\n' ? ' ' : ch;
  return s + "\"";
}

std::vector<Item> itemsOnScreen() {
  eng::headless::DrawRecorder recorder;
  const eng::Display& display = eng::Display::get();
  eng::renderFrame(display, recorder);
  const eng::Rect window{0, 0, static_cast<double>(display.width()),
                         static_cast<double>(display.height())};
  std::vector<Item> items;
  std::map<const eng::Prop*, size_t> drawn;  // a text may take several draws: one item each prop
  for (const eng::DrawCommand& c : recorder.draws()) {
    if (c.vertices.empty()) continue;
    double alpha = 0;
    // The most opaque vertex decides: a prop faded below 0.05 everywhere is taken as unseen and
    // left out.
    for (const eng::Vertex& v : c.vertices)
      alpha = std::max(alpha, v.color.a);
    if (alpha < 0.05) continue;
    Item item;
    // A clip as large as the window is no clip: what lies past the window counts as off-view.
    item.rect = boundsOf(c.vertices, 0, c.vertices.size());
    if (!inside(window, c.clip)) item.rect = intersect(item.rect, c.clip);
    if (empty(item.rect)) continue;
    if (auto seen = drawn.find(c.prop); seen != drawn.end()) {
      // Grows the item to cover both draws. It keeps the place of its first draw, so the order of
      // items is that of first appearance.
      Item& first = items[seen->second];
      first.rect = {
          std::min(first.rect.xMin, item.rect.xMin), std::min(first.rect.yMin, item.rect.yMin),
          std::max(first.rect.xMax, item.rect.xMax), std::max(first.rect.yMax, item.rect.yMax)};
      first.glyphHeight = std::max(first.glyphHeight, tallestGlyph(c));
      continue;
    }
    drawn[c.prop] = items.size();
    item.object = dynamic_cast<const fl::DisplayObject*>(c.prop);
    if (item.object) {
      item.mayOverflow = item.object->mayOverflow();
      item.button = buttonOf(item.object);
      if (item.object->getName()) item.name = *item.object->getName();
    }
    // A label is named by its text, other props by their atlas frame, which replaces the object's
    // own name. The texture path serves only when neither gives a name.
    if (auto label = dynamic_cast<const fl::TextLabel*>(c.prop)) {
      item.text = true;
      item.name = quoted(label->getText());
      item.glyphHeight = tallestGlyph(c);
    } else if (c.prop) {
      if (auto frame = shell::atlasRegistry().frameNameOf(c.prop->deck().get(), c.prop->index()))
        item.frame = *frame, item.name = *frame;
      else if (item.name.empty() && c.texture && !c.texture->path().empty())
        item.name = c.texture->path();
    }
    if (item.name.empty()) item.name = "an unnamed prop";
    items.push_back(std::move(item));
  }
  return items;
}

// The last board drawn (the topmost dialog, help, reward or credits board), if any.
std::optional<size_t> topBoard(const std::vector<Item>& items) {
  // Tests before it counts down, so the unsigned index ends after 0 without wrapping.
  for (size_t i = items.size(); i-- > 0;)
    if (items[i].frame == "DIALOG-BOARD.png") return i;
  return std::nullopt;
}

}  // namespace

std::string describe(const LayoutFinding& f) {
  char rect[96];
  std::snprintf(rect, sizeof rect, "[%.0f,%.0f %.0f,%.0f]", f.rect.xMin, f.rect.yMin, f.rect.xMax,
                f.rect.yMax);
  return f.scene + " " + f.device + " " + f.rule + ": " + f.prop + " " + rect;
}

std::vector<LayoutFinding> auditLayout(const std::string& scene, const std::string& device) {
  const std::vector<Item> items = itemsOnScreen();
  const eng::Display& display = eng::Display::get();
  const eng::Rect view{0, 0, static_cast<double>(display.width()),
                       static_cast<double>(display.height())};
  // Glyphs are measured in window pixels but judged in device pixels: with a screen height of 2048
  // and a window of 1024, a glyph 9 high counts as 18.
  const double devicePixels = base::WLP::getScreenHeight() / view.height();
  std::vector<LayoutFinding> found;
  // The finding takes the item's own name unless a text is given, as the overlap rules do to name
  // both sides.
  auto report = [&](const char* rule, const Item& item, std::string prop = {}) {
    found.push_back({rule, scene, device, prop.empty() ? item.name : prop, item.rect});
  };

  for (const Item& item : items) {
    if (!item.mayOverflow && !inside(item.rect, view)) report("off-view", item);
    if (item.text && item.glyphHeight * devicePixels < MIN_GLYPH_DEVICE_PIXELS)
      report("small-text", item);
  }

  // What stands on the topmost board belongs to it; without a board the whole screen counts.
  const auto board = topBoard(items);
  // Starts just after the board, which leaves out the board itself and all that lies under it.
  const size_t first = board ? *board + 1 : 0;
  for (size_t i = first; board && i < items.size(); ++i) {
    const Item& item = items[i];
    // Only texts and button parts are held to the board. The close button is exempt and may stand
    // over its edge; plain decoration is not checked.
    const bool content = item.text || (item.button && item.frame != "CLOSE-BUTTON.png");
    if (content && !item.mayOverflow && !inside(item.rect, items[*board].rect))
      report("off-board", item);
  }
  for (size_t i = first; i < items.size(); ++i) {
    if (!items[i].text) continue;
    for (size_t j = first; j < items.size(); ++j) {
      const Item &a = items[i], &b = items[j];
      // Two texts are compared once, from the earlier one. A text is compared with button parts
      // drawn before or after it, and with nothing else.
      if (i == j || (b.text && j < i) || (!b.text && !b.button)) continue;
      // Here b always has a button, so a text outside any button never matches by both being null.
      if (!b.text && a.button == b.button) continue;  // a button's own label
      if (overlap(a.rect, b.rect)) report("overlap", a, a.name + " on " + b.name);
    }
  }
  if (!board) {
    for (size_t i = 0; i < items.size(); ++i)
      for (size_t j = i + 1; j < items.size(); ++j) {
        const Item &a = items[i], &b = items[j];
        if (hudFrames().count(a.frame) && hudFrames().count(b.frame) && overlap(a.rect, b.rect))
          report("hud-overlap", a, a.name + " on " + b.name);
      }
  }
  return found;
}

}  // namespace vantor
