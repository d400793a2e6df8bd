#pragma once
// The reward scene (REWARD_SCENE): over a dimmed screen a dialog board inviting the player to
// support the game, a scroll list of the offers not yet taken (rate, like the game, like the
// maker, follow the maker, connect and post) and "Thank You!", with a close button; chevrons at
// the list window's edges show while offers lie past them. A click greys its offer and takes it
// (RewardHelper::takeReward); the list is rebuilt 2 s later when the page opened (the taken offer
// is gone) or 1 s later when it did not (the offer comes back enabled). Over the menu it closes at
// once; over the play screen with the 0.4-s "popOut".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fl/display/ActionScope.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/SceneModule.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/display/TextLabel.hpp"
#include "fl/gui/Button2.hpp"
#include "fl/gui/Scroller.hpp"
#include "fl/gui/View.hpp"
#include "screens/reward/RewardLayout.hpp"
#include "screens/reward/ScrollCues.hpp"
#include "services/RewardRecord.hpp"

namespace screens {

inline constexpr const char* kRewardFont = "fonts/mailrays.ttf";
inline constexpr double kRewardTakenRebuild = 2;
inline constexpr double kRewardMissedRebuild = 1;

// "Enjoying <game>  by Willowleap?" and the plea below it.
std::string rewardInvitation(const std::string& gameName);

class RewardScene : public fl::SceneModule, public std::enable_shared_from_this<RewardScene> {
 public:
  RewardScene();

  void onCreate(fl::SceneOpenParams& params) override;
  void onDestroy() override;
  // Keeps the scroll cues with the list.
  void onEnterFrame() override;

  // Rebuilds the list from the given offers, or from the reward helper's when none are given.
  void refresh(const std::optional<std::vector<services::RewardRecord>>& rewards = std::nullopt);
  void onRewardClick(const std::shared_ptr<fl::Button2>& button,
                     const services::RewardRecord& offer);
  void onCloseClick();

  const RewardLayout& layout() const { return layout_; }
  // The offer buttons in list order, with their offers.
  const std::vector<std::pair<std::shared_ptr<fl::Button2>, services::RewardRecord>>& offers()
      const {
    return offers_;
  }
  const std::shared_ptr<fl::Sprite>& board() const { return board_; }
  const std::shared_ptr<fl::TextLabel>& invitation() const { return invitation_; }
  const std::shared_ptr<fl::TextLabel>& thankYou() const { return thankYou_; }
  const std::shared_ptr<fl::Button2>& closeButton() const { return closeButton_; }
  const std::shared_ptr<fl::Scroller>& scroller() const { return scroller_; }
  const ScrollCues& cues() const { return *cues_; }
  std::vector<std::shared_ptr<fl::Layer>> layers() const;

 private:
  std::shared_ptr<fl::TextLabel> makeText(const std::string& text, double size,
                                          const base::Point& at);
  std::shared_ptr<fl::Button2> makeOfferButton(const services::RewardRecord& offer);
  void endWindowBetweenOffers();

  RewardLayout layout_;
  fl::ActionScope timers_;
  std::shared_ptr<fl::Layer> dimLayer_, topLayer_;
  std::shared_ptr<fl::View> boardView_, scrollView_;
  std::shared_ptr<fl::Sprite> board_;
  std::shared_ptr<fl::TextLabel> invitation_, thankYou_;
  std::shared_ptr<fl::Scroller> scroller_;
  std::vector<std::pair<std::shared_ptr<fl::Button2>, services::RewardRecord>> offers_;
  std::shared_ptr<fl::Button2> closeButton_;
  std::unique_ptr<ScrollCues> cues_;
};

// Registers the reward scene's module under REWARD_SCENE.
void registerRewardScene();

}  // namespace screens
