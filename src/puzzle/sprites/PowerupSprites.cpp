/*
 * Tracks the effect sprites on the board in one list: place adds to it, and remove and clear take
 * from it. The board is held weakly and locked on each call, so once it is gone nothing new is
 * placed or moved. Ends and arrivals are callbacks run by the board's scope.
 */
#include "puzzle/sprites/PowerupSprites.hpp"

#include <algorithm>

#include "eng/core/Timer.hpp"
#include "eng/gfx/AttrTween.hpp"
#include "eng/gfx/Layer.hpp"

namespace vantor {

std::shared_ptr<eng::Prop> PowerupSprites::place(EffectSpriteKind kind, Point at, double rotation) {
  auto env = env_.lock();
  if (!env || !env->sprites) return nullptr;
  EffectSprite sprite = env->sprites->createEffectSprite(env->layer, kind);
  if (!sprite.prop) return nullptr;
  sprite.prop->setLoc(at.x, at.y);
  sprite.prop->setRot(rotation);
  if (sprite.anim) env->scope->run(sprite.anim);
  live_.push_back({sprite.prop, sprite.anim});
  return sprite.prop;
}

std::shared_ptr<eng::Prop> PowerupSprites::playOnce(EffectSpriteKind kind, Point at,
                                                    double rotation, std::function<void()> onEnd) {
  auto env = env_.lock();
  if (!env) return nullptr;
  // This may be null, for instance without a sprite factory; the end is still timed and onEnd
  // still runs, so a power-up does not stall for lack of art.
  auto prop = place(kind, at, rotation);
  // The end is timed here, so it comes at the same moment whatever the sprite maker draws.
  env->scope->after(
      effectSpriteSeconds(kind),
      [self = weak_from_this(), weak = std::weak_ptr<eng::Prop>(prop), onEnd = std::move(onEnd)] {
        // The sprite goes before onEnd runs. Weak pointers let it be removed earlier, as remove
        // ignores null and unlisted props.
        if (auto s = self.lock()) s->remove(weak.lock());
        if (onEnd) onEnd();
      });
  return prop;
}

void PowerupSprites::moveTo(const std::shared_ptr<eng::Prop>& prop, Point to, double seconds,
                            eng::Ease ease, std::function<void()> onArrive) {
  auto env = env_.lock();
  if (!env) return;
  // Without a prop a plain timer of the same length stands in for the move, so onArrive keeps its
  // moment.
  std::shared_ptr<eng::Action> move;
  if (prop)
    move = std::make_shared<eng::AttrTween>(
        prop,
        std::vector<eng::AttrTween::Channel>{{eng::Attr::LOC_X, to.x}, {eng::Attr::LOC_Y, to.y}},
        true, seconds, ease);
  else
    move = eng::Timer::make(seconds);
  move->setOnComplete(std::move(onArrive));
  env->scope->run(move);
}

void PowerupSprites::remove(const std::shared_ptr<eng::Prop>& prop) {
  if (!prop) return;
  auto it = std::find_if(live_.begin(), live_.end(), [&](const Live& l) { return l.prop == prop; });
  if (it == live_.end()) return;
  // Moved out before the erase because clear passes a reference into this very list; from here on
  // only `gone` may be used, not `prop`.
  Live gone = std::move(*it);
  live_.erase(it);
  if (gone.anim) gone.anim->stop();
  if (auto layer = gone.prop->layer()) layer->removeProp(gone.prop);
}

void PowerupSprites::clear() {
  // Each pass erases the last entry, so the loop ends.
  while (!live_.empty())
    remove(live_.back().prop);
}

}  // namespace vantor
