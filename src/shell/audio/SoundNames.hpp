/*
 * Lists effect names without extension. VantorAudio::loadSoundForAndroids appends the platform's
 * effect format to load each one and stores the handle under the bare name, which playEffect then
 * looks up. A spelling here must therefore match both the sound file and the name passed to
 * playEffect; a mismatch makes that effect silent on Android.
 */
#pragma once
// The effects the game plays on Android, loaded once into native handles. The sound catalogue
// loads them; the asset generator writes an ".ogg" twin of each. Header only, so the generator
// needs no shell library.
#include <array>

namespace shell {

// The size is written out and has to follow the list. An extra name does not compile, but a
// missing one leaves a null pointer at the end, which the loader would use as a string. Order has
// no effect, since handles are found by name. The combo and time-up sounds are absent because
// their play methods switch Android off.
inline constexpr std::array<const char*, 25> kAndroidEffectNames = {"board-blast",
                                                                    "countdown-timer-tick",
                                                                    "game-over",
                                                                    "hit-button",
                                                                    "level-clear",
                                                                    "level-start",
                                                                    "locked-piece",
                                                                    "match3-blowing",
                                                                    "match3-bomb-explode",
                                                                    "match3-cross-destroy",
                                                                    "match3-freezing-destroy",
                                                                    "match3-freezing",
                                                                    "match3-HV-blowing",
                                                                    "match3-multi-destroy",
                                                                    "piece-destroy",
                                                                    "piece-drop",
                                                                    "select-piece",
                                                                    "shoot-bolt",
                                                                    "slide",
                                                                    "special-piece-appear",
                                                                    "spin-pieces",
                                                                    "timer-rewind",
                                                                    "wrong-move",
                                                                    "zap",
                                                                    "stone-destroy"};

}  // namespace shell
