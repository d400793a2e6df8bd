#pragma once
// Encoders for the three picture formats. Each writes the whole file or throws.
#include <string>

#include "Canvas.hpp"

namespace assetgen {

enum class Alpha { Straight, Premultiplied };

void writePng(const std::string& path, const Canvas& c, Alpha alpha = Alpha::Straight);
void writeWebp(const std::string& path, const Canvas& c, Alpha alpha = Alpha::Straight);
// Opaque: composited over black.
void writeJpeg(const std::string& path, const Canvas& c, int quality = 88);
// Chooses the encoder by the file's extension.
void writeImage(const std::string& path, const Canvas& c);

// Creates the parent folders of a file path.
void makeParentDirs(const std::string& path);

}  // namespace assetgen
