#include "play/stage/BackgroundManager.hpp"

#include <algorithm>
#include <array>

#include "base/BuildSettings.hpp"
#include "base/DeviceFamily.hpp"
#include "base/Scalers.hpp"
#include "base/WLP.hpp"
#include "fl/core/Make.hpp"
#include "play/PlayContext.hpp"
#include "puzzle/rules/PieceGroups.hpp"
#include "shell/display/DisplayUtils.hpp"

namespace play {

BackgroundManager& backgroundManager() {
  return madeOnFirstUse(playContext().backgroundManager);
}

std::string backgroundFile(int number) {
  return "images/play-screen/backgrounds/background" + std::to_string(number) +
         base::ASSET_SUFFIX() + ".jpg";
}

namespace {

bool isWideScreen() {
  return base::deviceFamily() == base::DeviceFamily::Wide;
}

void dropSprite(std::shared_ptr<fl::Sprite>& s) {
  if (s) s->dispose();
  s = nullptr;
}

}  // namespace

void BackgroundManager::init(std::shared_ptr<fl::Layer> l, double scaleX, double scaleY) {
  // A new play scene: the former scene's holders went with its layer.
  scope_.close();
  bg = nullptr;
  bgOther = nullptr;
  bgNum = 0;
  other = false;
  layer = std::move(l);
  sclx = scaleX;
  scly = scaleY;
}

std::shared_ptr<fl::Sprite> BackgroundManager::makeBackground() {
  auto sprite = fl::make<fl::Sprite>(fl::Params{{"texture", bgImageFile}, {"layer", layer}});
  sprite->setPriority(GAME_BOARD_BACKGROUND_LAYER);
  sprite->setMayOverflow(true);  // over-scaled to cover the view
  sprite->setScale(1.25 * sclx, 1.25 * scly);
  shell::coverFittedView(sprite);
  if (!isWideScreen()) sprite->setLoc(0, -base::layoutIPhoneAdjust(20));
  sprite->setColor(0, 0, 0, 0);
  scope_.run(sprite->seekColor({1, 1, 1, 1}, BACKGROUND_FADE_SECONDS));
  return sprite;
}

namespace {

// The run's game's backgrounds, in the order play shows them.
const std::array<int, 7>& backgroundOrder() {
  return vantor::backgroundList(base::isSliderEngine() ? vantor::EngineType::Slider
                                                       : vantor::EngineType::Swap);
}

}  // namespace

void BackgroundManager::loadBackground() {
  if (!layer) return;
  const auto& order = backgroundOrder();
  bgNum = bgNum % static_cast<int>(order.size()) + 1;
  bgImageFile = backgroundFile(order[static_cast<size_t>(bgNum - 1)]);
  if (!other && !bg) {
    bg = makeBackground();
    return;
  }
  switchBackground();
}

void BackgroundManager::switchBackground() {
  std::shared_ptr<fl::Sprite>& showing = other ? bgOther : bg;
  std::shared_ptr<fl::Sprite>& next = other ? bg : bgOther;
  // The end of the fade removes the very sprite that faded out (a later change may already have
  // reused its holder), and nothing once the scene has gone (the scope is closed then).
  if (showing) {
    std::weak_ptr<fl::Sprite> fading = showing;
    scope_.run(showing->seekColor({0, 0, 0, 0}, BACKGROUND_FADE_SECONDS));
    scope_.after(BACKGROUND_FADE_SECONDS, [this, fading] {
      auto s = fading.lock();
      if (!s) return;
      if (bg == s) bg = nullptr;
      if (bgOther == s) bgOther = nullptr;
      s->dispose();
    });
  }
  dropSprite(next);
  next = makeBackground();
  other = !other;
}

void BackgroundManager::showPosition(int position) {
  const int count = static_cast<int>(backgroundOrder().size());
  const int wanted = (std::max(position, 1) - 1) % count + 1;
  if (!layer || wanted == bgNum) return;
  unloadBackground();
  bgNum = wanted - 1;  // the next of the order is the one wanted
  loadBackground();
}

void BackgroundManager::unloadBackground() {
  scope_.close();
  dropSprite(bg);
  dropSprite(bgOther);
  other = false;
}

}  // namespace play
