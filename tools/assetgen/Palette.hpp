#pragma once
// The one palette of both games: a deep-space night with warm highlights.
#include "Canvas.hpp"

namespace assetgen::palette {

inline const Rgba kNight = hex(0x0a0f2c);
inline const Rgba kDeep = hex(0x161b4a);
inline const Rgba kViolet = hex(0x3b2c85);
inline const Rgba kPanel = hex(0x22306e);
inline const Rgba kPanelLight = hex(0x3d58b8);
inline const Rgba kRim = hex(0x8fb4ff);
inline const Rgba kCyan = hex(0x3fd6ff);
inline const Rgba kGold = hex(0xffc94a);
inline const Rgba kMagenta = hex(0xff4fa8);
inline const Rgba kWhite = hex(0xffffff);
inline const Rgba kInk = hex(0x070a1e);
inline const Rgba kIce = hex(0xbfefff);
inline const Rgba kFire = hex(0xff6a1f);
inline const Rgba kGreen = hex(0x4ee06a);

// Piece colours 1 to 7: yellow, light blue, green, red, blue, pink, orange.
inline const Rgba kPieceColours[7] = {hex(0xffd23f), hex(0x5fdcff), hex(0x4ee06a), hex(0xff4a4a),
                                      hex(0x3f6dff), hex(0xff6ad5), hex(0xff9a2e)};

}  // namespace assetgen::palette
