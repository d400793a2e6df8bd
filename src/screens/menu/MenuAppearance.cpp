// The main menu's motion: the opening (the title drops in, the play groups pop one after another)
// and, from 1.2 s, the endless decorations: the turning arcade disc, the zen frame cycle, the halos
// and rings of the lower buttons, and the comets. Tweens are linear; every wait is a one-shot timer
// that does nothing once the menu has gone.
#include "base/Scalers.hpp"
#include "effects/EffectsContext.hpp"
#include "screens/menu/MenuScene.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"
#include "shell/save/SavedState.hpp"

namespace screens {

namespace {

constexpr double kTitleLegSeconds = 0.75;
constexpr double kPopLegSeconds = 0.3;
constexpr double kPopStarts[3] = {0.01, 0.3, 0.6};  // arcade, score panic, zen
constexpr double kZenFrameSeconds = 0.2;
constexpr int kZenFrameCount = 3;  // limitIndex
constexpr double kTurnSeconds = 0.1;
constexpr double kDiscTurnStep = 2;  // degrees per turn: 20 per second
constexpr double kHaloTurnStep = 10;
constexpr int kHaloPriority = 5;
constexpr int kRingPriority = 10;

// The ring colour and script index of each lower button (leaderboard, options, credits).
struct RingLook {
  double r, g, b;
  int index;
};
constexpr RingLook kRings[3] = {{1, 0.003, 0.27, 1}, {0, 0.188, 1, 2}, {0, 1, 0.1, 3}};

// Absent reads as on.
bool animatedCometsOn() {
  return shell::savedState()["animatedComets"].isNil() || shell::isStateSet("animatedComets");
}

}  // namespace

void MenuScene::beginAnimateAppearanceMenu() {
  for (auto& play : play_) {
    play.begin = {play.group->scl().x, play.group->scl().y};
    play.group->setScl(0.001, 0.001);
  }
  titleBegin_ = {title_->loc().x, title_->loc().y};
  title_->setLoc(titleBegin_.x, base::layoutIPhoneAdjust(-750));
}

void MenuScene::createAnimateAppearanceMenu(int step) {
  menuLocked = true;
  if (step == 1) {
    titleDrop_ = fl::Animation::make(title_, kTitleLegSeconds, eng::Ease::Linear);
    titleDrop_->seekLoc(titleBegin_.x, titleBegin_.y + base::layoutIPhoneAdjust(50))
        .seekLoc(titleBegin_.x, titleBegin_.y)
        .play();
    for (int i = 0; i < 3; ++i) {
      timers_.after(kPopStarts[i], [this, i] {
        const PlayGroup& play = play_[static_cast<size_t>(i)];
        const eng::Vec2 b = play.begin;
        auto pop = fl::Animation::make(play.group, kPopLegSeconds, eng::Ease::Linear);
        pop->seekScl(b.x + 0.5, b.y + 0.5).seekScl(b.x - 0.5, b.y - 0.5).seekScl(b.x, b.y).play();
        groupPops_[static_cast<size_t>(i)] = pop;
      });
    }
    timers_.after(kMenuOpeningNextStep, [this] { createAnimateAppearanceMenu(2); });
    return;
  }
  timers_.after(kMenuDecorationsDelay, [this] { createAnimateMenu(); });
  timers_.after(kMenuOpeningUnlockDelay, [this] { lockMenu(false); });
}

void MenuScene::createAnimateMenu() {
  discTurn_ = rotateObject(play_[0].image, kDiscTurnStep);
  createAnimationForZenButton();
  for (size_t i = 0; i < lower_.size(); ++i) {
    LowerButton& lower = lower_[i];
    createSpreadParticleEffect(lower, kRings[i].r, kRings[i].g, kRings[i].b, kRings[i].index);
    lower.halo =
        shell::newSpriteFromSheet("effect-light.png", shell::getMenuAssetId(), effectLayer_);
    lower.halo->setLoc(lower.button->loc().x, lower.button->loc().y);
    lower.halo->setPriority(kHaloPriority);
    lower.halo->setMayOverflow(true);  // a glow may spill past the edge
    lower.haloTurn = rotateObject(lower.halo, kHaloTurnStep);
  }
  if (!comets_) comets_ = MenuComets::create(buttonLayer_, animatedCometsOn());
}

std::shared_ptr<fl::Animation> MenuScene::rotateObject(const std::shared_ptr<fl::Sprite>& sprite,
                                                       double step) {
  auto turn = fl::Animation::make(sprite, kTurnSeconds, eng::Ease::Linear);
  turn->moveRot(0, 0, step);
  auto endless = fl::Animation::make(sprite);
  endless->loop(-1, turn).play();
  return endless;
}

void MenuScene::stopAnimationObject(std::shared_ptr<fl::Animation>& animation) {
  if (!animation) return;
  animation->stop();
  animation->release();
  animation = nullptr;
}

void MenuScene::createSpreadParticleEffect(LowerButton& lower, double r, double g, double b,
                                           int index) {
  const double x = lower.button->loc().x, y = lower.button->loc().y;
  vantor::ParticleObject rings =
      vantor::particleHelper().createSpreadEffect(effectLayer_, x, y, r, g, b, index);
  rings.particleEmitter->setLoc(x, y);
  rings.particleSystem->setPriority(kRingPriority);
  rings.particleEmitter->start();
  lower.particleObject = rings;
}

void MenuScene::createAnimationForZenButton() {
  showNextZenFrame();
}

void MenuScene::showNextZenFrame() {
  zenIndex_ = zenIndex_ % kZenFrameCount + 1;
  shell::replaceImageForSprite(*play_[2].image, "zen-" + std::to_string(zenIndex_) + ".png",
                               shell::getMenuAssetId());
  zenTimer_ = timers_.after(kZenFrameSeconds, [this] { showNextZenFrame(); });
}

void MenuScene::deleteAnimationForZenButton() {
  fl::ActionScope::cancel(zenTimer_);
}

}  // namespace screens
