#pragma once
// The "sheetAnims" property of a tile object, read strictly as data:
//   {name = "walk", indexes = {1, 2, 3}, sec = 0.25, mode = "once"}, {...},
// Records and fields are separated by commas (one after the last allowed); `name` is a quoted
// text, `indexes` whole frame numbers from 1, `sec` a number, `mode` "loop" (the default) or
// "once". Other keys are ignored. A record without indexes or sec, or any other text, raises
// TMXError.
#include <string_view>
#include <vector>

#include "fl/display/SpriteSheet.hpp"

namespace fl {

std::vector<SheetAnimSpec> parseSheetAnims(std::string_view text);

}  // namespace fl
