/*
 * Asks SDL to open the address and turns its zero-for-success result into true.
 */
#include "eng/io/OpenUrl.hpp"

#include <SDL.h>

namespace eng {

bool openUrl(const std::string& url) {
  return !url.empty() && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace eng
