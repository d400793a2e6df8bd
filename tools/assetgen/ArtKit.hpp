#pragma once
// Drawing pieces shared by the atlas frames, the skins and the effects.
#include <string>

#include "Canvas.hpp"

namespace assetgen {

// The canvas's whole area in design units.
Box whole(const Canvas& c);
// A top-to-bottom gradient between y0 and y1.
Paint vertical(Rgba top, Rgba bottom, double y0, double y1);
// A framed panel: dark body, light rim, soft inner top light.
void panel(Canvas& c, double cx, double cy, double hw, double hh, double radius, Rgba body);
// A round button face filling the canvas (or of the given radius, centred), darker when pressed.
void roundButton(Canvas& c, Rgba col, bool pressed, double radius = 0);
// A pill button of the canvas's size with its label.
void labelButton(Canvas& c, const std::string& text, Rgba col, bool pressed);
// A pill button of w by h units; no label when it is empty.
void drawButton(Canvas& c, double w, double h, const std::string& label, Rgba colour, bool pressed);
// A comet falling downward (head at the bottom), variants 1-3 in three colours.
void drawComet(Canvas& c, int variant);

}  // namespace assetgen
