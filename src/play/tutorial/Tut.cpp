/*
 * Runs the tutorial overlay as a small step counter with a set of props per step. init() rewinds
 * the counter and lays the tutorial layer over the board layer; start() moves on by one step if
 * the overlay is waiting, and wait() takes the props off and lets the next start() advance. The
 * cells to light and point at come from the lists in `info`, one list per step, while the third
 * list is corrected from the live board before use. The touch tests read the same step and cells,
 * so what is shown and what is accepted stay together.
 */
#include "play/tutorial/Tut.hpp"

#include "base/BuildSettings.hpp"
#include "base/DeviceFamily.hpp"
#include "base/Geometry.hpp"
#include "base/Scalers.hpp"
#include "base/WLP.hpp"
#include "eng/gfx/QuadDeck.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/manager/TextureManager.hpp"
#include "play/PlayContext.hpp"
#include "puzzle/core/Match3.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace play {

using vantor::CellIndex;

TutTexts tutTextsFor(bool slider, bool phone) {
  TutTexts t;
  t.TUT_TEXT_1 = slider
                     ? "Using your finger, slide the piece from the start to the end of the arrow."
                     : "Using your finger, swap the piece from the start to the end of the arrow.";
  t.TUT_TEXT_2 = t.TUT_TEXT_1;
  t.TUT_TEXT_3 = "Double tap on the power up to use.";
  t.ARROW_1_NAME = slider ? "TUTORIAL-ARROW-3.png" : "TUTORIAL-ARROW-2.png";
  t.ARROW_2_NAME = slider ? "TUTORIAL-ARROW-4.png" : "TUTORIAL-ARROW-2.png";
  t.TUT_FONT_SIZE = phone ? 12 : 24;
  t.TUT_TEXT_SIZE_Y = phone ? 100 : 200;
  t.TUT_TEXT_POS_X = 0;
  return t;
}

std::optional<CellIndex> tutorialPowerupCell(const vantor::BoardView& board,
                                             std::optional<CellIndex> preferred) {
  // The index is checked before the board is read with it, so a preferred cell off the board falls
  // through to the scan.
  if (preferred && vantor::isValidPieceIndex(*preferred) &&
      vantor::isPowerup(board.at(*preferred).value))
    return preferred;
  for (int r = 0; r < vantor::BOARD_ROWS; ++r)
    for (int c = 0; c < vantor::BOARD_COLS; ++c)
      if (vantor::isPowerup(board.at(r, c).value)) return CellIndex(r, c);
  return std::nullopt;
}

namespace {

// The overlay's two blends: the offset sheet and the spotlights lower the frame's alpha (their
// colour is black, so the colour stays); the dark sheet then darkens each pixel by the alpha left.
constexpr eng::BlendMode kLightBlend{eng::BlendFactor::Zero, eng::BlendFactor::OneMinusSrcColor};
// Where the textures are opaque, a frame alpha of 1 falls to 0.5 under the offset sheet and to 0
// under a spotlight. The dark sheet adds black and keeps (1 - alpha) of the colour: nothing at
// alpha 1, half at 0.5 and the full picture at 0.
constexpr eng::BlendMode kDarkBlend{eng::BlendFactor::One, eng::BlendFactor::OneMinusDstAlpha};

std::shared_ptr<eng::Prop> texturedQuad(const std::string& path, double half) {
  auto texture = fl::textureManager().request(path, false, true);
  texture->setFilter(eng::Texture::Filter::Linear);
  auto deck = eng::QuadDeck::make();
  deck->setRect({-half, -half, half, half});
  deck->setTexture(texture);
  auto prop = eng::Prop::make();
  prop->setDeck(deck);
  return prop;
}

void takeOff(const std::shared_ptr<fl::Layer>& layer, const std::shared_ptr<eng::Prop>& prop) {
  if (layer && prop) layer->removeProp(prop);
}

}  // namespace

Tut::Tut(const vantor::BoardGeometry& geometry, BoardSource board, std::function<void()> holdLevel)
    : geometry_(geometry),
      board_(std::move(board)),
      holdLevel_(std::move(holdLevel)),
      texts_(tutTextsFor(base::isSliderEngine(), base::isPhoneFamily(base::deviceFamily()))) {
  barHeight_ = base::layoutIPhoneAdjust(150);
  const base::ViewOffset span = base::layoutViewSpan();
  viewWidth_ = span.x;
  // Positions are measured from the middle of the view, so the top edge lies half the span on the
  // negative side.
  viewTop_ = -span.y / 2;
}

