/*
 * Fits a one-cell map to its texture.
 */
#include "flx/display/BackgroundSprite.hpp"

namespace fl {

void BackgroundSprite::init(const Params& params) {
  // The empty init creates the deck first; params come last so they can override the repetition.
  MapSprite::init({});
  setRepeat(true);
  copyParams(params);
}

void BackgroundSprite::applyTexture(const std::shared_ptr<eng::Texture>& texture) {
  MapSprite::applyTexture(texture);
  double w = texture->width(), h = texture->height();
  setMapSize(1, 1, w, h);
  setSheets({{0, 0, w, h}});
  setTile(1, 1, 1);
}

}  // namespace fl
