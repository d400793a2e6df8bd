#pragma once
// A tile-grid display object: a texture cut into tile rectangles (an indexed quad deck) and a grid
// whose cell n ≥ 1 shows rectangle n stretched over the cell (0 shows nothing). With repetition
// on, the grid repeats beyond its edges along that axis, over whatever the layer shows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/gfx/IndexedQuadDeck.hpp"
#include "fl/display/DisplayObject.hpp"
#include "fl/display/SpriteSheet.hpp"
#include "fl/display/TextureDrawable.hpp"
#include "flx/display/TileGrid.hpp"

namespace fl {

class MapSprite : public DisplayObject, public TextureDrawable {
 public:
  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }
  // A map sprite of the image at that path.
  static std::shared_ptr<MapSprite> fromPath(const std::string& texturePath);

  void init(const Params& params) override;

  const std::shared_ptr<eng::IndexedQuadDeck>& mapDeck() const { return deck_; }
  const TileGrid& grid() const { return grid_; }

  // The grid's size in cells and the size of one cell.
  void setMapSize(int mapWidth, int mapHeight, double tileWidth, double tileHeight);
  // tileX × tileY rectangles row by row: rectangle n = (y − 1) × tileX + x starts at texture pixel
  // ((x − 1) × (tileWidth + spacing) + margin, (y − 1) × (tileHeight + spacing) + margin).
  void setMapSheets(double tileWidth, double tileHeight, int tileX, int tileY, double spacing = 0,
                    double margin = 0);
  // One deck entry per texture rectangle; raises without a texture.
  void setSheets(const std::vector<SheetFrame>& sheets);
  int sheetCount() const { return static_cast<int>(uvs_.size()); }

  void setRow(int y, const std::vector<int>& values);
  void setRows(const std::vector<std::vector<int>>& rows);
  void setTile(int x, int y, int value) { grid_.setTile(x, y, value); }
  int getTile(int x, int y) const { return grid_.getTile(x, y); }
  // A missing repeatY takes repeatX.
  void setRepeat(bool repeatX, std::optional<bool> repeatY = std::nullopt);

  // The grid's rectangle from the origin.
  std::optional<eng::Rect> getBounds() const override;
  void drawContent(const eng::Color& color, eng::DrawSink& sink) const override;

 protected:
  void applyTexture(const std::shared_ptr<eng::Texture>& texture) override;

 private:
  // The part of the sprite's own plane that its layer shows, when it is in one.
  std::optional<eng::Rect> visibleArea() const;

  std::shared_ptr<eng::IndexedQuadDeck> deck_;
  std::vector<eng::Rect> uvs_;  // texture coordinates of each deck entry
  TileGrid grid_;
};

}  // namespace fl
