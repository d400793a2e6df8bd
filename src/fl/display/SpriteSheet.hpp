#pragma once
// Frames of one texture on an indexed deck, with named frame animations that drive the deck index.
// Pre-scaled by the global scale like a sprite; its frames alone give it a size.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/core/Timer.hpp"
#include "eng/gfx/CurveAnimator.hpp"
#include "eng/gfx/IndexedQuadDeck.hpp"
#include "fl/display/DisplayObject.hpp"
#include "fl/display/TextureDrawable.hpp"

namespace fl {

// One frame animation: frame numbers from 1, seconds per frame, loop unless play-once.
struct SheetAnimSpec {
  std::optional<std::string> name;  // its 1-based position in the list when absent
  std::vector<int> indexes;
  double sec = 0;
  std::optional<eng::Timer::Mode> mode;
};

// A frame rectangle in texture pixels.
struct SheetFrame {
  double x = 0, y = 0, width = 0, height = 0;
};

class SpriteSheet : public DisplayObject, public TextureDrawable {
 public:
  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  void init(const Params& params) override;

  const std::shared_ptr<eng::IndexedQuadDeck>& sheetDeck() const { return deck_; }
  int sheetSize() const { return sheetSize_; }

  // Frames of a grid, row by row from the top; missing counts fill the texture. Raises without a
  // texture or tile size.
  void setTiledSheets(std::optional<double> tileW, std::optional<double> tileH,
                      std::optional<int> cols = std::nullopt,
                      std::optional<int> rows = std::nullopt, double spacing = 0,
                      double margin = 0);
  // cols x rows equal frames over the whole texture.
  void setTileSize(int cols, int rows);
  // One centred deck frame per texture rectangle.
  void setSheets(const std::vector<SheetFrame>& frames);

  void setSheetAnims(const std::vector<SheetAnimSpec>& specs);
  void setSheetAnim(const std::string& name, const std::vector<int>& indexes, double sec,
                    std::optional<eng::Timer::Mode> mode = std::nullopt);
  std::shared_ptr<eng::CurveAnimator> getSheetAnim(const std::string& name) const;
  double animTime() const { return animTime_; }
  eng::Timer::Mode animMode() const { return animMode_; }

  // Restarts the named animation (or the current one when the name is not defined).
  void playAnim(const std::string& name);
  // As playAnim; a play-once animation then calls onEnd(sheet) after its whole time.
  void playAnimWithCallback(const std::string& name, std::function<void(SpriteSheet&)> onEnd);
  // Stops the current animation and its end timer; no callback.
  void stopAnim();
  bool isCurrentAnim(const std::string& name) const;

 protected:
  void applyTexture(const std::shared_ptr<eng::Texture>& texture) override;

 private:
  // The end of the end timer.
  void onAnimListener();

  std::shared_ptr<eng::IndexedQuadDeck> deck_;
  int sheetSize_ = 0;
  std::map<std::string, std::shared_ptr<eng::CurveAnimator>> animTable_;
  double animTime_ = 0;
  eng::Timer::Mode animMode_ = eng::Timer::Mode::Loop;
  std::shared_ptr<eng::CurveAnimator> currentAnim_;
  std::shared_ptr<eng::Timer> timer_;
  std::function<void(SpriteSheet&)> onAnimEnd_;
};

}  // namespace fl
