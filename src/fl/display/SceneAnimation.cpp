/*
 * Builds scene transitions as command chains and finds them by name. Each chain acts on one scene;
 * where a transition needs several, together runs them side by side and inTurn one after another.
 * The duration is read from the params or the shared default when the transition is built, so
 * changing the default later does not affect animations already made.
 */
#include "fl/display/SceneAnimation.hpp"

#include <map>
#include <string>
#include <vector>

#include "eng/gfx/AttrTween.hpp"

namespace fl::SceneAnimation {
namespace {

double& defaultSec() {
  // One static value handed out by reference, so setDefaultSecond writes what secOf reads.
  static double sec = DEFAULT_SECOND;
  return sec;
}

double secOf(const SceneCloseParams& p) {
  return p.sec.value_or(defaultSec());
}

using SceneRef = std::shared_ptr<Scene>;
using Anim = Animation::Ptr;

// Colour (1, 1, 1, 1), visible, edges at 0, scale (1, 1, 1), rotation (0, 0, 0).
Animation& show(Animation& a) {
  return a.setColor(1, 1, 1, 1)
      .setVisible(true)
      .setLeft(0)
      .setTop(0)
      .setScl(1, 1, 1)
      .setRot(0, 0, 0);
}

// One scene's part of a transition (no commands act on a missing scene).
Anim on(const SceneRef& scene, double sec) {
  return Animation::make(scene, sec);
}

Anim together(std::vector<Anim> parts) {
  auto a = Animation::make();
  a->parallel(std::move(parts));
  return a;
}

Anim inTurn(std::vector<Anim> parts) {
  auto a = Animation::make();
  a->sequence(std::move(parts));
  return a;
}

// Both scenes move by (dirX x width, dirY x height) together: the current one from where it is
// (then hidden), the next one from that far away back to the origin.
Anim slide(const SceneRef& current, const SceneRef& next, double sec, double dirX, double dirY) {
  // Sliding left with a current scene 640 wide, dirX -1 gives dx -640: the current scene moves 640
  // to the left while the next one starts at left 640 and ends at 0. With no current scene both
  // distances are 0, so the next scene appears in place.
  double dx = current ? dirX * current->getWidth() : 0;
  double dy = current ? dirY * current->getHeight() : 0;
  auto out = on(current, sec);
  // Only a horizontal slide first puts the current scene's edges at 0; a vertical one starts from
  // where the scene stands.
  if (dirX != 0) out->setLeft(0).setTop(0);
  out->moveLoc(dx, dy).setVisible(false);
  auto in = on(next, sec);
  // The closing setLeft and setTop pin the edges to exactly 0 after the move.
  show(*in).setLeft(-dx).setTop(-dy).moveLoc(dx, dy).setLeft(0).setTop(0);
  return together({out, in});
}

}  // namespace

void setDefaultSecond(double sec) {
  defaultSec() = sec;
}

double defaultSecond() {
  return defaultSec();
}

Anim changeNow(Scenes current, Scenes next, const SceneCloseParams& p) {
  auto out = on(current, secOf(p));
  out->setVisible(false);
  auto in = on(next, secOf(p));
  show(*in);
  // The current scene is hidden before the next one is reset and shown.
  return inTurn({out, in});
}

Anim popIn(Scenes, Scenes next, const SceneCloseParams& p) {
  auto in = on(next, secOf(p));
  // The start values are set in a step of their own, so the two parallel tweens begin from them:
  // colour from 0 to 1, x and y scale from 0.5 to 1. The current scene takes no part.
  show(*in).setColor(0, 0, 0, 0).setScl(0.5, 0.5, 1);
  auto colour = on(next, secOf(p));
  colour->seekColor(1, 1, 1, 1);
  auto scale = on(next, secOf(p));
  scale->seekScl(1, 1, 1);
  return inTurn({in, together({colour, scale})});
}

Anim popOut(Scenes current, Scenes, const SceneCloseParams& p) {
  // Colour and scale in one command: the pair lasts exactly sec, with no child run to wait for.
  auto out = on(current, secOf(p));
  out->newActionCommand([](const std::shared_ptr<eng::Prop>& prop, double sec, eng::Ease ease) {
    using eng::Attr;
    std::vector<eng::AttrTween::Channel> fadeAndShrink = {
        {Attr::COL_R, 0},   {Attr::COL_G, 0},   {Attr::COL_B, 0}, {Attr::COL_A, 0},
        {Attr::SCL_X, 0.5}, {Attr::SCL_Y, 0.5}, {Attr::SCL_Z, 1}};
    return std::make_shared<eng::AttrTween>(prop, std::move(fadeAndShrink), true, sec, ease);
  });
  // The scene ends hidden, transparent and at half scale. It needs a reset, such as show or
  // Scene::resetLook, before it can be seen again.
  out->setVisible(false);
  return out;
}

Anim fade(Scenes current, Scenes next, const SceneCloseParams& p) {
  auto waiting = on(next, secOf(p));
  // The next scene turns transparent before the current one starts to fade, because its own chain,
  // with the full reset, runs only after that fade.
  waiting->setColor(0, 0, 0, 0);
  auto out = on(current, secOf(p));
  out->setVisible(true).setColor(1, 1, 1, 1).seekColor(0, 0, 0, 0).setVisible(false);
  auto in = on(next, secOf(p));
  show(*in).setColor(0, 0, 0, 0).seekColor(1, 1, 1, 1);
  // The two fades follow each other, so the whole takes about twice sec: 0.8 seconds at 0.4.
  return inTurn({waiting, out, in});
}

Anim crossFade(Scenes current, Scenes next, const SceneCloseParams& p) {
  auto out = on(current, secOf(p));
  // The fade starts from the colour the scene has now, without the reset to white that fade makes.
  // Both chains run at once, so the whole takes sec, not twice that.
  out->seekColor(0, 0, 0, 0).setVisible(false);
  auto in = on(next, secOf(p));
  show(*in).setColor(0, 0, 0, 0).seekColor(1, 1, 1, 1);
  return together({out, in});
}

Anim slideToTop(Scenes current, Scenes next, const SceneCloseParams& p) {
  // The y axis points down, so -1 moves both scenes up and the next one enters from below.
  return slide(current, next, secOf(p), 0, -1);
}
Anim slideToBottom(Scenes current, Scenes next, const SceneCloseParams& p) {
  return slide(current, next, secOf(p), 0, 1);
}
Anim slideToLeft(Scenes current, Scenes next, const SceneCloseParams& p) {
  return slide(current, next, secOf(p), -1, 0);
}
Anim slideToRight(Scenes current, Scenes next, const SceneCloseParams& p) {
  return slide(current, next, secOf(p), 1, 0);
}

SceneTransition find(std::string_view name) {
  // The transparent comparator std::less<> lets find take the string_view without building a
  // string.
  static const std::map<std::string, SceneTransition, std::less<>> table = {
      {"changeNow", changeNow},
      {"popIn", popIn},
      {"popOut", popOut},
      {"fade", fade},
      {"crossFade", crossFade},
      {"slideToTop", slideToTop},
      {"slideToBottom", slideToBottom},
      {"slideToLeft", slideToLeft},
      {"slideToRight", slideToRight}};
  auto it = table.find(name);
  // Callers must test the result, as calling an empty std::function throws.
  return it == table.end() ? SceneTransition() : it->second;
}

void removeDimmedLayer(const std::shared_ptr<Scene>& scene) {
  if (!scene) return;
  if (auto layer = scene->getChildByName("SceneAnimationPopUpLayer")) layer->setColor(0, 0, 0, 0);
}

}  // namespace fl::SceneAnimation
