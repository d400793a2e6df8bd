#pragma once
// A skin image drawn on a stretch-patch deck: sized by scaling the image, with the corners kept at
// their pixel size. The deck's rectangle is the image's own size; setSize reaches the width and
// height through the drawn scale, while getScl reports the logical scale the caller set. Unlike a
// sprite it is not pre-scaled by the global scale.
#include <memory>
#include <optional>
#include <string>

#include "eng/core/EaseAction.hpp"
#include "eng/gfx/StretchPatchDeck.hpp"
#include "fl/display/DisplayObject.hpp"
#include "fl/display/Resizable.hpp"
#include "fl/display/TextureDrawable.hpp"

namespace fl {

class NinePatch : public DisplayObject, public TextureDrawable, public Resizable {
 public:
  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  // A nine-patch of that skin image.
  static std::shared_ptr<NinePatch> make(const std::string& texture);
  void init(const Params& params) override;

  // Requires the texture (raises without one); a missing side keeps its value.
  void setSize(std::optional<double> w, std::optional<double> h) override;
  void setSize(double w, double h) { setSize(std::optional(w), std::optional(h)); }
  double getWidth() const override { return width_; }
  double getHeight() const override { return height_; }

  // Records the logical scale and multiplies the drawn scale by it.
  void setScl(double x, double y, double z = 1);
  eng::Vec3 getScl() const { return logicalScale_; }
  // Animates the drawn scale to its current value times (x, y, z); the logical scale stays.
  std::shared_ptr<eng::EaseAction> seekScl(double x, double y, double z, double sec,
                                           eng::Ease mode = eng::Ease::Smooth);

  // The three fractions of the image's columns or rows; the middle one stretches.
  void setStretchColumns(double c1, double c2, double c3);
  void setStretchRows(double r1, double r2, double r3);

  // The rectangle of the set size centred on the origin.
  std::optional<eng::Rect> getBounds() const override;
  // Against the drawn area.
  bool hitTestWorld(double x, double y, double z = 0) const override;
  void drawContent(const eng::Color& color, eng::DrawSink& sink) const override;

  const std::shared_ptr<eng::StretchPatchDeck>& patchDeck() const { return deck_; }

 protected:
  void applyTexture(const std::shared_ptr<eng::Texture>& texture) override;
  void sizeToTexture(const eng::Texture& texture) override;

 private:
  static eng::StretchPatchDeck::Spans spans(double a, double b, double c);

  std::shared_ptr<eng::StretchPatchDeck> deck_;
  double width_ = 0, height_ = 0;
  eng::Vec3 logicalScale_{1, 1, 1};
};

}  // namespace fl
