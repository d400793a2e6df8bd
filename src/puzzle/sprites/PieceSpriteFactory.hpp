#pragma once
// Makes and re-skins the sprites of board pieces. The atlas-backed factory of the shell
// implements it for the game; PropPieceSpriteFactory makes bare props that carry their frame name
// (headless runs and tests).
#include <memory>
#include <string>

#include "eng/gfx/Prop.hpp"
#include "puzzle/rules/BoardGeometry.hpp"
#include "puzzle/sprites/EffectSprite.hpp"

namespace eng {
class Layer;
}

namespace vantor {

// A lock badge draws over its piece and below the board effects.
constexpr int PIECE_LOCK_BADGE_LEVEL = PIECE_LAYER_LEVEL + 1;
inline constexpr const char* PIECE_LOCK_BADGE_FRAME = "BLOCK.png";

class PieceSpriteFactory {
 public:
  virtual ~PieceSpriteFactory() = default;
  // A sprite on the layer showing the piece's frame at the piece scale, priority and clip.
  virtual std::shared_ptr<eng::Prop> createSprite(const std::shared_ptr<eng::Layer>& layer,
                                                  int value, int pieceGroup, int colorValue) = 0;
  virtual void replaceGfx(const std::shared_ptr<eng::Prop>& sprite, int value, int pieceGroup,
                          int colorValue) = 0;
  // Starts or ends the selection bounce (the piece puts the base scale back after an end).
  virtual void bounce(const std::shared_ptr<eng::Prop>& /*sprite*/, bool /*on*/) {}
  // A power-up's effect sprite on the layer at its scale, draw priority, blending and clip. The
  // base makes a bare prop that names its animation or frame (a factory with art overrides it).
  virtual EffectSprite createEffectSprite(const std::shared_ptr<eng::Layer>& layer,
                                          EffectSpriteKind kind);
  // The badge over a locked piece, clipped to the board, drawn just above the pieces.
  virtual std::shared_ptr<eng::Prop> createPieceLockBadge(const std::shared_ptr<eng::Layer>& layer);
  // A hint-arrow part: a frame of the tutorial atlas on the layer, over the pieces.
  virtual std::shared_ptr<eng::Prop> createHintSprite(const std::shared_ptr<eng::Layer>& layer,
                                                      const std::string& frame);
  // The tutorial atlas, held while the first-game tutorial shows (loading twice does nothing).
  virtual void loadTutorialAssets() { tutorialAssetsLoaded_ = true; }
  virtual void unloadTutorialAssets() { tutorialAssetsLoaded_ = false; }
  bool tutorialAssetsLoaded() const { return tutorialAssetsLoaded_; }

 private:
  bool tutorialAssetsLoaded_ = false;
};

// A prop that remembers the frame it shows.
class PieceProp : public eng::Prop {
 public:
  std::string frame;
};

class PropPieceSpriteFactory : public PieceSpriteFactory {
 public:
  PropPieceSpriteFactory(double globalScaleX = 1, double globalScaleY = 1)
      : scaleX_(globalScaleX), scaleY_(globalScaleY) {}
  std::shared_ptr<eng::Prop> createSprite(const std::shared_ptr<eng::Layer>& layer, int value,
                                          int pieceGroup, int colorValue) override;
  void replaceGfx(const std::shared_ptr<eng::Prop>& sprite, int value, int pieceGroup,
                  int colorValue) override;

 private:
  double scaleX_, scaleY_;
};

}  // namespace vantor
