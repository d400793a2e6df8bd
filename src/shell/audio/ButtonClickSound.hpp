#pragma once

namespace shell {
// The framework's image buttons click with the sound catalogue's button sound once this is called
// (at start-up; the framework itself does not know the catalogue).
void connectButtonClickSound();

}  // namespace shell
