/*
 * Cuts one texture into numbered quads and plays frame animations by stepping the deck's index
 * through those numbers. A texture has to be set before the frames, because their pixel rectangles
 * are divided by its size; the two grid methods compute rectangles and end in setSheets.
 * setSheetAnim builds one curve animator per name, and playAnim makes one of them current.
 * playAnimWithCallback adds a separate timer that reports the end, and stopAnim stops both.
 */
#include "fl/display/SpriteSheet.hpp"

#include <cmath>

#include "base/WLP.hpp"
#include "eng/gfx/AnimCurve.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/util/ValueCast.hpp"

namespace fl {

const PropertyRegistry& SpriteSheet::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&DisplayObject::registry());
    reg.addSetterFunction<SpriteSheet>(
        "setTexture", [](SpriteSheet& s, const std::any& v) { s.setTexture(textureFromParam(v)); });
    reg.addSetterFunction<SpriteSheet>("setSheetAnims", [](SpriteSheet& s, const std::any& v) {
      s.setSheetAnims(valueAs<std::vector<SheetAnimSpec>>(v, "sheetAnims"));
    });
    reg.addSetterFunction<SpriteSheet>("setSheets", [](SpriteSheet& s, const std::any& v) {
      s.setSheets(valueAs<std::vector<SheetFrame>>(v, "sheets"));
    });
    return reg;
  }();
  return r;
}

void SpriteSheet::init(const Params& params) {
  setTouchEnabled(true);
  // The deck has to exist before copyParams runs, since a texture among the parameters ends in
  // applyTexture, which writes to deck_.
  deck_ = eng::IndexedQuadDeck::make();
  setDeck(deck_);
  setScl(scl().x * base::GLOBAL_SCALE_X(), scl().y * base::GLOBAL_SCALE_Y());
  copyParams(params);
}

void SpriteSheet::applyTexture(const std::shared_ptr<eng::Texture>& texture) {
  deck_->setTexture(texture);
}

void SpriteSheet::setTiledSheets(std::optional<double> tileW, std::optional<double> tileH,
                                 std::optional<int> cols, std::optional<int> rows, double spacing,
                                 double margin) {
  if (!texture_) throw ProgrammingError("setTiledSheets: no texture");
  if (!tileW || !tileH || *tileW <= 0 || *tileH <= 0) {
    throw ProgrammingError("setTiledSheets: tile size required");
  }
  // A count that is given is used as it is. Otherwise a texture 257 wide with margin 1, spacing 2
  // and tiles of 62 gives floor(256 / 64) = 4 columns, and column 1 starts at x = 1 * 64 + 1 = 65.
  int c = cols ? *cols
               : static_cast<int>(std::floor((texture_->width() - margin) / (*tileW + spacing)));
  int r = rows ? *rows
               : static_cast<int>(std::floor((texture_->height() - margin) / (*tileH + spacing)));
  std::vector<SheetFrame> frames;
  for (int row = 0; row < r; ++row) {
    for (int col = 0; col < c; ++col) {
      frames.push_back(
          {col * (*tileW + spacing) + margin, row * (*tileH + spacing) + margin, *tileW, *tileH});
    }
  }
  setSheets(frames);
}

void SpriteSheet::setTileSize(int cols, int rows) {
  if (!texture_) throw ProgrammingError("setTileSize: no texture");
  if (cols <= 0 || rows <= 0) throw ProgrammingError("setTileSize: counts must be positive");
  // The counts go along with the tile size, so a quotient that isn't exact can't cost a row or
  // column when setTiledSheets would round down.
  setTiledSheets(static_cast<double>(texture_->width()) / cols,
                 static_cast<double>(texture_->height()) / rows, cols, rows);
}

void SpriteSheet::setSheets(const std::vector<SheetFrame>& frames) {
  if (!texture_) throw ProgrammingError("setSheets: no texture");
  double tw = texture_->width(), th = texture_->height();
  deck_->reserve(static_cast<int>(frames.size()));
  for (size_t i = 0; i < frames.size(); ++i) {
    const auto& f = frames[i];
    double hw = f.width / 2, hh = f.height / 2;
    double u0 = f.x / tw, v0 = f.y / th, u1 = (f.x + f.width) / tw, v1 = (f.y + f.height) / th;
    // Deck indexes start at 1, as do the frame numbers in the animations. Corners and texture
    // coordinates run in the same order: in a 256-wide texture a frame at x 64, 64 wide, spans -32
    // to 32 on the deck and 0.25 to 0.5 in u.
    deck_->setQuad(static_cast<int>(i) + 1, {{{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}},
                   {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}});
  }
  sheetSize_ = static_cast<int>(frames.size());
}

