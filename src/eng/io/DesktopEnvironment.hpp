#pragma once
// The environment a desktop build reports about itself.
#include <string>

#include "eng/core/Engine.hpp"

namespace eng {

// "Linux", "Windows", "OSX", "iOS", "Android", ... from SDL's platform name (unknown names pass).
std::string osBrandFromPlatform(const std::string& platform);

// OS brand, the desktop's size when the video system knows it (else 0), the per-game documents
// folder and the resource folder's default.
Environment desktopEnvironment(const std::string& organisation, const std::string& game);

}  // namespace eng
