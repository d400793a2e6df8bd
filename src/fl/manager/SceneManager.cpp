/*
 * Keeps a stack of scenes and drives the life cycle hooks of each as it is opened, covered, closed
 * or replaced. An engine frame hook calls onFrame, which completes an orphaned close, rebuilds a
 * marked draw list and then runs the current scene; input events take a similar route through
 * onInput. While a close transition runs, transitioning_ blocks opening, closing, reordering,
 * input and scene frames until finishClose clears it. get() is the way in, since it also installs
 * the frame hook and the input listeners.
 */
#include "fl/manager/SceneManager.hpp"

#include <algorithm>
#include <utility>

#include "eng/core/Coroutine.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/Display.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/display/SceneAnimation.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/InputManager.hpp"
#include "fl/manager/LayoutManager.hpp"
#include "fl/util/Logger.hpp"

namespace fl {
namespace {

constexpr const char* kInputTypes[] = {Event::TOUCH_DOWN,   Event::TOUCH_UP, Event::TOUCH_MOVE,
                                       Event::TOUCH_CANCEL, Event::KEY_DOWN, Event::KEY_UP};

std::unique_ptr<SceneManager>& instance() {
  static std::unique_ptr<SceneManager> manager;
  return manager;
}

bool addUnique(std::vector<std::shared_ptr<eng::Layer>>& list,
               const std::shared_ptr<eng::Layer>& layer) {
  // A null layer is refused like a duplicate, so the lists never hold null.
  if (!layer || std::find(list.begin(), list.end(), layer) != list.end()) return false;
  list.push_back(layer);
  return true;
}

int removeFrom(std::vector<std::shared_ptr<eng::Layer>>& list,
               const std::shared_ptr<eng::Layer>& layer) {
  auto it = std::find(list.begin(), list.end(), layer);
  if (it == list.end()) return 0;
  int position = static_cast<int>(it - list.begin()) + 1;
  list.erase(it);
  return position;
}

std::shared_ptr<eng::Layer> at(const std::vector<std::shared_ptr<eng::Layer>>& list, size_t i) {
  return i >= 1 && i <= list.size() ? list[i - 1] : nullptr;
}

}  // namespace

SceneManager& SceneManager::get() {
  auto& m = instance();
  if (!m) m = std::make_unique<SceneManager>();
  // Checked on every call: a replaced engine does not know the old hook id, and a replaced input
  // manager fails listensToInput.
  if (!m->framesHooked()) m->hookFrames();
  if (!m->listensToInput()) m->listenToInput();
  return *m;
}

SceneManager& SceneManager::reset() {
  // Moved out of the slot first, so a get() made while the old manager is torn down cannot return
  // it.
  auto old = std::move(instance());
  old.reset();
  return get();
}

SceneManager::SceneManager() = default;

// Clearing the flag first makes the frame hook and a running transition's stop callback do nothing
// from here on.
SceneManager::~SceneManager() {
  *alive_ = false;
  stopListeningToInput();
}

bool SceneManager::listensToInput() const {
  // Both tests are needed: a new input manager could lie at the old address, and the old one could
  // outlive a change of context.
  return !inputAlive_.expired() && input_ == &inputManager();
}

void SceneManager::listenToInput() {
  // Detaching first keeps a repeated call from leaving listeners on the previous input manager.
  stopListeningToInput();
  input_ = &inputManager();
  inputAlive_ = input_->lifetime();
  for (const char* type : kInputTypes)
    input_->addEventListener(type, &SceneManager::onInput, this);
}

void SceneManager::stopListeningToInput() {
  // Once the lifetime has expired input_ dangles, so it is only cleared and not used.
  if (!inputAlive_.expired()) {
    for (const char* type : kInputTypes)
      input_->removeEventListener(type, &SceneManager::onInput, this);
  }
  input_ = nullptr;
  inputAlive_.reset();
}

bool SceneManager::framesHooked() const {
  return frameHook_ != 0 && eng::Engine::get().hasFrameHook(frameHook_);
}

void SceneManager::hookFrames() {
  // Layouts validate first each frame, so a scene's frame hook sees earlier changes laid out.
  LayoutManager::get().start();
  std::weak_ptr<bool> alive = alive_;
  frameHook_ = eng::Engine::get().addFrameHook(kFrameHookOrder, [this, alive] {
    auto a = alive.lock();
    if (!a || !*a) return false;
    onFrame();
    return true;
  });
}

void SceneManager::onFrame() {
  if (transitioning_ && closeWatch_.watch.expired()) {
    // The transition went with a frozen root that was left behind (the menu from the pause
    // dialog): nothing will end it, so the close completes here rather than refuse every later
    // open and close.
    auto [watch, closing, next] = std::exchange(closeWatch_, {});
    // The locals own both scenes here. finishClose takes references and empties closeWatch_
    // itself, so passing that struct's members would leave it with null scenes halfway through.
    finishClose(closing, next);
  }
  if (dirty_) {
    // Cleared before the rebuild, so a mark set during it survives to the next frame.
    dirty_ = false;
    forceUpdateRender();
  }
  // The local copy keeps the scene alive if its own frame hook closes it.
  if (auto scene = current_; scene && !transitioning_) scene->onEnterFrame();
}

void SceneManager::onInput(Event& e) {
  // Held by a local for the same reason: a handler may close the scene it runs in.
  auto scene = current_;
  if (!scene || transitioning_) return;
  const std::string& t = e.type;
  if (t == Event::TOUCH_DOWN)
    scene->onTouchDown(e);
  else if (t == Event::TOUCH_UP)
    scene->onTouchUp(e);
  else if (t == Event::TOUCH_MOVE)
    scene->onTouchMove(e);
  else if (t == Event::TOUCH_CANCEL)
    scene->onTouchCancel(e);
  else if (t == Event::KEY_DOWN)
    scene->onKeyDown(e);
  else if (t == Event::KEY_UP)
    scene->onKeyUp(e);
}

std::shared_ptr<Scene> SceneManager::openScene(const std::string& name, SceneOpenParams params) {
  if (transitioning_) {
    Logger::warn("SceneManager", "openScene()", "Scene transitioning!");
    return nullptr;
  }
  const bool replacing = params.currentClosing;
  // A name that is already open is refused before any hook runs.
  if (findSceneByName(name)) return nullptr;
  auto previous = current_;
  // Made before the current scene hears of it, so a bad name changes nothing.
  auto scene = factory_->createScene(name, params);
  // Replacing A by B runs A.onPause, A.onStop, B.onCreate, A.onDestroy, B.onStart, B.onResume.
  // Opening B over A leaves out A's onStop and onDestroy, and A stays on the stack. During
  // B.onCreate the current scene is still A.
  if (previous) {
    previous->onPause();
    if (replacing) previous->onStop();
  }
  scene->setAnimation(params.animation);
  scene->onCreate(params);
  scenes_.push_back(scene);
  if (replacing && previous) {
    removeFromStack(previous);
    previous->onDestroy();
  }
  current_ = scene;
  scene->onStart();
  scene->onResume();
  // Rebuilt now, so the new scene is in the draw list at once, and marked as well, so the next
  // frame rebuilds it after the layouts have been validated.
  forceUpdateRender();
  updateRender();
  return scene;
}

std::shared_ptr<Scene> SceneManager::openNextScene(const std::string& name,
                                                   SceneOpenParams params) {
  params.currentClosing = true;
  return openScene(name, std::move(params));
}

std::shared_ptr<Scene> SceneManager::closeScene(SceneCloseParams params) {
  if (transitioning_) {
    Logger::warn("SceneManager", "closeScene()", "Scene transitioning!");
    return nullptr;
  }
  if (scenes_.empty()) return nullptr;
  // Stays the target when closingScene holds neither a name nor a scene. A name or scene that is
  // not on the stack gives null, and the call then ends with nothing changed.
  std::shared_ptr<Scene> closing = current_;
  if (std::holds_alternative<std::string>(params.closingScene)) {
    closing = findSceneByName(std::get<std::string>(params.closingScene));
  } else if (auto* s = std::get_if<std::shared_ptr<Scene>>(&params.closingScene)) {
    closing = std::find(scenes_.begin(), scenes_.end(), *s) != scenes_.end() ? *s : nullptr;
  }
  if (!closing) return nullptr;

  if (closing != current_) {
    // A scene below the top: only it goes; the top scene keeps running.
    closing->onStop();
    closing->setVisible(false);
    removeFromStack(closing);
    closing->onDestroy();
    updateRender();
    return current_;
  }

  SceneTransition transition;
  if (auto* name = std::get_if<std::string>(&params.animation)) {
    transition = SceneAnimation::find(*name);
    // Raised before onStop, so an unknown animation name leaves the scene open and running.
    if (!transition) throw ProgrammingError("unknown scene animation: " + *name);
  } else if (auto* f = std::get_if<SceneTransition>(&params.animation)) {
    transition = *f;
  }

  // The scene directly below the top: with A, B, C open, closing C gives B; closing the only scene
  // gives null.
  std::shared_ptr<Scene> next = scenes_.size() > 1 ? scenes_[scenes_.size() - 2] : nullptr;
  closing->onStop();
  updateRender();
  if (transition) {
    // Built before the flag is set: a builder that raises leaves the manager idle.
    auto animation = transition(closing, next, params);
    // A builder may return no animation; the close then completes at once.
    if (!animation) {
      finishClose(closing, next);
      return next;
    }
    transitioning_ = true;
    // Played at once, so the transition lasts its seconds from the close. The close completes at
    // any end of the animation: a failing command stops it without a completion, and the manager
    // must not stay transitioning. The watch starts after the animation under the same root, so it
    // sees the end in the step it happens and freezes with it under the whole-game pause.
    animation->autoRelease();
    animation->playNow();
    auto watch = std::make_shared<eng::Coroutine>([animation]() -> eng::Task {
      while (animation->isRunning())
        co_await eng::nextFrame();
    });
    std::weak_ptr<bool> alive = alive_;
    // The callback owns both scenes until the close is done, and checks the flag because the
    // manager may be gone by the time the watch stops.
    watch->setOnStop([this, alive, closing, next] {
      if (auto a = alive.lock(); a && *a) finishClose(closing, next);
    });
    watch->start();
    // The watch is stored weakly, so its expiry while transitioning_ is still set tells onFrame
    // that the transition vanished.
    closeWatch_ = {watch, closing, next};
  } else {
    closing->setVisible(false);
    // Shown and reset before finishClose, so the scene is visible when its onResume runs.
    if (next) {
      next->setVisible(true);
      next->resetLook();
    }
    finishClose(closing, next);
    SceneAnimation::removeDimmedLayer(current_);
  }
  return next;
}

// Completes a close, with or without a transition. The current scene is chosen after onDestroy, as
// that hook may change the stack: next if it is still there, else the top scene, else none.
// transitioning_ is cleared before onResume, so the resumed scene may open or close scenes from
// that hook.
void SceneManager::finishClose(const std::shared_ptr<Scene>& closing,
                               const std::shared_ptr<Scene>& next) {
  removeFromStack(closing);
  closing->onDestroy();
  current_ = next && std::find(scenes_.begin(), scenes_.end(), next) != scenes_.end()
                 ? next
                 : (scenes_.empty() ? nullptr : scenes_.back());
  transitioning_ = false;
  closeWatch_ = {};
  if (current_) current_->onResume();
  updateRender();
}

void SceneManager::removeFromStack(const std::shared_ptr<Scene>& scene) {
  scenes_.erase(std::remove(scenes_.begin(), scenes_.end(), scene), scenes_.end());
}

std::shared_ptr<Scene> SceneManager::findSceneByName(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s;
  return nullptr;
}

void SceneManager::forceUpdateRender() {
  std::vector<std::shared_ptr<eng::Layer>> list = back_;
  // Looping over a copy keeps the iteration valid if a scene changes the stack while it is asked
  // for its layers.
  auto scenes = scenes_;
  for (const auto& scene : scenes) {
    if (!scene->getVisible()) continue;
    // A scene's layer that it also put among the front or background layers draws there only:
    // drawn twice, a dimming layer would dim twice.
    for (const auto& layer : scene->getRenderTable()) {
      if (std::find(front_.begin(), front_.end(), layer) == front_.end() &&
          std::find(back_.begin(), back_.end(), layer) == back_.end())
        list.push_back(layer);
    }
  }
  // Background {a}, scene layers {b, c} and front {c} give a, b, c: c was skipped above and is
  // added only here.
  list.insert(list.end(), front_.begin(), front_.end());
  renderList_ = list;
  eng::Display::get().setRenderList(std::move(list));
}

bool SceneManager::addFrontLayer(const std::shared_ptr<eng::Layer>& layer) {
  // Only sets a flag that onFrame reads later, so marking before the change is enough. A refused
  // layer costs one extra rebuild.
  updateRender();
  return addUnique(front_, layer);
}

int SceneManager::removeFrontLayer(const std::shared_ptr<eng::Layer>& layer) {
  updateRender();
  return removeFrom(front_, layer);
}

bool SceneManager::addBackgroundLayer(const std::shared_ptr<eng::Layer>& layer) {
  updateRender();
  return addUnique(back_, layer);
}

int SceneManager::removeBackgroundLayer(const std::shared_ptr<eng::Layer>& layer) {
  updateRender();
  return removeFrom(back_, layer);
}

std::shared_ptr<eng::Layer> SceneManager::getFrontLayerAt(size_t i) const {
  return at(front_, i);
}

std::shared_ptr<eng::Layer> SceneManager::getFrontLayer() const {
  // The layer added last, which is also drawn last.
  return front_.empty() ? nullptr : front_.back();
}

std::shared_ptr<eng::Layer> SceneManager::getBackgroundLayerAt(size_t i) const {
  return at(back_, i);
}

std::shared_ptr<Scene> SceneManager::lookUp(
    const std::variant<std::string, std::shared_ptr<Scene>>& s) const {
  if (auto* name = std::get_if<std::string>(&s)) return findSceneByName(*name);
  const auto& scene = std::get<std::shared_ptr<Scene>>(s);
  // A scene that is not on the stack gives null; without this check the reordering methods would
  // insert a scene that was never opened.
  return std::find(scenes_.begin(), scenes_.end(), scene) != scenes_.end() ? scene : nullptr;
}

void SceneManager::orderToFront(const std::variant<std::string, std::shared_ptr<Scene>>& s) {
  // Refused during a transition, as finishClose is already bound to the closing scene and its
  // successor.
  if (scenes_.size() < 2 || transitioning_) return;
  auto scene = lookUp(s);
  if (!scene) return;
  removeFromStack(scene);
  scenes_.push_back(scene);
  current_ = scene;
  updateRender();
}

void SceneManager::orderToBack(const std::variant<std::string, std::shared_ptr<Scene>>& s) {
  if (scenes_.size() < 2 || transitioning_) return;
  auto scene = lookUp(s);
  if (!scene) return;
  removeFromStack(scene);
  scenes_.insert(scenes_.begin(), scene);
  // Sending C to the back of A, B, C gives C, A, B and makes B current.
  current_ = scenes_.back();
  updateRender();
}

void SceneManager::setSceneFactory(std::shared_ptr<SceneFactory> factory) {
  // Keeps factory_ non-null, which openScene and sceneFactory() rely on when they dereference it.
  if (!factory) throw ProgrammingError("sceneFactory is nil!");
  factory_ = std::move(factory);
}

}  // namespace fl
