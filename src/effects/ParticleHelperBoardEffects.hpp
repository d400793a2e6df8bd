#pragma once
// The board's effects drawn by the effect catalogue: what the game puts in the puzzle context in
// place of the recording effects.
#include <memory>

#include "effects/ParticleHelper.hpp"
#include "puzzle/feedback/BoardEffects.hpp"
#include "puzzle/rules/BoardGeometry.hpp"

namespace vantor {

class ParticleHelperBoardEffects : public BoardEffects {
 public:
  // Gives the catalogue the board's clip rectangle for the board-rotate blast.
  ParticleHelperBoardEffects(std::shared_ptr<ParticleHelper> helper, const BoardGeometry& geometry);

  void createPieceDestroyEffect(const std::shared_ptr<eng::Layer>& layer, double x, double y,
                                int val, int specialVal) override;
  void createSparkingEffect(const std::shared_ptr<eng::Layer>& layer, double x, double y,
                            double width, double height, double playTime) override;
  void createSpecialAttentionEffect(const std::shared_ptr<eng::Prop>& pieceSprite,
                                    const std::shared_ptr<eng::Layer>& layer, double x, double y,
                                    double width, double height, double playTime) override;
  void createLargerBombEffect(const std::shared_ptr<eng::Layer>& layer, double x, double y,
                              bool useScissor) override;
  void createAtomicBombEffect(const std::shared_ptr<eng::Layer>& layer, double x,
                              double y) override;

  ParticleHelper& particleHelper() { return *helper_; }

 private:
  std::shared_ptr<ParticleHelper> helper_;
};

}  // namespace vantor
