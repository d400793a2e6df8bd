#pragma once
// The one reset of every layer's global state, from the engine up to the screens. It lives here
// because only the headless world links every layer; the world calls it when it is made and when it
// goes, so a test cannot forget one.
namespace vantor {

// Puts every context back as it was before the entry ran. The open scenes go first, then the
// layers from the top down: each holds textures, layers and listeners of the layers below. The
// sound system stays with whoever started it (a caller may have injected a recording backend).
void resetAllContexts();

}  // namespace vantor
