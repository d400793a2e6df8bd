#pragma once
// The input script of a play test: one command a line, each at an engine step ("120 tap 384 512").
// Steps count from the boot; what a line does reaches the game at the next step. Blank lines and
// lines from "#" on are ignored.
//
//   STEP down X Y [FINGER]   touch down at logical window pixels (so move, up)
//   STEP tap X Y             down now, up one step later
//   STEP tap-prop NAME       tap the centre of the topmost visible prop of that name
//   STEP key back|CODE       the back key (Escape on the desktop), or any key code
//   STEP close               the window closes (the running game is saved) and the run ends
//   STEP shot FILE.png       the display of this moment as PNG
//   STEP bot on|off          the bot plays the engine's hinted move whenever the board is ready
//   STEP answer continue|new-game
//                            the bot's answer to the menu's Continue / New Game question from
//                            now on (Continue until told)
//   STEP end                 the run ends
#include <optional>
#include <string>
#include <vector>

namespace vantor {

struct ScriptCommand {
  enum class Kind { Down, Move, Up, Tap, TapProp, Key, Close, Shot, Bot, Answer, End };
  int step = 0;
  Kind kind = Kind::End;
  double x = 0, y = 0;
  int finger = 1;
  int key = 0;           // Key: the code; 0 is the back key
  std::string text;      // TapProp: the name; Shot: the file
  bool on = false;       // Bot
  bool newGame = false;  // Answer
  int line = 0;          // where it stands in the script, for messages
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;  // in step order (lines of one step keep their order)
  std::string error;                    // one line, with the line number; empty when it parsed
};

ParsedScript parsePlayScript(const std::string& text);

}  // namespace vantor
