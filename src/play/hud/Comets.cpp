// The head-up display's three comets: they wait at their starts beside or above the view, then
// cross behind the board to a random destination, and again, while the comets option is on.
#include "base/Geometry.hpp"
#include "base/Scalers.hpp"
#include "eng/core/Engine.hpp"
#include "play/hud/GameBoard.hpp"
#include "shell/save/SavedState.hpp"

namespace play {
namespace {

struct CometSpec {
  const char* frame;
  base::Point start;
  double seconds;
};

constexpr CometSpec kComets[] = {
    {"comet-1.png", {-470, -100}, 1.4},
    {"comet-2.png", {200, -700}, 2},
    {"comet-3.png", {-470, -20}, 2.4},
};

bool cometsOn() {
  return shell::savedState().get("animatedComets").boolean(true);
}

int draw(int lo, int hi) {
  return eng::Engine::get().cosmeticRandom().range(lo, hi);
}

// A destination of the comet's own region, adjusted for the device.
base::Point destinationFor(int id) {
  base::Point p;
  if (id == 1)
    p = {450.0, static_cast<double>(draw(-800, -100))};
  else if (id == 2)
    p = {static_cast<double>(draw(-200, 400)), 1000.0};
  else
    p = {static_cast<double>(draw(300, 800)), static_cast<double>(draw(-200, 550))};
  return {base::layoutIPhoneAdjust(p.x), base::layoutIPhoneAdjust(p.y)};
}

}  // namespace

void GameBoard::createComets() {
  if (!boardlayer) return;
  const bool animate = cometsOn();
  for (int i = 0; i < 3; ++i) {
    auto c = std::make_shared<Comet>();
    c->id = i + 1;
    c->sprite = frame(kComets[i].frame, boardlayer);
    c->sprite->setPriority(COMET_LAYER);
    c->sprite->setMayOverflow(true);  // flies in from past the view
    c->originPos = {base::layoutIPhoneAdjust(kComets[i].start.x),
                    base::layoutIPhoneAdjust(kComets[i].start.y)};
    c->speed = kComets[i].seconds;
    c->sprite->setLoc(c->originPos.x, c->originPos.y);
    comets.add(c);
    if (animate) animateComet(c);
  }
}

void GameBoard::animateComet(const std::shared_ptr<Comet>& comet) {
  if (!comet || !comet->sprite) return;
  fl::ActionScope::cancel(comet->timer);
  if (comet->animation) {
    comet->animation->stop();
    comet->animation->release();
    comet->animation = nullptr;
  }
  if (!cometsOn()) return;
  comet->destinyPos = destinationFor(comet->id);
  const base::Point& o = comet->originPos;
  const base::Point& d = comet->destinyPos;
  comet->rotation = base::calcAngleRotation(o.x, o.y, d.x, d.y) + 90;
  comet->sprite->setRot(comet->rotation);
  comet->sprite->setLoc(o.x, o.y);
  comet->animation = fl::Animation::make(comet->sprite, comet->speed, eng::Ease::Linear);
  comet->animation->seekLoc(d.x, d.y);
  std::weak_ptr<Comet> weak = comet;
  comet->timer = scope_.after(draw(7, 15), [this, weak] {
    auto c = weak.lock();
    if (!c || !c->animation) return;
    c->timer = nullptr;
    scope_.play(c->animation, [this, weak] {
      auto again = weak.lock();
      if (!again) return;
      again->animation = nullptr;  // it has ended; the next cycle prepares its own
      animateComet(again);
    });
  });
}

void GameBoard::destroyComets() {
  for (auto [i, c] : comets.iterate()) {
    fl::ActionScope::cancel(c->timer);
    if (c->animation) {
      c->animation->stop();
      c->animation->release();
      c->animation = nullptr;
    }
    if (c->sprite) c->sprite->dispose();
    c->sprite = nullptr;
  }
  comets.clear();
}

}  // namespace play
