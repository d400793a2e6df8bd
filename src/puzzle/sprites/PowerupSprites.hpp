#pragma once
// The effect sprites the power-ups have on the board. Each goes when its animation ends or its
// power-up takes it off; a board reset takes off whatever is left, so nothing of a stopped
// power-up stays on screen. Every animation, move and end runs in the board's scope.
#include <functional>
#include <memory>
#include <vector>

#include "eng/core/Ease.hpp"
#include "puzzle/core/BoardEnv.hpp"
#include "puzzle/sprites/EffectSprite.hpp"

namespace vantor {

class PowerupSprites : public std::enable_shared_from_this<PowerupSprites> {
 public:
  explicit PowerupSprites(std::weak_ptr<BoardEnv> env) : env_(std::move(env)) {}

  // A sprite at `at`, turned by `rotation` degrees, its frame animation started.
  std::shared_ptr<eng::Prop> place(EffectSpriteKind kind, Point at, double rotation = 0);
  // A play-once sprite: it goes when its animation ends, then `onEnd` runs.
  std::shared_ptr<eng::Prop> playOnce(EffectSpriteKind kind, Point at, double rotation,
                                      std::function<void()> onEnd = {});
  // Moves the sprite to `to` in `seconds`; `onArrive` runs on arrival (not after a reset).
  void moveTo(const std::shared_ptr<eng::Prop>& prop, Point to, double seconds, eng::Ease ease,
              std::function<void()> onArrive);
  // Stops its animation and takes it off its layer.
  void remove(const std::shared_ptr<eng::Prop>& prop);
  void clear();
  size_t size() const { return live_.size(); }

 private:
  struct Live {
    std::shared_ptr<eng::Prop> prop;
    std::shared_ptr<eng::Action> anim;
  };
  std::weak_ptr<BoardEnv> env_;
  std::vector<Live> live_;
};

}  // namespace vantor
