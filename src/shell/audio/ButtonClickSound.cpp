#include "shell/audio/ButtonClickSound.hpp"

#include "fl/gui/ButtonSound.hpp"
#include "shell/audio/VantorAudio.hpp"

void connectButtonClickSound() {
  fl::ButtonSound::setPlayer([] { vantorAudio().playButtonSound(); });
}
