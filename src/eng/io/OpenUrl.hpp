#pragma once
// Hands an address to the system, which opens it in the browser or the app registered for it.
#include <string>

namespace eng {

// False when the system could not open it (no handler, no desktop session) or it is empty.
bool openUrl(const std::string& url);

}  // namespace eng
