#include "fl/display/SceneAnimation.hpp"

#include <map>
#include <string>

#include "eng/core/Coroutine.hpp"

namespace fl::SceneAnimation {
namespace {

double& defaultSec() {
  static double sec = DEFAULT_SECOND;
  return sec;
}

double secOf(const SceneCloseParams& p) {
  return p.sec.value_or(defaultSec());
}

using SceneRef = std::shared_ptr<Scene>;

void show(const SceneRef& scene) {
  if (!scene) return;
  scene->resetLook();
  scene->setVisible(true);
}

void hide(const SceneRef& scene) {
  if (scene) scene->setVisible(false);
}

std::shared_ptr<eng::Action> coroutine(eng::Coroutine::Body body) {
  return std::make_shared<eng::Coroutine>(std::move(body));
}

const eng::Color kClear{0, 0, 0, 0};
const eng::Color kOpaque{1, 1, 1, 1};

std::shared_ptr<eng::Action> startFadeOut(const SceneRef& scene, double sec) {
  return scene ? scene->prop()->seekColor(kClear, sec) : nullptr;
}

// Shows the scene transparent and starts fading it in.
std::shared_ptr<eng::Action> startShowAndFadeIn(const SceneRef& scene, double sec) {
  if (!scene) return nullptr;
  show(scene);
  scene->setColor(0, 0, 0, 0);
  return scene->prop()->seekColor(kOpaque, sec);
}

// Both scenes move by (dx, dy) together: the current one from where it is (then hidden), the next
// one from (dx, dy) away back to the origin.
std::shared_ptr<eng::Action> slide(SceneRef current, SceneRef next, double sec, double dirX,
                                   double dirY) {
  return coroutine([current, next, sec, dirX, dirY]() -> eng::Task {
    double dx = current ? dirX * current->getWidth() : 0;
    double dy = current ? dirY * current->getHeight() : 0;
    std::shared_ptr<eng::Action> out, in;
    if (current) {
      if (dirX != 0) {
        current->setLeft(0);
        current->setTop(0);
      }
      out = current->prop()->moveLoc(dx, dy, sec);
    }
    if (next) {
      show(next);
      next->setLeft(-dx);
      next->setTop(-dy);
      in = next->prop()->moveLoc(dx, dy, sec);
    }
    co_await eng::waitFor(out);
    hide(current);
    co_await eng::waitFor(in);
    if (next) {
      next->setLeft(0);
      next->setTop(0);
    }
  });
}

}  // namespace

void setDefaultSecond(double sec) {
  defaultSec() = sec;
}

double defaultSecond() {
  return defaultSec();
}

std::shared_ptr<eng::Action> changeNow(Scenes current, Scenes next, const SceneCloseParams&) {
  return coroutine([current, next]() -> eng::Task {
    hide(current);
    show(next);
    co_return;
  });
}

std::shared_ptr<eng::Action> popIn(Scenes, Scenes next, const SceneCloseParams& p) {
  double sec = secOf(p);
  return coroutine([next, sec]() -> eng::Task {
    if (!next) co_return;
    show(next);
    next->setColor(0, 0, 0, 0);
    next->setScl(0.5, 0.5, 1);
    auto scale = next->prop()->seekScl(1, 1, sec);
    co_await eng::waitFor(next->prop()->seekColor(kOpaque, sec));
    co_await eng::waitFor(scale);
  });
}

std::shared_ptr<eng::Action> popOut(Scenes current, Scenes, const SceneCloseParams& p) {
  double sec = secOf(p);
  return coroutine([current, sec]() -> eng::Task {
    if (!current) co_return;
    auto scale = current->prop()->seekScl(0.5, 0.5, sec);
    co_await eng::waitFor(startFadeOut(current, sec));
    hide(current);
    co_await eng::waitFor(scale);
  });
}

std::shared_ptr<eng::Action> fade(Scenes current, Scenes next, const SceneCloseParams& p) {
  double sec = secOf(p);
  return coroutine([current, next, sec]() -> eng::Task {
    if (next) next->setColor(0, 0, 0, 0);
    if (current) {
      current->setVisible(true);
      current->setColor(1, 1, 1, 1);
    }
    co_await eng::waitFor(startFadeOut(current, sec));
    hide(current);
    co_await eng::waitFor(startShowAndFadeIn(next, sec));
  });
}

std::shared_ptr<eng::Action> crossFade(Scenes current, Scenes next, const SceneCloseParams& p) {
  double sec = secOf(p);
  return coroutine([current, next, sec]() -> eng::Task {
    auto out = startFadeOut(current, sec);
    co_await eng::waitFor(startShowAndFadeIn(next, sec));
    co_await eng::waitFor(out);
    hide(current);
  });
}

std::shared_ptr<eng::Action> slideToTop(Scenes current, Scenes next, const SceneCloseParams& p) {
  return slide(current, next, secOf(p), 0, -1);
}
std::shared_ptr<eng::Action> slideToBottom(Scenes current, Scenes next, const SceneCloseParams& p) {
  return slide(current, next, secOf(p), 0, 1);
}
std::shared_ptr<eng::Action> slideToLeft(Scenes current, Scenes next, const SceneCloseParams& p) {
  return slide(current, next, secOf(p), -1, 0);
}
std::shared_ptr<eng::Action> slideToRight(Scenes current, Scenes next, const SceneCloseParams& p) {
  return slide(current, next, secOf(p), 1, 0);
}

SceneTransition find(std::string_view name) {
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
  return it == table.end() ? SceneTransition() : it->second;
}

void removeDimmedLayer(const std::shared_ptr<Scene>& scene) {
  if (!scene) return;
  if (auto layer = scene->getChildByName("SceneAnimationPopUpLayer")) layer->setColor(0, 0, 0, 0);
}

}  // namespace fl::SceneAnimation
