#pragma once
// A texture atlas's description: where each named frame lies in the packed image and where it
// stands inside its untrimmed source picture. Read from table text strictly as data.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eng/io/TValue.hpp"

namespace shell {

// Pixels from the source picture's top-left corner, y downward.
struct AtlasColorRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// Texture coordinates (0 to 1, origin top-left, v downward) of the frame as stored.
struct AtlasUVRect {
  double u0 = 0;
  double v0 = 0;
  double u1 = 0;
  double v1 = 0;
};

struct AtlasSourceSize {
  double width = 0;
  double height = 0;
};

struct AtlasFrame {
  std::string name;  // the source picture's file name, matched case-sensitively
  AtlasColorRect spriteColorRect;
  AtlasUVRect uvRect;
  AtlasSourceSize spriteSourceSize;
  bool spriteTrimmed = false;
  bool textureRotated = false;  // stored a quarter turn clockwise
};

struct AtlasData {
  std::string texture;             // the packing tool's image name; informative only
  std::vector<AtlasFrame> frames;  // position + 1 is the frame index
};

// The description the text holds, or nothing when it is no table of well-formed frames (a frame
// without a name, or with a rectangle that is missing or not finite numbers, spoils the whole).
std::optional<AtlasData> readAtlasData(std::string_view text);
std::optional<AtlasData> atlasDataFromTable(const eng::TValue& table);

}  // namespace shell
