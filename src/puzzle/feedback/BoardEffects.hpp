/*
 * Declares the visual effects the board can ask for, without tying the core to a renderer. Nothing
 * is returned, so the core cannot wait for an effect or stop it. The core tests its effects
 * pointer before calling, which lets a board run without any.
 */
#pragma once
// The particle effects the board starts, fire-and-forget; the effect catalogue implements it.
#include <memory>

namespace eng {
class Layer;
class Prop;
}  // namespace eng

namespace vantor {

class BoardEffects {
 public:
  virtual ~BoardEffects() = default;
  virtual void createPieceDestroyEffect(const std::shared_ptr<eng::Layer>& layer, double x,
                                        double y, int val, int specialVal) = 0;
  virtual void createSparkingEffect(const std::shared_ptr<eng::Layer>& layer, double x, double y,
                                    double width, double height, double playTime) = 0;
  virtual void createSpecialAttentionEffect(const std::shared_ptr<eng::Prop>& pieceSprite,
                                            const std::shared_ptr<eng::Layer>& layer, double x,
                                            double y, double width, double height,
                                            double playTime) = 0;
  // The rotation passes the middle of its block: for length 3, 1.5 cells less half a cell, so one
  // cell on from the top-left position.
  virtual void createLargerBombEffect(const std::shared_ptr<eng::Layer>& layer, double x, double y,
                                      bool useScissor) = 0;
  virtual void createAtomicBombEffect(const std::shared_ptr<eng::Layer>& layer, double x,
                                      double y) = 0;
};

}  // namespace vantor
