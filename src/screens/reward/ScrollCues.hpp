#pragma once
// The signs that a scroll list goes on past its window: a chevron at the window's foot while
// offers lie below it, one turned over at its head while offers lie above. They stand on a layer
// above the list's window and follow the list as it scrolls (update() once a frame).
#include <memory>

#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/gui/Scroller.hpp"

namespace screens {

class ScrollCues {
 public:
  // Both cues on `cueLayer`, astride the edges of the list's window (its layer's viewport) but
  // below `ceiling` and above `floor` (the texts next to the window, in the cue layer's world).
  ScrollCues(const std::shared_ptr<fl::Layer>& cueLayer, const fl::Layer& window, double ceiling,
             double floor);
  ScrollCues(const ScrollCues&) = delete;
  ScrollCues& operator=(const ScrollCues&) = delete;
  ~ScrollCues();

  // Shows each cue while some of the list lies past its edge of the window.
  void update(const fl::Scroller& list, const fl::Layer& window);
  bool showsMoreBelow() const;
  bool showsMoreAbove() const;
  const std::shared_ptr<fl::Sprite>& below() const { return below_; }
  const std::shared_ptr<fl::Sprite>& above() const { return above_; }

 private:
  std::shared_ptr<fl::Sprite> below_, above_;
};

}  // namespace screens
