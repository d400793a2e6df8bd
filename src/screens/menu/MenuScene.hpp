#pragma once
// The main menu (MENU_SCENE): the root screen after the splash and after every game. It leads
// into the three modes, the leaderboards, the options and the credits; on opening it offers the
// reward scene when a reward check is due, or else, once per installation on Android devices that
// are not Amazon's, the leaderboard sign-in. Clicks count from 1.0 s after the start (1.3 s with
// rewards due); earlier taps do nothing and leave nothing queued.
//
// Two layers: the effect layer (background, halos and rings) below the touch-enabled button layer
// (title, the three play groups, the three lower buttons, the comets). The opening drops the
// title in and pops the play groups; from 1.2 s the arcade disc turns, the zen background cycles,
// the lower buttons get halos and rings and the comets fly (MenuAppearance.cpp).
#include <array>
#include <memory>
#include <optional>

#include "base/GameMode.hpp"
#include "base/WLPTimer.hpp"
#include "effects/ParticleObject.hpp"
#include "fl/display/ActionScope.hpp"
#include "fl/display/Animation.hpp"
#include "fl/display/Group.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/SceneModule.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/display/SpriteSheet.hpp"
#include "fl/gui/Button2.hpp"
#include "screens/menu/MenuComets.hpp"
#include "screens/menu/MenuLayout.hpp"
#include "screens/menu/MenuSceneHandler.hpp"
#include "shell/app/SceneCloseHandlers.hpp"

namespace screens {

// Seconds from onStart.
inline constexpr double kMenuUnlockTime = 1.0;
inline constexpr double kMenuOpeningNextStep = 1.0;
inline constexpr double kMenuDecorationsDelay = 0.2;  // after the next step
inline constexpr double kMenuOpeningUnlockDelay = 0.3;
inline constexpr double kMenuPromptTime = 2.0;
inline constexpr double kMenuRewardUnlockTime = 3.0;

// The sign-in prompt's texts.
inline constexpr const char* kGameCircleTitle = "Amazon Game Circle";
inline constexpr const char* kGameCircleMessage =
    "Would you like to sign in to Game Circle? This will enable leader boards and the backup of "
    "your game progress to the Amazon cloud. Saving your game progress to the cloud is great! For "
    "example, it allows you to play on your iPhone on the bus in the morning, and then continue "
    "your game in the evening on a Kindle.";

class MenuScene : public fl::SceneModule,
                  public MenuSceneHandler,
                  public std::enable_shared_from_this<MenuScene> {
 public:
  // One play group: its image behind its button, scaled as one by the opening.
  struct PlayGroup {
    std::shared_ptr<fl::Group> group;
    std::shared_ptr<fl::Sprite> image;  // first child
    std::shared_ptr<fl::Button2> button;
    base::GameMode mode = base::GameMode::Arcade;
    eng::Vec2 begin{1, 1};  // the scale before the opening
  };
  // One of the three lower buttons with its decorations.
  struct LowerButton {
    std::shared_ptr<fl::Button2> button;
    std::shared_ptr<fl::Sprite> halo;
    std::shared_ptr<fl::Animation> haloTurn;
    std::optional<vantor::ParticleObject> particleObject;
  };

  MenuScene();

  void onCreate(fl::SceneOpenParams& params) override;
  void onStart() override;
  void onDestroy() override;

  void resumeAnimatedComets() override;
  void pauseAnimatedComets() override;
  void onRewardClosed() override {}

  // Only false is ever asked for; true is set by the opening's steps.
  void lockMenu(bool locked) { menuLocked = locked; }
  bool isMenuLocked() const { return menuLocked; }
  // With a saved game of the mode the new-game question opens; without, the game starts anew.
  void onPlayClick(base::GameMode mode);

  // The opening (MenuAppearance.cpp).
  void beginAnimateAppearanceMenu();
  void createAnimateAppearanceMenu(int step);
  void createAnimateMenu();

  // Read by tests and the screenshot checks.
  const MenuLayout& layout() const { return layout_; }
  const std::shared_ptr<fl::Layer>& effectLayer() const { return effectLayer_; }
  const std::shared_ptr<fl::Layer>& buttonLayer() const { return buttonLayer_; }
  const std::shared_ptr<fl::Sprite>& title() const { return title_; }
  const std::array<PlayGroup, 3>& playGroups() const { return play_; }
  const std::array<LowerButton, 3>& lowerButtons() const { return lower_; }
  const std::shared_ptr<fl::SpriteSheet>& scorePanicAnim() const { return scorePanicAnim_; }
  const std::shared_ptr<MenuComets>& comets() const { return comets_; }
  int zenFrameIndex() const { return zenIndex_; }
  bool isArcadeDiscTurning() const { return static_cast<bool>(discTurn_); }

 private:
  std::shared_ptr<fl::Button2> makeButton(const char* image, const char* pressed, double x,
                                          double y, void (MenuScene::*action)());
  void makePlayGroup(PlayGroup& play, const base::Point& place, const char* image,
                     const char* button, const char* pressed, base::GameMode mode);
  void onLeaderboardClick();
  void onOptionsClick();
  void onCreditsClick();
  void openDialog(std::shared_ptr<shell::DialogParams> params);
  void scheduleSignInPrompt();

  // Decorations.
  std::shared_ptr<fl::Animation> rotateObject(const std::shared_ptr<fl::Sprite>& sprite,
                                              double step);
  static void stopAnimationObject(std::shared_ptr<fl::Animation>& animation);
  void createSpreadParticleEffect(LowerButton& lower, double r, double g, double b, int index);
  void createAnimationForZenButton();
  void deleteAnimationForZenButton();
  void showNextZenFrame();

  MenuLayout layout_;
  bool menuLocked = true;
  fl::ActionScope timers_;
  std::shared_ptr<fl::Layer> effectLayer_, buttonLayer_;
  std::shared_ptr<fl::Sprite> background_, title_;
  eng::Vec2 titleBegin_{0, 0};
  std::array<PlayGroup, 3> play_;
  std::array<LowerButton, 3> lower_;
  std::shared_ptr<fl::SpriteSheet> scorePanicAnim_;
  std::shared_ptr<fl::Animation> discTurn_;
  int zenIndex_ = 0;
  std::shared_ptr<eng::Timer> zenTimer_;
  std::shared_ptr<MenuComets> comets_;
  std::shared_ptr<fl::Animation> titleDrop_;
  std::array<std::shared_ptr<fl::Animation>, 3> groupPops_;
};

// Registers the menu's scene module under MENU_SCENE.
void registerMenuScene();

}  // namespace screens
