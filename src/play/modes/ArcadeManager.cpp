/*
 * Applies the arcade stone rules: the level selects a phase and a required count, and destroyed
 * stones of that phase's kind advance the progress. reportStonesDestroyed passes each gain to the
 * observer and the game board and tells its caller whether the goal is met. showDialogMessage
 * explains a phase once, pausing the engine while the message is open and recording the phase in
 * the saved state.
 */
#include "play/modes/ArcadeManager.hpp"

#include <algorithm>

#include "fl/manager/SceneManager.hpp"
#include "play/PlayContext.hpp"
#include "play/PopInScene.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/modes/ModesTable.hpp"
#include "puzzle/core/Match3.hpp"
#include "shell/app/EnginePause.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneCloseHandlers.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

namespace play {

ArcadeManager& arcadeManager() {
  auto& m = playContext().arcadeManager;
  if (!m) m = std::make_shared<ArcadeManager>();
  return *m;
}

// Leaves the stone counts as they are; reset clears those.
void ArcadeManager::init(std::weak_ptr<RockProgressObserver> observer) {
  observer_ = std::move(observer);
  phase = 1;
}

void ArcadeManager::setRequiredStonesForLevel(int level) {
  // getTimeLimitForLevel, getDisplayIcon and the stone rules read this phase, so set the level
  // before using them.
  phase = arcadePhaseForLevel(level);
  requiredStones = arcadeRequiredStones(level);
}

int ArcadeManager::getProgress() const {
  if (stonesCount == 0) return 0;
  if (requiredStones <= 0) return 100;
  // 5 of 20 stones give 25; the wider type keeps the product from overflowing int.
  return static_cast<int>(static_cast<long long>(stonesCount) * 100 / requiredStones);
}

int ArcadeManager::getTimeLimitForLevel(int level) const {
  return arcadeTimeLimit(phase, level);
}

int ArcadeManager::getDisplayStonesCount() const {
  return std::max(0, requiredStones - stonesCount);
}

std::string ArcadeManager::getDisplayIcon() const {
  return arcadeIconOfPhase(phase);
}

int ArcadeManager::getGenStonesValue(int destroyedValue, int longestLine) {
  return arcadeGenStonesValue(phase, destroyedValue, longestLine);
}

bool ArcadeManager::reportStonesDestroyed(int value, int count) {
  // Stones of another kind change nothing and notify nobody.
  if (value != arcadeStoneOfPhase(phase)) return false;
  stonesCount += count;
  const int progress = getProgress();
  if (auto o = observer_.lock()) o->progressUpdate(progress, stonesCount);
  gameBoard().updateArcadeScore(getDisplayStonesCount());
  // Stays true for further matching reports once the goal has been reached, not just for the
  // first.
  return progress >= 100;
}

bool ArcadeManager::showDialogMessage() {
  eng::TValue& state = shell::savedState();
  if (!state["showedArcadeDialog"].isTable()) state.set("showedArcadeDialog", eng::TValue::table());
  if (state["showedArcadeDialog"][phase].boolean()) return false;

  // Frozen first, so the message's own actions run under the fresh root; a refused opening
  // unfreezes at once and the phase stays unexplained for the next board.
  shell::pauseEngine();
  auto params = popInDialog("msg", "");
  params->msgTxt = arcadeRockMessage(phase);
  // Holds the engine weakly, so an open message does not keep it alive; the pause is lifted even
  // if the engine has gone.
  params->callback = [engine = std::weak_ptr<vantor::Match3>(playContext().vantorEngine)] {
    shell::resumeEngine();
    if (auto e = engine.lock()) e->onArcadeDialogClosed();
  };
  if (!popInScene(shell::DIALOG_SCENE, params, shell::gameScenes().dialog)) {
    shell::resumeEngine();
    return false;
  }
  // Marked only after the message has opened, then written back into the state before that is
  // saved.
  eng::TValue shown = state["showedArcadeDialog"];
  shown.set(phase, true);
  state.set("showedArcadeDialog", std::move(shown));
  shell::GameData::saveState(state);
  return true;
}

}  // namespace play