void Tut::init(const std::shared_ptr<eng::Layer>& boardLayer,
               const std::shared_ptr<eng::Layer>& tutorialLayer,
               const vantor::TutorialInfo& tutorialInfo) {
  // A run left unfinished lost its props with its play scene: forget them.
  darkBg = darkOffsetBg = nullptr;
  arrow = nullptr;
  textBg = nullptr;
  text = nullptr;
  piecePointLights.clear();
  // The run's frames (arrows and hand); unloaded when the run ends.
  shell::loadtutorialAssets();
  // A layer of another type gives null here; the steps then still count and hold the level, but
  // show nothing.
  layer = std::dynamic_pointer_cast<fl::Layer>(tutorialLayer);
  if (layer && boardLayer) {
    // Cell centres of the board layer then land on the cells.
    layer->setScl(boardLayer->scl().x, boardLayer->scl().y);
    layer->setLoc(boardLayer->loc().x, boardLayer->loc().y);
  }
  info = tutorialInfo;
  step = STEP_INIT;
  waiting = true;
  maxStep = STEP_3;
  isAddedStep3 = false;
}

bool Tut::start() {
  // Three starts with wait() between them show steps 1, 2 and 3, and a further start gives false.
  // A start while step 1 or 2 still shows returns true and changes nothing.
  if (step >= maxStep) return false;
  if (waiting) {
    // The last step needs a power-up to tap; with none left the tutorial ends instead.
    if (step + 1 == STEP_3 && !takeStep3Cell()) return false;
    nextStep();
  }
  return true;
}

void Tut::nextStep() {
  ++step;
  waiting = false;
  showTutForCurrentStep();
}

// The list is padded to three entries so that index 2 exists even when the caller gave fewer. The
// chosen cell goes into both ends because createArrow() aims at the midpoint of first and last: a
// list {a, b} becomes {at, at}, and the hand lands on that one cell.
bool Tut::takeStep3Cell() {
  while (info.indices.size() < 3)
    info.indices.emplace_back();
  auto& cells = info.indices[2];
  const std::optional<CellIndex> preferred =
      cells.empty() ? std::nullopt : std::optional<CellIndex>(cells.front());
  // Without a board source the preferred cell is taken as it stands, with no test for a power-up.
  const std::optional<CellIndex> at = board_ ? tutorialPowerupCell(board_(), preferred) : preferred;
  if (!at) return false;
  if (cells.empty()) cells.push_back(*at);
  cells.front() = *at;
  cells.back() = *at;
  return true;
}

void Tut::showTutForCurrentStep() {
  if (step < STEP_1 || step > STEP_3) return;
  // The level is held before the layer is looked at, so the pause does not depend on there being
  // anything to draw.
  if (holdLevel_) holdLevel_();
  if (!layer) return;
  createBg();
  // The cell is looked up again here because this method can also be called without going through
  // start().
  if (step == STEP_3 && !takeStep3Cell()) return;
  // Steps count from 1 and lists from 0: step 2 reads list 1. A missing or empty list ends the
  // method before cells.front() is used in createArrow().
  const size_t list = static_cast<size_t>(step - 1);
  if (list >= info.indices.size() || info.indices[list].empty()) return;
  const std::vector<CellIndex>& cells = info.indices[list];
  for (CellIndex c : cells)
    piecePointLights.add(createPiecePointLight(c));
  if (step == STEP_1)
    createArrow(cells, texts_.ARROW_1_NAME, 0, false);
  else if (step == STEP_2)
    createArrow(cells, texts_.ARROW_2_NAME, -90, false);
  else
    createArrow(cells, "touch-hand.png", 0, true);
  createText(step == STEP_1   ? texts_.TUT_TEXT_1
             : step == STEP_2 ? texts_.TUT_TEXT_2
                              : texts_.TUT_TEXT_3);
}

void Tut::createBg() {
  // The offset sheet's light is drawn to the board's size; the phones halve the board, so the
  // sheets are halved with it there.
  const double sheetScale = base::iPhoneAdjust(3);
  // The quad spans 512 units (256 to each side), so a scale of 3 makes it 1536 wide and the halved
  // 1.5 makes it 768.
  darkBg = texturedQuad("images/play-screen/tutorial/background-dark.png", 256);
  darkBg->setScl(sheetScale, sheetScale);
  darkBg->setPriority(TUT_DARK_PRIORITY);
  darkBg->setColor(0, 0, 0, 1);
  darkBg->setBlendMode(kDarkBlend);
  layer->insertProp(darkBg);
  darkOffsetBg = texturedQuad("images/play-screen/tutorial/background-light-offset.png", 256);
  darkOffsetBg->setScl(sheetScale, sheetScale);
  // The lower priority matters more than the order of insertion: the alpha has to be lowered
  // before the dark sheet at 1030 reads it, or the spotlights would have no effect.
  darkOffsetBg->setPriority(TUT_LIGHT_PRIORITY);
  darkOffsetBg->setColor(0, 0, 0, 0.5);
  darkOffsetBg->setBlendMode(kLightBlend);
  layer->insertProp(darkOffsetBg);
}

