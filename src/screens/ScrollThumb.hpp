#pragma once
// A thin track and thumb at the right edge of a scroll list's window that stand still while the
// list moves, so a player sees at once that the list scrolls, how much of it shows and where the
// window is. Shown only while the list is longer than its window; it follows the list every
// frame until disposed.
#include <memory>

#include "eng/gfx/Color.hpp"
#include "fl/display/Graphics.hpp"
#include "fl/gui/Scroller.hpp"
#include "fl/gui/View.hpp"

namespace screens {

class ScrollThumb {
 public:
  // Where it stands in its view, in view units: its width, its right side `side` in from the
  // view's right edge and its ends `ends` in from the view's top and bottom.
  struct Look {
    eng::Color colour;  // the thumb's; its track is fainter
    double width = 0, side = 0, ends = 0;
  };
  static std::shared_ptr<ScrollThumb> attach(const std::shared_ptr<fl::View>& view,
                                             const std::shared_ptr<fl::Scroller>& list,
                                             const Look& look);
  void dispose();

  // Where the thumb stands, down the view from its top: the track's top and length, the
  // thumb's top and length (0 while the list fits its window).
  struct Place {
    double trackTop = 0, trackLength = 0, thumbTop = 0, thumbLength = 0;
  };
  Place place() const;
  const std::shared_ptr<fl::Graphics>& thumb() const { return thumb_; }

 private:
  // One frame; true once disposed.
  bool follow();

  std::weak_ptr<fl::View> view_;
  std::weak_ptr<fl::Scroller> list_;
  Look look_;
  std::shared_ptr<fl::Graphics> track_, thumb_;
  double shownTop_ = -1, shownLength_ = -1;
  bool disposed_ = false;
};

}  // namespace screens
