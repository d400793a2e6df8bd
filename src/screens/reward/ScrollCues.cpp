#include "screens/reward/ScrollCues.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "eng/gfx/Geometry.hpp"
#include "screens/BoardPane.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace screens {
namespace {

// How large the cue shows against its frame.
constexpr double kCueScale = 0.7;

// The window's top and bottom edges in its own world.
std::pair<double, double> edgesOf(const eng::Layer& window) {
  const eng::Viewport& vp = *window.viewport();
  const auto back = vp.transform().inverse();
  if (!back) return {0, 0};
  return {back->apply(0, 0).y, back->apply(0, vp.height).y};
}

std::shared_ptr<fl::Sprite> makeCue(const std::shared_ptr<fl::Layer>& layer, bool up) {
  auto cue = shell::newSpriteFromSheet("SCROLL-MORE.png", shell::getDialogAssetId(), layer);
  cue->setScale(kCueScale, kCueScale);
  if (up) cue->setRot(180);
  cue->setVisible(false);
  return cue;
}

}  // namespace

ScrollCues::ScrollCues(const std::shared_ptr<fl::Layer>& cueLayer, const fl::Layer& window,
                       double ceiling, double floor)
    : below_(makeCue(cueLayer, false)), above_(makeCue(cueLayer, true)) {
  const auto [top, bottom] = edgesOf(window);
  const double h = below_->getHeight() * kCueScale;
  const eng::Vec2 foot = pointOnLayer(window, *cueLayer, 0, bottom);
  const eng::Vec2 head = pointOnLayer(window, *cueLayer, 0, top);
  // Astride the window's edges, clear of what stands above and below the window.
  const double air = h / 8;
  below_->setLoc(foot.x, std::min(foot.y, floor - h / 2 - air));
  above_->setLoc(head.x, std::max(head.y, ceiling + h / 2 + air));
}

ScrollCues::~ScrollCues() {
  for (auto* cue : {&below_, &above_})
    if (*cue) (*cue)->dispose();
}

void ScrollCues::update(const fl::Scroller& list, const fl::Layer& window) {
  const auto [top, bottom] = edgesOf(window);
  bool moreBelow = false, moreAbove = false;
  for (const auto& row : list.getLayoutChildren()) {
    const double y = list.loc().y + row->loc().y, h = row->getHeight() / 2;
    // Less than a pixel's rounding past an edge is no more to see.
    moreBelow = moreBelow || y + h > bottom + 0.5;
    moreAbove = moreAbove || y - h < top - 0.5;
  }
  below_->setVisible(moreBelow);
  above_->setVisible(moreAbove);
}

bool ScrollCues::showsMoreBelow() const {
  return below_->visible();
}

bool ScrollCues::showsMoreAbove() const {
  return above_->visible();
}

}  // namespace screens
