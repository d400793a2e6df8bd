#pragma once
// A single image on a one-quad deck, pre-scaled by the global scale so one texture pixel covers one
// view pixel. Selected pieces bounce (a wandering scale); buttons may cycle their tint.
#include <memory>
#include <optional>

#include "eng/core/EaseAction.hpp"
#include "eng/gfx/QuadDeck.hpp"
#include "fl/display/DisplayObject.hpp"
#include "fl/display/Resizable.hpp"
#include "fl/display/TextureDrawable.hpp"

namespace base {
struct TimerRecord;
}

namespace fl {

class Sprite : public DisplayObject, public TextureDrawable, public Resizable {
 public:
  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  void init(const Params& params) override;

  // The deck the sprite shows; the atlas loader puts its own deck here.
  const std::shared_ptr<eng::Deck>& spriteDeck() const { return deck_; }
  void setSpriteDeck(std::shared_ptr<eng::Deck> deck);

  // A missing side comes from the texture's pixels, or the current size without a texture.
  void setSize(std::optional<double> w, std::optional<double> h) override;
  void setSize(double w, double h) { setSize(std::optional(w), std::optional(h)); }
  double getWidth() const override { return KOVOPropUtil::getWidth(); }
  double getHeight() const override { return KOVOPropUtil::getHeight(); }

  // Drops the texture's file from the texture cache at once.
  void release();

  // Endless scale jitter around the base scale, up to force/1000 of the global scale each way.
  void bounce(int force = 100);
  // Stops the running step; isBouncing and the base scale stay.
  void stopBounce();
  // Stops for good and returns to the base scale.
  void endBounce();
  bool isBouncing() const { return bouncing_; }
  // The base scale of the bounce (the piece factory presets it).
  void setBaseScale(double sx, double sy) { baseScale_ = eng::Vec2{sx, sy}; }

  void autoTransformColor();
  void stopAutoTransformColor();
  void endAutoTransformColor();
  bool isTransformColor() const { return transformColor_; }

  // Leaves group and layer, and stops the bounce and the colour cycle.
  void dispose() override;

 protected:
  void applyTexture(const std::shared_ptr<eng::Texture>& texture) override;
  void sizeToTexture(const eng::Texture& texture) override;

 private:
  std::shared_ptr<eng::Deck> deck_;
  std::shared_ptr<eng::QuadDeck> quad_;  // the own deck, while it is the one shown

  bool bouncing_ = false;
  std::optional<eng::Vec2> baseScale_;
  std::shared_ptr<eng::EaseAction> bounceAnim_;

  bool transformColor_ = false;
  std::optional<eng::Color> tint_;  // unset until the first tint animation
  int waitsInARow_ = 0;
  std::shared_ptr<base::TimerRecord> waitTimer_;
  std::shared_ptr<eng::EaseAction> tintAnim_;
};

}  // namespace fl
