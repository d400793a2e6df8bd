/*
 * Flies sprites across a layer in a repeating cycle of wait, flight and restart. animateComet sets
 * a comet at its origin and starts a timer; the timer plays the flight, and the flight's
 * completion calls animateComet again. stopFlight breaks the cycle at either stage, and pause,
 * resume and destroy rely on it. The callbacks hold weak references, so a pending one does nothing
 * once the list or the comet has gone.
 */
#include "screens/menu/MenuComets.hpp"

#include "base/Scalers.hpp"
#include "eng/core/Random.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"
#include "shell/display/DisplayUtils.hpp"

namespace screens {

std::shared_ptr<MenuComets> MenuComets::create(const std::shared_ptr<fl::Layer>& layer,
                                               bool animate) {
  // Must be owned by a shared_ptr before animateComet runs, or weak_from_this would be empty and
  // the callbacks would give up.
  auto comets = std::make_shared<MenuComets>();
  for (const CometScript& row : kCometScripts) {
    auto comet = std::make_shared<Comet>();
    comet->sprite = shell::newSpriteFromSheet(row.spriteName, shell::getMenuAssetId(), layer);
    comet->sprite->setMayOverflow(true);  // flies in from past the view
    comet->sprite->setPriority(0);
    comet->originPos = {base::layoutIPhoneAdjust(row.oriX), base::layoutIPhoneAdjust(row.oriY)};
    // The path is scaled but the flight time is not: on a phone comet-2 starts at 100, -350
    // instead of 200, -700 and still flies for 2 seconds.
    comet->destinyPos = {base::layoutIPhoneAdjust(row.desX), base::layoutIPhoneAdjust(row.desY)};
    comet->speed = row.speed;
    comet->sprite->setLoc(comet->originPos.x, comet->originPos.y);
    comets->comets_.add(comet);
    if (animate) comets->animateComet(comet);
  }
  return comets;
}

void MenuComets::stopFlight(Comet& comet) {
  base::WLPTimer::cancelTimer(comet.timer);
  comet.timer = nullptr;
  if (auto flight = std::move(comet.animation)) {
    flight->stop();
    flight->release();
  }
}

void MenuComets::animateComet(const std::shared_ptr<Comet>& comet) {
  // Ends an earlier wait or flight, so resuming a moving comet leaves one cycle, not two.
  stopFlight(*comet);
  const base::Point from = comet->originPos, to = comet->destinyPos;
  comet->sprite->setRot(0, 0, base::calcAngleRotation(from.x, from.y, to.x, to.y) + 90);
  comet->sprite->setLoc(from.x, from.y);
  auto flight = fl::Animation::make(comet->sprite, comet->speed, eng::Ease::Linear);
  flight->seekLoc(to.x, to.y);
  flight->autoRelease();
  comet->animation = flight;

  std::weak_ptr<MenuComets> weakSelf = weak_from_this();
  std::weak_ptr<Comet> weakComet = comet;
  const int wait = eng::random(eng::Stream::Cosmetic).range(kCometShortestWait, kCometLongestWait);
  comet->timer = base::WLPTimer::startTimer(wait, [weakSelf, weakComet] {
    auto self = weakSelf.lock();
    auto c = weakComet.lock();
    if (!self || !c || !c->animation) return;
    auto context = std::make_shared<fl::AnimationContext>();
    context->onComplete = [weakSelf, weakComet](fl::Animation&, fl::AnimationContext&) {
      auto s = weakSelf.lock();
      auto again = weakComet.lock();
      if (!s || !again) return;
      // Has to precede the restart, whose stopFlight would otherwise stop and release this flight
      // again.
      again->animation = nullptr;  // it releases itself
      s->animateComet(again);
    };
    c->animation->play(context);
  });
}

void MenuComets::pause() {
  for (const auto& [i, comet] : comets_.iterate())
    stopFlight(*comet);
}

void MenuComets::resume() {
  for (const auto& [i, comet] : comets_.iterate())
    animateComet(comet);
}

void MenuComets::destroy() {
  // Each flight is stopped before the sprite it moves is destroyed.
  while (auto comet = comets_.pop()) {
    stopFlight(**comet);
    shell::safeDestroy((*comet)->sprite);
  }
}

}  // namespace screens
