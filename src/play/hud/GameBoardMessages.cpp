// The head-up display's board messages ("Get Ready!", "Level Up!", "Sector Change"), the
// "No Moves!" panel and the attention sparkles.
#include "base/WLP.hpp"
#include "play/hud/EffectCatalogue.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/hud/HudLayout.hpp"
#include "puzzle/shell/DeviceBoard.hpp"

namespace play {
namespace {

constexpr double kMessageHoldSeconds = 2;
constexpr double kMessageFadeSeconds = 1;
// This is an amount added to the scale, as a multiple of the present scale, not the final factor.
// The panel's 1.8 gains 1.8 * 6 = 10.8 and ends at 12.6, seven times its start.
constexpr double kMessageGrowth = 6;
constexpr double kPanelScaleX = 1.8, kPanelScaleY = 1.2;

}  // namespace

void GameBoard::showMessage(const std::string& text) {
  if (!layer) return;
  const vantor::Point mid = vantor::boardGeometryForProfile().BOARD_MIDDLE_POS;
  auto panel = frame("message-bar.png", layer);
  panel->setLoc(mid.x, mid.y);
  panel->setScale(kPanelScaleX, kPanelScaleY);
  // The exact text picks the size: "Sector Change" is set at 0.8 of the usual size, 48 instead of
  // 60 on a tablet and 24 instead of 30 on a phone. A change to that wording at the caller must be
  // made here too.
  const double size = layout_.READY_MESSAGE_TEXT_FONT_SIZE * (text == "Sector Change" ? 0.8 : 1);
  auto msg = label({.text = text,
                    .font = GAME_BOARD_MESSAGE_TEXT_FONT,
                    .size = size,
                    .width = layout_.TEXT_READY_MESSAGE_SIZE_W * 2,
                    .height = layout_.TEXT_READY_MESSAGE_SIZE_H,
                    .color = GOLD_COLOR});
  msg->setLoc(mid.x, mid.y);
  msg->fixScale();

  // Held, then both grow to 7 times their size while they fade; then they go. Each message is on
  // its own: two within 3 s overlap.
  std::weak_ptr<fl::Sprite> weakPanel = panel;
  std::weak_ptr<fl::TextLabel> weakMsg = msg;
  // The callbacks hold only weak pointers, so they do not keep the sprites alive; whatever has
  // gone by then is skipped.
  scope_.after(kMessageHoldSeconds, [this, weakPanel, weakMsg] {
    const std::shared_ptr<eng::Prop> both[] = {weakPanel.lock(), weakMsg.lock()};
    for (const auto& p : both) {
      if (!p) continue;
      scope_.run(p->seekColor({0, 0, 0, 0}, kMessageFadeSeconds));
      scope_.run(p->moveScl(p->scl().x * kMessageGrowth, p->scl().y * kMessageGrowth,
                            kMessageFadeSeconds));
    }
    // Started together with the fade and just as long, so both are disposed of 3 s after the
    // message appeared.
    scope_.after(kMessageFadeSeconds, [weakPanel, weakMsg] {
      if (auto p = weakPanel.lock()) p->dispose();
      if (auto m = weakMsg.lock()) m->dispose();
    });
  });
  // The layer holds both until then.
}

// Unlike showMessage, this panel has no timer and stays until hideNoMovesText. panelNoMoves
// doubles as the flag behind isShowingNoMoves, and testing it here stops a second panel from being
// stacked on the first.
void GameBoard::showNoMovesText() {
  if (panelNoMoves || !layer) return;
  const vantor::Point mid = vantor::boardGeometryForProfile().BOARD_MIDDLE_POS;
  panelNoMoves = frame("message-bar.png", layer);
  panelNoMoves->setLoc(mid.x, mid.y);
  panelNoMoves->setScale(kPanelScaleX, kPanelScaleY);
  msgNoMoves = label({.text = "No Moves!",
                      .font = GAME_BOARD_MESSAGE_TEXT_FONT,
                      .size = layout_.READY_MESSAGE_TEXT_FONT_SIZE,
                      .width = layout_.TEXT_LEVELUP_MESSAGE_SIZE_W * 2,
                      .height = layout_.TEXT_LEVELUP_MESSAGE_SIZE_H,
                      .color = GOLD_COLOR});
  msgNoMoves->setLoc(mid.x, mid.y);
  msgNoMoves->fixScale();
}

// The animated flag is ignored and both parts go at once. Clearing the pointers lets
// showNoMovesText build again, and a call with nothing shown does nothing.
void GameBoard::hideNoMovesText(bool) {
  if (panelNoMoves) panelNoMoves->dispose();
  if (msgNoMoves) msgNoMoves->dispose();
  panelNoMoves = nullptr;
  msgNoMoves = nullptr;
}

// A plain match of three gets no sparkles. Above that the area around the score grows by 100 a
// side for each piece, so four pieces give 400 by 400 and five give 500 by 500.
void GameBoard::showMatchedMessage(int pieces) {
  if (pieces <= 3 || !scoreText) return;
  showAttention(layer, scoreText->loc().x, scoreText->loc().y, 100.0 * pieces, 100.0 * pieces);
}

// The caller chooses the layer, which need not be the HUD's; with a null one nothing is drawn.
void GameBoard::showAttention(const LayerPtr& onLayer, double x, double y, double width,
                              double height) {
  if (onLayer) particleHelper().createSparkingEffect(onLayer, x, y, width, height, 1);
}

}  // namespace play
