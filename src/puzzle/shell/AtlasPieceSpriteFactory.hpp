#pragma once
// The game's piece sprites: frames of the play-screen atlas, flipped like every atlas sprite,
// scaled a little over the sprite default, drawn at the piece level and clipped to the board.
#include <memory>

#include "eng/gfx/ScissorRect.hpp"
#include "puzzle/rules/BoardGeometry.hpp"
#include "puzzle/sprites/PieceSpriteFactory.hpp"

namespace vantor {

class AtlasPieceSpriteFactory : public PieceSpriteFactory {
 public:
  // Every piece shares one clip of the geometry's BOARD_SCISSOR.
  explicit AtlasPieceSpriteFactory(const BoardGeometry& geometry);

  // On a framework layer the sprite joins it as a display object; on a bare engine layer it is
  // inserted as a prop. A value without a frame gives a sprite that draws nothing.
  std::shared_ptr<eng::Prop> createSprite(const std::shared_ptr<eng::Layer>& layer, int value,
                                          int pieceGroup, int colorValue) override;
  void replaceGfx(const std::shared_ptr<eng::Prop>& sprite, int value, int pieceGroup,
                  int colorValue) override;
  void bounce(const std::shared_ptr<eng::Prop>& sprite, bool on) override;
  // Marks, lasers and the wave are effect sheets (the catalogue must hold their textures); the
  // seekers, blasters and bombers are play-screen atlas frames. The animation is returned
  // unstarted.
  EffectSprite createEffectSprite(const std::shared_ptr<eng::Layer>& layer,
                                  EffectSpriteKind kind) override;
  std::shared_ptr<eng::Prop> createPieceLockBadge(
      const std::shared_ptr<eng::Layer>& layer) override;
  // Loads the tutorial atlas first (nothing when it is loaded).
  std::shared_ptr<eng::Prop> createHintSprite(const std::shared_ptr<eng::Layer>& layer,
                                              const std::string& frame) override;
  void loadTutorialAssets() override;
  void unloadTutorialAssets() override;

  const std::shared_ptr<eng::ScissorRect>& boardScissor() const { return scissor_; }

 private:
  std::shared_ptr<eng::ScissorRect> scissor_;
};

}  // namespace vantor
