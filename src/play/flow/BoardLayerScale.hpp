#pragma once
// The board layer's size on the play screen: larger on tablets and wide screens, grown about its
// centre so the board stays in its place.
#include "fl/display/Layer.hpp"

namespace play {

// The board layer's scale for the device class.
double boardScale();
// Scales the layer by s about its centre; a downscaled layer (global scale 2) takes the whole
// growth.
void scaleBoardLayer(fl::Layer& layer, double s);

}  // namespace play
