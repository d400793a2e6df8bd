#pragma once

namespace shell {
// The effect sheets' textures, requested from the texture cache and held by the catalogue while a
// screen needs them. The cache holds textures weakly, so an unloaded texture that no sheet still
// shows is freed.
//
// The nine play-screen textures, in the catalogue's order; a file the cache cannot find raises.
void loadAnimTextures();
// Drops the catalogue's hold on them and forces a full collection.
void unloadAnimTextures();
// The same for the menu's score-panic texture.
void loadMenuAnimTexture();
void unloadMenuAnimTexture();

}  // namespace shell
