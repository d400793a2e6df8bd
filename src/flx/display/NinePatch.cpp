/*
 * Sizes a stretchable image by scale alone: the deck's rectangle stays at the texture's pixel
 * size, and setSize turns the wanted size into a drawn scale on the prop. Three things are
 * therefore kept apart: the wanted size, which getBounds reports, the logical scale the caller
 * set, and the drawn scale. Drawing hands the drawn scale to the deck, while hit tests map the
 * point back to the unscaled rectangle.
 */
#include "flx/display/NinePatch.hpp"

#include "fl/core/Make.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/util/ParamValues.hpp"

namespace fl {

const PropertyRegistry& NinePatch::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&DisplayObject::registry());
    reg.addSetterFunction<NinePatch>(
        "setTexture", [](NinePatch& n, const std::any& v) { n.setTexture(textureFromParam(v)); });
    addResizableSetters<NinePatch>(reg);
    addNumbersSetter<NinePatch>(reg, "stretchColumns", 3, [](NinePatch& n, const auto& v) {
      n.setStretchColumns(v[0], v[1], v[2]);
    });
    addNumbersSetter<NinePatch>(reg, "stretchRows", 3, [](NinePatch& n, const auto& v) {
      n.setStretchRows(v[0], v[1], v[2]);
    });
    return reg;
  }();
  return r;
}

std::shared_ptr<NinePatch> NinePatch::make(const std::string& texture) {
  return fl::make<NinePatch>(Params{{"texture", texture}});
}

void NinePatch::init(const Params& params) {
  // The deck must exist before the base init handles the parameters, because applyTexture and the
  // stretch setters use it without a check.
  deck_ = eng::StretchPatchDeck::make();
  setDeck(deck_);
  DisplayObject::init(params);
}

void NinePatch::applyTexture(const std::shared_ptr<eng::Texture>& texture) {
  deck_->setTexture(texture);
}

void NinePatch::sizeToTexture(const eng::Texture& texture) {
  setSize(texture.width(), texture.height());
}

void NinePatch::setSize(std::optional<double> w, std::optional<double> h) {
  const auto& texture = getTexture();
  if (!texture) throw ProgrammingError("NinePatch: setSize needs a texture");
  width_ = w.value_or(width_);
  height_ = h.value_or(height_);
  const double iw = texture->width(), ih = texture->height();
  deck_->setRect({-iw / 2, -ih / 2, iw / 2, ih / 2});
  // A 100 × 50 image set to 200 × 50 at logical scale 1 is drawn at 2 by 1. The drawn scale is
  // assigned afresh here, not multiplied; an image side of 0 gives scale 0 instead of a division
  // by zero.
  eng::Prop::setScl(logicalScale_.x * (iw > 0 ? width_ / iw : 0),
                    logicalScale_.y * (ih > 0 ? height_ / ih : 0), logicalScale_.z);
}

void NinePatch::setScl(double x, double y, double z) {
  logicalScale_ = {x, y, z};
  const eng::Vec3 drawn = scl();
  eng::Prop::setScl(drawn.x * x, drawn.y * y, drawn.z * z);
}

std::shared_ptr<eng::EaseAction> NinePatch::seekScl(double x, double y, double z, double sec,
                                                    eng::Ease mode) {
  const eng::Vec3 drawn = scl();
  // The targets are end values, not factors: a drawn scale of 2 with x = 1.5 animates to 3.
  return seekAttrs({{eng::Attr::SCL_X, drawn.x * x},
                    {eng::Attr::SCL_Y, drawn.y * y},
                    {eng::Attr::SCL_Z, drawn.z * z}},
                   sec, mode);
}

eng::StretchPatchDeck::Spans NinePatch::spans(double a, double b, double c) {
  return {eng::StretchPatchDeck::Span{a, false}, eng::StretchPatchDeck::Span{b, true},
          eng::StretchPatchDeck::Span{c, false}};
}

void NinePatch::setStretchColumns(double c1, double c2, double c3) {
  deck_->setColumns(spans(c1, c2, c3));
}

void NinePatch::setStretchRows(double r1, double r2, double r3) {
  deck_->setRows(spans(r1, r2, r3));
}

std::optional<eng::Rect> NinePatch::getBounds() const {
  return eng::Rect{-width_ / 2, -height_ / 2, width_ / 2, height_ / 2};
}

bool NinePatch::hitTestWorld(double x, double y, double) const {
  // A point that cannot be mapped back counts as a miss.
  auto model = worldToModel(x, y);
  return model && deck_->rect().normalized().contains(model->x, model->y);
}

void NinePatch::drawContent(const eng::Color& color, eng::DrawSink& sink) const {
  deck_->drawScaled(color, sink, scl().x, scl().y);
}

}  // namespace fl