std::shared_ptr<eng::Prop> Tut::createPiecePointLight(CellIndex cell) {
  auto light = texturedQuad("images/play-screen/tutorial/piece-point-light" + base::ASSET_SUFFIX() +
                                base::PNG_EXTENSION(),
                            base::layoutIPhoneAdjust(38));
  const vantor::Point at = geometry_.getPiecePos(cell.row, cell.col);
  light->setLoc(at.x, at.y);
  light->setPriority(TUT_LIGHT_PRIORITY);
  light->setColor(0, 0, 0, 1);
  light->setBlendMode(kLightBlend);
  layer->insertProp(light);
  return light;
}

void Tut::createArrow(const std::vector<CellIndex>& cells, const std::string& frame,
                      double rotation, bool hand) {
  // Needs a list with at least one cell. For a move, the arrow sits halfway between the first and
  // last cell; for the hand both are the same cell, so the midpoint is that cell and the hand is
  // then shifted by 30 in y.
  const vantor::Point a = geometry_.getPiecePos(cells.front().row, cells.front().col);
  const vantor::Point b = geometry_.getPiecePos(cells.back().row, cells.back().col);
  const base::Point mid = base::getMidPoint(a.x, a.y, b.x, b.y);
  arrow = shell::newSpriteFromSheet(frame, shell::gettutorialAssetId(), layer);
  arrow->setLoc(mid.x, mid.y + (hand ? base::layoutIPhoneAdjust(30) : 0));
  arrow->setRot(rotation);
  arrow->setPriority(TUT_ARROW_PRIORITY);
}

void Tut::createText(const std::string& message) {
  const double sx = layer->scl().x, sy = layer->scl().y;
  // The layer carries the board's scale, so the view's top edge is divided by it to get layer
  // units. Adding half the bar height gives the bar's centre: with a top of -480, a scale of 1 and
  // a bar of 150, barY is -405.
  const double barY = viewTop_ / sy + barHeight_ / 2;
  textBg = fl::Graphics::make(
      fl::Params{{"layer", layer}, {"width", viewWidth_}, {"height", barHeight_}});
  textBg->setPenColor(0, 0, 0, 1);
  textBg->fillRect();
  textBg->setLoc(0, barY);
  textBg->setPriority(TUT_ARROW_PRIORITY);
  text = fl::TextLabel::make(fl::Params{{"layer", layer}});
  text->setTextSize(texts_.TUT_FONT_SIZE);
  text->setFont(TUT_FONT);
  text->setSize(viewWidth_ / sx, texts_.TUT_TEXT_SIZE_Y);
  text->setAlign("center", "center");
  text->setText(message);
  text->setLoc(texts_.TUT_TEXT_POS_X, barY);
  text->setPriority(TUT_TEXT_PRIORITY);
  text->fixScale();
}

void Tut::wait() {
  // The step number is kept, so the next start() goes on from here instead of repeating the step.
  waiting = true;
  clear();
}

void Tut::destroy() {
  // The props come off before the atlas that holds the arrow's frame is unloaded.
  clear();
  shell::unloadtutorialAssets();
}

void Tut::clear() {
  takeOff(layer, darkBg);
  takeOff(layer, darkOffsetBg);
  for (auto [i, light] : piecePointLights.iterate())
    takeOff(layer, light);
  piecePointLights.clear();
  if (arrow) arrow->dispose();
  if (textBg) textBg->dispose();
  if (text) text->dispose();
  // Once these are null, a second clear() finds nothing to take off, so wait() followed by
  // destroy() does no double work.
  darkBg = darkOffsetBg = nullptr;
  arrow = nullptr;
  textBg = nullptr;
  text = nullptr;
}

void Tut::addInfo(const std::vector<CellIndex>& cells) {
  // A list belongs to a step by its position, so the order of calls counts. Lists added before
  // init() are lost, since init() replaces the whole of `info`.
  info.indices.push_back(cells);
}

void Tut::hideArrow() {
  if (arrow) arrow->setVisible(false);
}

bool Tut::isValidTouch(vantor::Point touch) {
  // Between steps no touch is accepted. Step 3 also answers false here, because its tap is tested
  // by isValidStep3() instead.
  if (waiting) return false;
  const CellIndex c = geometry_.getPieceIndex(touch);
  if (step == STEP_1) return c == info.index1 || c == info.desIndex1;
  if (step == STEP_2) return c == info.index2 || c == info.desIndex2;
  return false;
}

bool Tut::isValidStep3(vantor::Point p) {
  if (step != STEP_3 || info.indices.size() < 3 || info.indices[2].empty()) return false;
  // takeStep3Cell() wrote this entry, so the test uses the cell the hand points at. The hit box is
  // one full cell around its centre, and `p` has to be in the same units as getPiecePos().
  const CellIndex cell = info.indices[2].front();
  const vantor::Point c = geometry_.getPiecePos(cell.row, cell.col);
  return base::isTouchAtObjectEx(geometry_.BOARD_CELL_WIDTH, geometry_.BOARD_CELL_HEIGHT, c.x, c.y,
                                 p.x, p.y);
}

}  // namespace play
