#pragma once
// The play backgrounds (`backgroundManager`): the first background of a play scene fades in, and
// when the piece art changes the next one of the game's order cross-fades over it. Two holders
// take turns, so one can fade out while the other fades in.
#include <memory>
#include <string>

#include "fl/display/ActionScope.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "play/PlayContext.hpp"

namespace play {

inline constexpr double BACKGROUND_FADE_SECONDS = 5;
// The backgrounds' draw priority on their own layer.
inline constexpr int GAME_BOARD_BACKGROUND_LAYER = 1;

class BackgroundManager {
 public:
  // Position 0, `bg` the holder to show; keeps the layer and the board's scale.
  void init(std::shared_ptr<fl::Layer> layer, double scaleX, double scaleY);
  // The next background of the order: faded in when it is the scene's first, else cross-faded.
  void loadBackground();
  // Takes both holders' backgrounds off and ends any fade (the play scene goes).
  void unloadBackground();
  // Fades in background `position` of the order (from 1, wrapping) in place of the one shown, for
  // a continued game whose art changed since its start; nothing when it already shows.
  void showPosition(int position);

  int bgNum = 0;
  std::shared_ptr<fl::Layer> layer;
  std::shared_ptr<fl::Sprite> bg, bgOther;
  bool other = false;
  double sclx = 1, scly = 1;
  std::string bgImageFile;

 private:
  std::shared_ptr<fl::Sprite> makeBackground();
  void switchBackground();
  fl::ActionScope scope_{playScope};
};

// The file of a background number for the device's asset set.
std::string backgroundFile(int number);

BackgroundManager& backgroundManager();

}  // namespace play
