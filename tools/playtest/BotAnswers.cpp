/*
 * Picks the reply to a question the game shows, from the dialog on top at the moment of the call,
 * and keeps nothing between calls. dialogOnTop() yields the dialog's id, and answerToDialogOnTop()
 * turns a known id into a button to tap or the back key. Other dialogs get no answer.
 */
#include "BotAnswers.hpp"

#include <string>

#include "PropFinder.hpp"
#include "fl/manager/SceneManager.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneCloseHandlers.hpp"

namespace vantor {
namespace {

// The kind of the dialog on top ("yesNo", "gameOver"...); empty when the top scene is no dialog.
std::string dialogOnTop() {
  auto& scenes = fl::SceneManager::get();
  auto dialog = shell::gameScenes().dialog.lock();
  if (!dialog || scenes.getCurrentScene() != dialog || scenes.isTransitioning()) return {};
  auto* handler = dynamic_cast<shell::DialogSceneHandler*>(dialog->sceneHandler().get());
  auto params = handler ? handler->topDialogParams() : nullptr;
  return params ? params->dialogId : std::string();
}

std::optional<BotAnswer> tapOn(const char* button) {
  auto at = windowCentreOfProp(button);
  // A button that is not on show gives no answer, so a later call can try again.
  if (!at) return std::nullopt;
  return BotAnswer{BotAnswer::Kind::Tap, *at};
}

}  // namespace

std::optional<BotAnswer> answerToDialogOnTop(const BotChoices& choices) {
  const std::string dialog = dialogOnTop();
  if (dialog == "yesNo") return tapOn("NO-BUTTON.png");
  if (dialog == "newGameConfirm")
    return tapOn(choices.newGame ? "NEW-GAME-BUTTON.png" : "CONTINUE-BUTTON.png");
  if (dialog == "gameOver") return tapOn("CONTINUE-BUTTON.png");  // Retry: a soak goes on
  if (dialog == "msg" && !shell::gameScenes().game.expired())
    return BotAnswer{BotAnswer::Kind::BackKey, {}};
  return std::nullopt;
}

}  // namespace vantor
