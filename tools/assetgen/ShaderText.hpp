#pragma once
// The colour shader's two stage texts (our own), written where the framework reads them.
#include <string>

namespace assetgen {

void writeShaderStages(const std::string& root);

}  // namespace assetgen
