/*
 * Shows a texture on a rectangle centred on the sprite's origin and can run two endless effects, a
 * random scale wobble and a random change of tint. Each effect repeats by having its completion
 * callback call the same method again, with only a weak reference to the sprite. The stop methods
 * halt the running step, the end methods also clear the effect's flag, and dispose uses the
 * latter.
 */
#include "fl/display/Sprite.hpp"

#include "base/WLP.hpp"
#include "base/WLPTimer.hpp"
#include "eng/core/Random.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/manager/TextureManager.hpp"
#include "fl/util/ParamValues.hpp"
#include "fl/util/ValueCast.hpp"

namespace fl {

const PropertyRegistry& Sprite::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&DisplayObject::registry());
    reg.addSetterFunction<Sprite>(
        "setTexture", [](Sprite& s, const std::any& v) { s.setTexture(textureFromParam(v)); });
    addResizableSetters<Sprite>(reg);
    return reg;
  }();
  return r;
}

void Sprite::init(const Params& params) {
  setTouchEnabled(true);
  // The quad must exist before the params are copied, because setSize and applyTexture do nothing
  // without it.
  quad_ = eng::QuadDeck::make();
  setScl(scl().x * base::GLOBAL_SCALE_X(), scl().y * base::GLOBAL_SCALE_Y());
  setSpriteDeck(quad_);
  copyParams(params);
}

void Sprite::setSpriteDeck(std::shared_ptr<eng::Deck> deck) {
  deck_ = deck;
  // Another deck drops the quad, after which applyTexture and setSize have no effect. init passes
  // the quad itself and so keeps it.
  if (deck_ != quad_) quad_.reset();
  setDeck(std::move(deck));
}

void Sprite::applyTexture(const std::shared_ptr<eng::Texture>& texture) {
  if (quad_) quad_->setTexture(texture);
}

void Sprite::sizeToTexture(const eng::Texture& texture) {
  setSize(texture.width(), texture.height());
}

void Sprite::setSize(std::optional<double> w, std::optional<double> h) {
  auto& texture = getTexture();
  // A missing side comes from the texture, or from the present size if there is none. A width of
  // 100 alone on a 64 by 32 texture gives a rectangle from (-50, -16) to (50, 16).
  double width = w ? *w : texture ? texture->width() : getWidth();
  double height = h ? *h : texture ? texture->height() : getHeight();
  if (quad_) quad_->setRect({-width / 2, -height / 2, width / 2, height / 2});
}

void Sprite::release() {
  if (!texturePath_) return;
  // The texture is held either as a path or as an object. An object is removed by its own path,
  // and one without a path is left alone.
  if (const auto* path = std::get_if<std::string>(&*texturePath_)) {
    textureManager().remove(*path);
  } else if (auto& t = std::get<std::shared_ptr<eng::Texture>>(*texturePath_); !t->path().empty()) {
    textureManager().remove(t->path());
  }
}

void Sprite::bounce(int force) {
  bouncing_ = true;
  // The base scale is taken once and each step aims around it, not around the last scale reached,
  // so the wobble does not drift.
  if (!bounceAnim_ && !baseScale_) baseScale_ = eng::Vec2{scl().x, scl().y};
  auto& random = eng::random(eng::Stream::Cosmetic);
  // A draw of 50 at a global scale of 2 puts the target 50 / 1000 * 2 = 0.1 above the base.
  double x = baseScale_->x + random.range(-force, force) / 1000.0 * base::GLOBAL_SCALE_X();
  double y = baseScale_->y + random.range(-force, force) / 1000.0 * base::GLOBAL_SCALE_Y();
  bounceAnim_ = seekScl(x, y, 0.5, eng::Ease::Linear);
  std::weak_ptr<Sprite> weak = std::static_pointer_cast<Sprite>(self());
  bounceAnim_->setOnComplete([weak, force] {
    if (auto s = weak.lock()) {
      s->bounceAnim_.reset();
      s->bounce(force);
    }
  });
}

void Sprite::stopBounce() {
  if (!bounceAnim_) return;
  // The member is emptied before stop runs, so code reached from stop finds no bounce animation.
  auto anim = std::move(bounceAnim_);
  anim->stop();
}

void Sprite::endBounce() {
  bouncing_ = false;
  stopBounce();
  // A halted step leaves the scale partway, so the base is put back.
  if (baseScale_) setScl(baseScale_->x, baseScale_->y);
}

void Sprite::autoTransformColor() {
  base::WLPTimer::cancelTimer(waitTimer_);
  waitTimer_.reset();
  transformColor_ = true;
  if (!tint_) tint_ = eng::Color{1, 1, 1, 1};
  auto& random = eng::random(eng::Stream::Cosmetic);
  std::weak_ptr<Sprite> weak = std::static_pointer_cast<Sprite>(self());
  auto again = [weak] {
    if (auto s = weak.lock()) s->autoTransformColor();
  };
  eng::Color next{1, 1, 1, 1};
  // Green at 1 means white, since the tints drawn below keep green under 1. From white the sprite
  // waits or takes a tint; from a tint it returns to white.
  if (tint_->g == 1) {
    if (random.range(1, 100) > 30) {
      ++waitsInARow_;
      // About 70 draws in 100 choose a wait of 5 seconds, but only three can follow each other:
      // the fourth raises the count to 4 and falls through to a tint.
      if (waitsInARow_ < 4) {
        waitTimer_ = base::WLPTimer::startTimer(5, again);
        return;
      }
    }
    next = {random.range(6, 10) / 10.0, random.range(2, 8) / 10.0, random.range(2, 8) / 10.0, 1};
  }
  waitsInARow_ = 0;
  tint_ = next;
  tintAnim_ = seekColor(next, 0.5, eng::Ease::Linear);
  tintAnim_->setOnComplete(again);
}

void Sprite::stopAutoTransformColor() {
  // The wait timer is cancelled even before the first tint animation, or it would restart the
  // cycle 5 s later.
  if (tintAnim_) tintAnim_->stop();
  base::WLPTimer::cancelTimer(waitTimer_);
  waitTimer_.reset();
}

void Sprite::endAutoTransformColor() {
  transformColor_ = false;
  stopAutoTransformColor();
  tintAnim_.reset();
}

void Sprite::dispose() {
  DisplayObject::dispose();
  // After stopBounce there is no animation, but the flag is still set and the scale still has to
  // be restored, so both are tested.
  if (bouncing_ || bounceAnim_) endBounce();
  endAutoTransformColor();
}

}  // namespace fl
