/*
 * Builds the help overlay when its scene is created and takes it down when the scene is destroyed.
 * onCreate stacks a dim layer, the board's layer, the list window and a touch layer for the close
 * button. It measures the drawn board before it sizes the window, so the labels are made from the
 * fitted layout. The labels become one vertical list, and the thumb follows that list's scroller.
 * A click on the button ends in onCloseClick, which has the scene manager close the scene and then
 * runs the opener's callback.
 */
#include "screens/help/HelpScene.hpp"

#include <algorithm>

#include "base/BuildSettings.hpp"
#include "base/Scalers.hpp"
#include "eng/core/Garbage.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Scene.hpp"
#include "fl/manager/SceneManager.hpp"
#include "screens/BoardPane.hpp"
#include "screens/OverlayLayers.hpp"
#include "screens/dialog/DialogWidgets.hpp"
#include "screens/help/HelpEntries.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"
#include "shell/display/DisplayUtils.hpp"

namespace screens {

namespace {

using Obj = std::shared_ptr<fl::DisplayObject>;

std::shared_ptr<fl::TextLabel> makeLabel(const std::string& text, double width, double height,
                                         const char* horizontal, double size, const char* font,
                                         const eng::Color& color) {
  return createDialogLabel(text, {font, size, color, horizontal, "top"}, width, height, nullptr);
}

}  // namespace

HelpScene::HelpScene() : layout_(helpLayout()) {}

void HelpScene::onCreate(fl::SceneOpenParams& open) {
  // The pointer form of any_cast gives null instead of throwing when the data is empty or of
  // another type; params_ then stays null, which onCloseClick accepts.
  if (auto* p = std::any_cast<std::shared_ptr<shell::HelpParams>>(&open.data)) params_ = *p;
  shell::loadDialogAssets();
  dimLayer_ = makeDimLayer(scene());
  dimLayer_->fixScale();
  addFrontLayers({dimLayer_});

  boardView_ = fl::make<fl::View>(fl::Params{{"scene", scene()}});
  board_ =
      shell::newSpriteFromSheet("DIALOG-BOARD.png", shell::getDialogAssetId(), boardView_->layer());
  board_->setScale(kHelpBoardScaleX, kHelpBoardScaleY);
  boardView_->layer()->fixScale();
  // Measured after the sprite's scale and the layer's fixScale are set, since the pane comes from
  // the board as it stands on screen. The window, the list and the labels below read the fitted
  // values, so this has to precede them.
  layout_ =
      fittedToPane(layout_, paneOf(boardOnScreen(*boardView_->layer(), *board_), kHelpPaneMargin));

  scrollView_ = fl::make<fl::View>(fl::Params{{"scene", scene()}});
  const auto& window = scrollView_->layer();
  window->setSize(layout_.windowWidth, layout_.windowHeight, true);
  window->setLoc(layout_.offsetX, layout_.offsetY);
  scrollView_->setSize(layout_.scrollWidth, layout_.scrollHeight);
  window->fixScale(true);

  // Creates scroller_, which the thumb is attached to next.
  createHelpChildren();
  // The thumb stands in the margin the texts leave at the list's right.
  const double margin = (1 - kHelpTextSpan) / 2 * layout_.scrollWidth;
  // Near the window's edge, clear of the board's corner stars.
  thumb_ = ScrollThumb::attach(scrollView_, scroller_,
                               {HELP_THUMB_COLOR, 0.3 * margin, 0.1 * margin, 0.3 * margin});

  topLayer_ = fl::make<fl::Layer>(fl::Params{{"scene", scene()}, {"touchEnabled", true}});
  topLayer_->fixScale();
  // The scene owns the button and the button owns its handler, so a strong pointer here would
  // close a cycle and keep the scene module alive.
  std::weak_ptr<HelpScene> weak = weak_from_this();
  closeButton_ = makeCloseButton(topLayer_, layout_.closeButton.x, layout_.closeButton.y, [weak] {
    if (auto self = weak.lock()) self->onCloseClick(self->params_);
  });
  addFrontLayers({boardView_->layer(), window, topLayer_});
}

void HelpScene::createHelpChildren() {
  for (const HelpEntry& entry : helpEntries(base::isSliderEngine()))
    insertItemHelpChildren(entry.title, entry.text, entry.lineCount);
  fl::List children;
  for (const auto& label : labels_)
    children.push_back(Obj(label));
  // One gap serves the whole list, so the space above a title can differ from the space below it
  // only through the blank room inside each text label's height.
  const double gap = base::layoutIPhoneAdjust(20);
  scroller_ = makeVerticalList(
      scrollView_, children,
      {layout_.scrollWidth, layout_.scrollHeight, layout_.padding, layout_.padding, gap});
}

void HelpScene::insertItemHelpChildren(const std::string& title, const std::string& text,
                                       int lineCount) {
  const double size = layout_.textSize, bodySize = layout_.bodyTextSize;
  auto titleLabel = makeLabel(title, layout_.textWidth, 1.6 * size, "center", size, HELP_TITLE_FONT,
                              HELP_TITLE_COLOR);
  titleLabel->fixScale();
  auto textLabel = makeLabel(text, layout_.textWidth, bodySize * lineCount, "left", bodySize,
                             HELP_TEXT_FONT, HELP_TEXT_COLOR);
  // The line count gives a first height, which fitHeight replaces. The blank room is added
  // afterwards, or the fit would take it away again: a fitted height of 100 at body size 20
  // becomes 100 + 1.4 * 20 = 128.
  textLabel->fitHeight();
  // Blank room under each text, so the next title stands clearly nearer its own text.
  textLabel->setSize(layout_.textWidth, textLabel->getHeight() + kHelpSectionSpace * bodySize);
  textLabel->fixScale();
  labels_.push_back(titleLabel);
  labels_.push_back(textLabel);
}

void HelpScene::onCloseClick(std::shared_ptr<shell::HelpParams> params) {
  // Taken before the scene goes, run after it has gone.
  auto callback = params ? params->onCloseCallback : nullptr;
  // A close the scene manager refuses (a transition runs) leaves the help open: no callback.
  auto& sm = fl::SceneManager::get();
  auto own = scene();
  const auto& open = sm.getScenes();
  // A click that comes when the scene is no longer among the open ones also stops here, so the
  // callback does not run for it.
  if (!own || sm.isTransitioning() || std::find(open.begin(), open.end(), own) == open.end())
    return;
  // No member is used from here on, because closing may release this object; the callback is a
  // local copy.
  sm.closeScene(fl::SceneCloseParams{{}, {}, own});
  if (callback) callback();
}

// Valid once onCreate has run, as both views are dereferenced.
std::vector<std::shared_ptr<fl::Layer>> HelpScene::layers() const {
  return {dimLayer_, boardView_->layer(), scrollView_->layer(), topLayer_};
}

void HelpScene::onDestroy() {
  shell::safeDestroy(board_);
  shell::safeDestroy(closeButton_);
  if (thumb_) thumb_->dispose();
  if (scroller_) scroller_->dispose();
  // The same four layers that onCreate added in two calls; a layer added there must be listed here
  // too.
  removeFrontLayers({dimLayer_, boardView_->layer(), scrollView_->layer(), topLayer_});
  shell::unloadDialogAssets();
  eng::collectGarbage();
  auto& entry = shell::gameScenes().help;
  // Cleared when stale or when it names this scene, so the entry of another help scene opened
  // meanwhile survives.
  if (entry.expired() || entry.lock() == scene()) entry.reset();
}

void registerHelpScene() {
  fl::SceneManager::get().sceneFactory().modules().add<HelpScene>(shell::HELP_SCENE);
}

}  // namespace screens
