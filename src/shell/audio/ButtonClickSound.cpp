/*
 * Installs a player that looks up the sound catalogue at each click.
 */
#include "shell/audio/ButtonClickSound.hpp"

#include "fl/gui/ButtonSound.hpp"
#include "shell/audio/VantorAudio.hpp"

namespace shell {

void connectButtonClickSound() {
  fl::ButtonSound::setPlayer([] { vantorAudio().playButtonSound(); });
}

}  // namespace shell
