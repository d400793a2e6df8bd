#pragma once
// A map sprite that repeats one whole texture endlessly at its own size, both ways.
#include "flx/display/MapSprite.hpp"

namespace fl {

class BackgroundSprite : public MapSprite {
 public:
  // Repetition on for both axes, then the params.
  void init(const Params& params) override;

 protected:
  // One cell of the texture's size showing the whole texture.
  void applyTexture(const std::shared_ptr<eng::Texture>& texture) override;
};

}  // namespace fl
