#pragma once
// The one reset of every layer's global state, from the engine up to the screens. It lives here
// because only the headless world links every layer; the world calls it when it is made and when it
// goes, and the test programs' entry calls it around every test, so a test cannot forget one.
namespace vantor {

// Puts every context back as it was before the entry ran. The open scenes go first, then the
// layers from the top down: each holds textures, layers and listeners of the layers below. The
// sound system stops and the desktop bridges are back; a caller that records sound or installs
// other bridges does so after the reset.
void resetAllContexts();

}  // namespace vantor