void SpriteSheet::setSheetAnims(const std::vector<SheetAnimSpec>& specs) {
  for (size_t i = 0; i < specs.size(); ++i) {
    const auto& spec = specs[i];
    setSheetAnim(spec.name.value_or(std::to_string(i + 1)), spec.indexes, spec.sec, spec.mode);
  }
}

void SpriteSheet::setSheetAnim(const std::string& name, const std::vector<int>& indexes, double sec,
                               std::optional<eng::Timer::Mode> mode) {
  auto curve = eng::AnimCurve::make();
  // Steps keep the index on whole frame numbers; blending between keys would give values between
  // two frames. Indexes {1, 2, 3} at 0.1 s put keys at 0, 0.1 and 0.2, and the closing key repeats
  // 3 at 0.3.
  curve->setStepMode(true);
  for (size_t i = 0; i < indexes.size(); ++i)
    curve->addKey(sec * static_cast<double>(i), indexes[i]);
  // The last frame shows as long as the others, also when looping.
  if (!indexes.empty()) curve->addKey(sec * static_cast<double>(indexes.size()), indexes.back());
  animMode_ = mode.value_or(eng::Timer::Mode::Loop);
  auto anim = eng::CurveAnimator::make(curve, eng::Attr::INDEX,
                                       animMode_ == eng::Timer::Mode::Loop
                                           ? eng::CurveAnimator::Mode::Loop
                                           : eng::CurveAnimator::Mode::PlayOnce);
  anim->addTarget(shared_from_this());
  // A name defined again replaces its table entry, but currentAnim_ keeps the former animator
  // until playAnim is called.
  animTable_[name] = anim;
  animTime_ = sec * static_cast<double>(indexes.size());
}

std::shared_ptr<eng::CurveAnimator> SpriteSheet::getSheetAnim(const std::string& name) const {
  auto it = animTable_.find(name);
  return it == animTable_.end() ? nullptr : it->second;
}

void SpriteSheet::playAnim(const std::string& name) {
  // The running animation is stopped before the switch, because two active animators would both
  // drive the index of this sheet.
  if (currentAnim_ && currentAnim_->isActive()) currentAnim_->stop();
  if (auto anim = getSheetAnim(name)) currentAnim_ = anim;
  if (currentAnim_) currentAnim_->start();
}

void SpriteSheet::playAnimWithCallback(const std::string& name,
                                       std::function<void(SpriteSheet&)> onEnd) {
  playAnim(name);
  if (!currentAnim_ || animMode_ != eng::Timer::Mode::PlayOnce) return;
  onAnimEnd_ = std::move(onEnd);
  if (timer_) timer_->stop();  // a second call replaces the pending end
  timer_ = eng::Timer::make(animTime_);
  // The timer's callback holds the sheet weakly, so a pending end doesn't keep it alive; if the
  // sheet is gone by then, nothing is called.
  std::weak_ptr<SpriteSheet> weak = std::static_pointer_cast<SpriteSheet>(self());
  timer_->setOnComplete([weak] {
    if (auto s = weak.lock()) s->onAnimListener();
  });
  timer_->start();
}

void SpriteSheet::onAnimListener() {
  if (timer_) timer_->stop();
  timer_.reset();
  if (onAnimEnd_) onAnimEnd_(*this);
}

void SpriteSheet::stopAnim() {
  if (!currentAnim_) return;
  currentAnim_->stop();
  if (timer_) timer_->stop();
  timer_.reset();
}

bool SpriteSheet::isCurrentAnim(const std::string& name) const {
  // Compares animators, not names, so a name redefined while its former animation is current gives
  // false until it is played again.
  return getSheetAnim(name) == currentAnim_;
}

}  // namespace fl
