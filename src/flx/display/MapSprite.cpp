/*
 * Draws a grid of tile numbers from one texture. Sheets are pixel rectangles of the texture;
 * setSheets converts them to texture coordinates in uvs_ and fills the deck with matching quads.
 * Each grid cell names a sheet counted from 1, and drawContent emits triangles for the cells in
 * the visible area. The deck must exist before a texture is applied, and the texture before sheets
 * are set.
 */
#include "flx/display/MapSprite.hpp"

#include <algorithm>

#include "eng/gfx/Layer.hpp"
#include "fl/core/Make.hpp"
#include "fl/lang/ProgrammingError.hpp"

namespace fl {

const PropertyRegistry& MapSprite::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&DisplayObject::registry());
    reg.addSetterFunction<MapSprite>(
        "setTexture", [](MapSprite& s, const std::any& v) { s.setTexture(textureFromParam(v)); });
    return reg;
  }();
  return r;
}

std::shared_ptr<MapSprite> MapSprite::fromPath(const std::string& texturePath) {
  return fl::make<MapSprite>(Params{{"texture", texturePath}});
}

void MapSprite::init(const Params& params) {
  // Must precede copyParams, since a texture among the params ends up in applyTexture, which uses
  // the deck.
  deck_ = eng::IndexedQuadDeck::make();
  setDeck(deck_);
  copyParams(params);
}

void MapSprite::applyTexture(const std::shared_ptr<eng::Texture>& texture) {
  deck_->setTexture(texture);
}

void MapSprite::setMapSize(int mapWidth, int mapHeight, double tileWidth, double tileHeight) {
  // Saved and put back around setSize, so a repetition chosen earlier survives a resize.
  bool rx = grid_.repeatX(), ry = grid_.repeatY();
  grid_.setSize(mapWidth, mapHeight, tileWidth, tileHeight);
  grid_.setRepeat(rx, ry);
}

void MapSprite::setMapSheets(double tileWidth, double tileHeight, int tileX, int tileY,
                             double spacing, double margin) {
  std::vector<SheetFrame> sheets;
  // The product is computed in double because two large ints could overflow before the comparison.
  if (tileX > 0 && tileY > 0 && static_cast<double>(tileX) * tileY <= TileGrid::MAX_CELLS)
    sheets.reserve(static_cast<size_t>(tileX) * tileY);
  for (int y = 1; y <= tileY; ++y) {
    for (int x = 1; x <= tileX; ++x) {
      // With 32-pixel tiles, spacing 2 and margin 1, column 3 starts at 2 * 34 + 1 = 69. Sheets
      // are numbered row by row: with four columns, the first tile of row 2 is sheet 5.
      sheets.push_back({(x - 1) * (tileWidth + spacing) + margin,
                        (y - 1) * (tileHeight + spacing) + margin, tileWidth, tileHeight});
    }
  }
  setSheets(sheets);
}

void MapSprite::setSheets(const std::vector<SheetFrame>& sheets) {
  if (!texture_) throw ProgrammingError("setSheets: no texture");
  double tw = texture_->width(), th = texture_->height();
  uvs_.clear();
  deck_->reserve(static_cast<int>(sheets.size()));
  int n = 0;
  for (const auto& s : sheets) {
    // Coordinates outside [0, 1] make some backends drop the whole draw.
    auto u = [tw](double px) { return std::clamp(px / tw, 0.0, 1.0); };
    auto v = [th](double px) { return std::clamp(px / th, 0.0, 1.0); };
    eng::Rect uv{u(s.x), v(s.y), u(s.x + s.width), v(s.y + s.height)};
    uvs_.push_back(uv);
    // Quads count from 1 like the grid's tile values, so quad n matches uvs_[n - 1]. The quad
    // keeps the sheet's full size even where its texture coordinates were clamped.
    deck_->setQuad(
        ++n, {{{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}}},
        {{{uv.xMin, uv.yMin}, {uv.xMax, uv.yMin}, {uv.xMax, uv.yMax}, {uv.xMin, uv.yMax}}});
  }
}

void MapSprite::setRow(int y, const std::vector<int>& values) {
  for (size_t i = 0; i < values.size(); ++i)
    grid_.setTile(static_cast<int>(i) + 1, y, values[i]);
}

void MapSprite::setRows(const std::vector<std::vector<int>>& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    setRow(static_cast<int>(i) + 1, rows[i]);
}

void MapSprite::setRepeat(bool repeatX, std::optional<bool> repeatY) {
  grid_.setRepeat(repeatX, repeatY.value_or(repeatX));
}

std::optional<eng::Rect> MapSprite::getBounds() const {
  return eng::Rect{0, 0, grid_.width() * grid_.cellWidth(), grid_.height() * grid_.cellHeight()};
}

std::optional<eng::Rect> MapSprite::visibleArea() const {
  auto layer = this->eng::Prop::layer();
  if (!layer) return std::nullopt;
  // The product maps model space to the window, so its inverse brings the clip rectangle back into
  // model space, where cells are measured.
  auto toModel = (layer->worldToWndTransform() * worldTransform()).inverse();
  if (!toModel) return eng::Rect{0, 0, -1, -1};  // collapsed: nothing shows
  return toModel->applyBounds(layer->clipRect());
}

void MapSprite::drawContent(const eng::Color& color, eng::DrawSink& sink) const {
  if (!texture_ || uvs_.empty()) return;
  double cw = grid_.cellWidth(), ch = grid_.cellHeight();
  // Without a layer there is no clip rectangle, so the area falls back to one copy of the map.
  eng::Rect area = visibleArea().value_or(*getBounds());
  auto xs = TileGrid::cover(area.xMin, area.xMax, cw, grid_.width(), grid_.repeatX());
  auto ys = TileGrid::cover(area.yMin, area.yMax, ch, grid_.height(), grid_.repeatY());
  std::vector<eng::Vertex> vertices;
  size_t budget = TileGrid::MAX_CELLS;  // cells drawn at most, however far the grid repeats
  for (long j = ys.first; j <= ys.last && budget > 0; ++j) {
    int row = TileGrid::wrap(j, grid_.height()) + 1;
    // Skipped cells use up budget too, which bounds the loop as well as the vertex count.
    for (long i = xs.first; i <= xs.last && budget > 0; ++i, --budget) {
      int value = grid_.getTile(TileGrid::wrap(i, grid_.width()) + 1, row);
      // A value outside the sheets, such as 0, leaves the cell empty.
      if (value < 1 || value > static_cast<int>(uvs_.size())) continue;
      const eng::Rect& uv = uvs_[value - 1];
      // Uses the unwrapped index so that repeated copies lie side by side: with 4 columns of width
      // 32, i = 5 is drawn at x = 160.
      double x0 = i * cw, y0 = j * ch, x1 = x0 + cw, y1 = y0 + ch;
      eng::Vertex a{x0, y0, uv.xMin, uv.yMin, color}, b{x1, y0, uv.xMax, uv.yMin, color},
          c{x1, y1, uv.xMax, uv.yMax, color}, d{x0, y1, uv.xMin, uv.yMax, color};
      // Two triangles share the diagonal from a to c, six vertices for each cell.
      vertices.insert(vertices.end(), {a, b, c, a, c, d});
    }
  }
  if (!vertices.empty()) sink.triangles(texture_, vertices);
}

}  // namespace fl
