#pragma once
// The window configuration record the application starts with.
#include <string>

namespace base {

struct WindowConfig {
  std::string title;     // "Willowleap : Match" or "Willowleap : Slider"
  int screenWidth = 0;   // the view width
  int screenHeight = 0;  // the view height
  int viewWidth = 0;     // the view height, so the application's view scale comes out as 1
  bool landscape = false;
  std::string mainScene;  // unused
};

// The record of the module `config`: built once, on the first call (after WLP::init()).
const WindowConfig& config();

}  // namespace base
