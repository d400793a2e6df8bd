/*
 * Builds the reward dialog from four layers (dimming, board, scrolling list, and a top one for the
 * close button and cues) and fills the list with one button per offer. refresh() serves both the
 * first fill in onCreate and the rebuild after a click: onRewardClick disables the button, asks
 * the reward helper to take the offer and leaves a timer that calls refresh() again. The window is
 * placed by the drawn board, then shortened to fit the rows, and the cues follow it each frame.
 */
#include "screens/reward/RewardScene.hpp"

#include "base/WLP.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Scene.hpp"
#include "fl/manager/SceneManager.hpp"
#include "screens/BoardPane.hpp"
#include "screens/OverlayLayers.hpp"
#include "screens/dialog/DialogConstants.hpp"
#include "screens/dialog/DialogWidgets.hpp"
#include "screens/menu/MenuSceneHandler.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"
#include "shell/display/DisplayUtils.hpp"

namespace screens {

namespace {

using Obj = std::shared_ptr<fl::DisplayObject>;

// The offers the opener gave (the game controller hands a shared list); none: ask the helper.
std::optional<std::vector<services::RewardRecord>> givenRewards(const std::any& data) {
  // any_cast on a pointer yields null for another type instead of throwing, so both forms can be
  // tried in turn. A null shared list falls through to nullopt, whereas an empty list counts as
  // given and shows no offers.
  if (auto* p = std::any_cast<std::shared_ptr<std::vector<services::RewardRecord>>>(&data); p && *p)
    return **p;
  if (auto* v = std::any_cast<std::vector<services::RewardRecord>>(&data)) return *v;
  return std::nullopt;
}

// One image serves all the button's states, told apart by tint alone: white at rest, red when
// pressed, dark grey when disabled.
std::shared_ptr<fl::Sprite> offerImage(const services::RewardRecord& offer,
                                       const eng::Color& tint) {
  auto sprite = shell::newSpriteFromSheet(offer.imgFile, shell::getDialogAssetId());
  sprite->setColor(tint.r, tint.g, tint.b, tint.a);
  return sprite;
}

}  // namespace

std::string rewardInvitation(const std::string& gameName) {
  return "Enjoying " + gameName +
         "  by Willowleap?\n\nIf you are, then we'd be really pleased if you could support us by "
         "clicking on these buttons.";
}

RewardScene::RewardScene() : layout_(rewardLayout()) {}

// Needs boardView_, whose layer takes the label. The height is fitted here because onCreate later
// reads the invitation's bottom edge to find the cues' ceiling.
std::shared_ptr<fl::TextLabel> RewardScene::makeText(const std::string& text, double size,
                                                     const base::Point& at) {
  auto label = createDialogLabel(text, {kRewardFont, size, DIALOG_TITLE_COLOR}, layout_.labelWidth,
                                 2 * size, boardView_->layer());
  label->setLoc(at.x, at.y);
  label->fitHeight();
  label->fixScale();
  return label;
}

void RewardScene::onCreate(fl::SceneOpenParams& open) {
  // Must precede the first sprite, since the board and the offers come from the dialog sheet.
  // onDestroy has the matching unload.
  shell::loadDialogAssets();
  dimLayer_ = makeDimLayer(scene());
  if (layout_.downscaled) dimLayer_->fixScale();
  addFrontLayers({dimLayer_});

  boardView_ = fl::make<fl::View>(fl::Params{{"scene", scene()}});
  board_ =
      shell::newSpriteFromSheet("DIALOG-BOARD.png", shell::getDialogAssetId(), boardView_->layer());
  board_->setScale(layout_.row.boardScaleX, layout_.row.boardScaleY);
  const double size = layout_.row.titleSize;
  invitation_ = makeText(rewardInvitation(shell::appDelegate().name), size, layout_.row.text);
  thankYou_ = makeText("Thank You!", 1.4 * size, layout_.row.thankYou);
  if (layout_.downscaled) boardView_->layer()->fixScale();

  // The list's window stands on the board, centred on it: the design's window is a few pixels
  // wider than the board on the 2x views and stands off its middle there.
  const PixelRect drawnBoard = boardOnScreen(*boardView_->layer(), *board_);
  const double left = drawnBoard.x0, right = drawnBoard.x1;
  // (The downscaled phone's window grows by the global scale when it is fixed below.)
  const double grow = layout_.downscaled ? base::GLOBAL_SCALE_X() : 1;
  // On a board drawn from 84 to 684 the cap is 0.96 * 600 = 576, so a 588 window shrinks to 576
  // and starts at (84 + 684 - 576) / 2 = 96. A narrower window keeps its width and is centred
  // likewise.
  const double windowWidth = std::min(layout_.windowWidth * grow, 0.96 * (right - left));
  scrollView_ = fl::make<fl::View>(fl::Params{{"scene", scene()}});
  scrollView_->layer()->setSize(windowWidth / grow, layout_.windowHeight, true);
  scrollView_->layer()->setLoc((left + right - windowWidth) / 2, layout_.offsetY);
  scrollView_->setSize(layout_.scrollWidth, layout_.scrollHeight);
  if (layout_.downscaled) scrollView_->layer()->fixScale(true);

  topLayer_ = fl::make<fl::Layer>(fl::Params{{"scene", scene()}, {"touchEnabled", true}});
  if (layout_.downscaled) topLayer_->fixScale();
  // The texts' ink reaches about 0.6 of their size from their middle.
  const auto& board = *boardView_->layer();
  const double ceiling =
      pointOnLayer(board, *topLayer_, 0,
                   invitation_->loc().y + invitation_->getBottom() * invitation_->scl().y)
          .y;
  // The 1.4 repeats the factor given to makeText for this label. With a size of 28 the ink reaches
  // 0.6 * 1.4 * 28 = 23.52 up from its middle, so a label at 320 puts the floor at 296.48 on the
  // board.
  const double floor =
      pointOnLayer(board, *topLayer_, 0, layout_.row.thankYou.y - 0.6 * 1.4 * size).y;

  // The order matters: the trim needs the rows, and the cues take their places from the window's
  // edges once, when made. refresh() skips the cues while they are null, hence the separate update
  // after them.
  refresh(givenRewards(open.data));
  endWindowBetweenOffers();
  cues_ = std::make_unique<ScrollCues>(topLayer_, *scrollView_->layer(), ceiling, floor);
  cues_->update(*scroller_, *scrollView_->layer());

  addFrontLayers({boardView_->layer(), scrollView_->layer(), topLayer_});
  // The scene owns the button, so a strong pointer in its handler would form a cycle and keep both
  // alive.
  std::weak_ptr<RewardScene> weak = weak_from_this();
  closeButton_ = createDialogButton("CLOSE-BUTTON.png", topLayer_, layout_.row.closeButton.x,
                                    layout_.row.closeButton.y, [weak] {
                                      if (auto self = weak.lock()) self->onCloseClick();
                                    });
  closeButton_->expandTouchArea(1.8, 1.8);
}

std::shared_ptr<fl::Button2> RewardScene::makeOfferButton(const services::RewardRecord& offer) {
  std::weak_ptr<RewardScene> weak = weak_from_this();
  auto button = fl::make<fl::Button2>(fl::Params{
      {"image", Obj(offerImage(offer, {1, 1, 1, 1}))},
      {"imagePressed", Obj(offerImage(offer, {1, 0, 0, 1}))},
      {"imageDisabled", Obj(offerImage(offer, {0.3, 0.3, 0.3, 1}))},
      {"enabled", offer.enable},
  });
  // Weak for the same reason, as the handler belongs to this very button. The offer is captured by
  // copy and so outlives the list it came from.
  std::weak_ptr<fl::Button2> weakButton = button;
  button->setOnClick(fl::Delegate([weak, weakButton, offer](fl::Event&) {
    auto self = weak.lock();
    auto b = weakButton.lock();
    if (self && b) self->onRewardClick(b, offer);
  }));
  return button;
}

void RewardScene::refresh(const std::optional<std::vector<services::RewardRecord>>& rewards) {
  if (scroller_) scroller_->dispose();
  offers_.clear();
  const std::vector<services::RewardRecord> list =
      rewards ? *rewards : services::rewardHelper().getAvailableRewards().l;
  fl::List children;
  for (const services::RewardRecord& offer : list) {
    auto button = makeOfferButton(offer);
    offers_.emplace_back(button, offer);
    children.push_back(Obj(button));
  }
  const auto& row = layout_.row;
  // The buttons' container is the list, so a drag that scrolls it clicks none of them.
  scroller_ = makeVerticalList(
      scrollView_, children,
      {layout_.scrollWidth, layout_.scrollHeight, row.paddingTop, row.paddingBottom, row.gap});
  for (const auto& [button, offer] : offers_)
    button->setContainer(scroller_);
  scroller_->fadeScrollBars();
  // The downscaled phone's list keeps its design size, so it needs no correction.
  if (!layout_.downscaled) scroller_->fixScale(row.offsetY / 2);
  if (cues_) cues_->update(*scroller_, *scrollView_->layer());
}

// Runs after the first fill and before the cues exist. Example: a span of 400 has its foot at 200;
// a row from 150 to 250 with a gap of 20 ends the window at 140, a cut of 60. An 800-pixel window
// then keeps 800 * 340 / 400 = 680.
void RewardScene::endWindowBetweenOffers() {
  // At rest the window ends in the gap after the last offer it shows whole, so no sliver of the
  // next one shows under it; the list scrolls that much further.
  const auto& window = scrollView_->layer();
  const double span = std::abs(window->viewport()->spanY);
  const double bottom = span / 2;  // the world's origin is at the window's middle until now
  double end = bottom;
  for (const auto& row : scroller_->getLayoutChildren()) {
    // A row's location is its middle, relative to the scroller. The tests are strict, so a row
    // ending exactly at the foot counts as whole.
    const double top = scroller_->loc().y + row->loc().y - row->getHeight() / 2;
    if (top < bottom && top + row->getHeight() > bottom) {
      end = top - layout_.row.gap / 2;
      break;
    }
  }
  const double cut = bottom - end;
  // The cut is 0 when no row crosses the foot. When the crossing row starts so high that half the
  // window or more would go, the window stays as it is and shows that row in part.
  if (cut <= 0 || cut >= span / 2) return;
  const double height = window->viewport()->height;
  const double kept = height * (span - cut) / span;
  window->setSize(window->viewport()->width, kept, true);
  // The world's origin stays where it was on the screen: the rows keep their places.
  window->setOffset(0, 1 - height / kept);
  scrollView_->setSize(scrollView_->getWidth(), scrollView_->getHeight() - cut);
}

void RewardScene::onEnterFrame() {
  if (scroller_ && cues_) cues_->update(*scroller_, *scrollView_->layer());
}

void RewardScene::onRewardClick(const std::shared_ptr<fl::Button2>& button,
                                const services::RewardRecord& offer) {
  // Disabled before the offer is taken, so that a second tap during the wait does not take it
  // again. Nothing enables this button later; the rebuild makes new ones.
  button->disable();
  const bool taken = services::rewardHelper().takeReward(offer.id);
  // Called without a list, so the rebuild asks the helper even if the opener supplied the first
  // offers.
  timers_.after(taken ? kRewardTakenRebuild : kRewardMissedRebuild, [this] { refresh(); });
}

void RewardScene::onCloseClick() {
  auto self = scene();
  // The menu is told after closeScene, because onRewardClosed means that the scene has already
  // closed.
  if (!shell::gameScenes().menu.expired()) {
    fl::SceneManager::get().closeScene(fl::SceneCloseParams{{}, {}, self});
    if (auto* menu = openMenuHandler()) menu->onRewardClosed();
    return;
  }
  fl::SceneManager::get().closeScene(fl::SceneCloseParams{std::string("popOut"), {}, self});
}

std::vector<std::shared_ptr<fl::Layer>> RewardScene::layers() const {
  return {dimLayer_, boardView_->layer(), scrollView_->layer(), topLayer_};
}

void RewardScene::onDestroy() {
  // Comes first because a pending rebuild holds a bare `this` and would work on views disposed
  // below.
  timers_.close();
  shell::safeDestroy(board_);
  shell::safeDestroy(invitation_);
  shell::safeDestroy(thankYou_);
  if (scroller_) scroller_->dispose();
  shell::safeDestroy(closeButton_);
  // The cues' destructor disposes their sprites, so they go while the top layer still stands.
  cues_.reset();
  // Fetched before the views are disposed, since removeFrontLayers needs the layers afterwards.
  const auto boardLayer = boardView_->layer(), scrollLayer = scrollView_->layer();
  topLayer_->dispose();
  scrollView_->dispose();
  boardView_->dispose();
  dimLayer_->dispose();
  removeFrontLayers({dimLayer_, boardLayer, scrollLayer, topLayer_});
  auto& entry = shell::gameScenes().reward;
  // The entry is cleared if it is dead or names this scene; one already pointing to another reward
  // scene is kept.
  if (entry.expired() || entry.lock() == scene()) entry.reset();
  // Last, once the sprites drawn from the dialog sheet are gone.
  shell::unloadDialogAssets();
}

void registerRewardScene() {
  fl::SceneManager::get().sceneFactory().modules().add<RewardScene>(shell::REWARD_SCENE);
}

}  // namespace screens
