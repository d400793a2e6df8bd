/*
 * Runs one play test from the command line to the exit status. Arguments, script, assets and saves
 * folder are checked in that order before the game is booted, so a mistake costs no boot. Then the
 * runner and the bot are wired to each other: the runner gives the bot its turn, and the bot's
 * touches go back through the runner.
 */
#include "PlaytestTool.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "GameBoot.hpp"
#include "HintBot.hpp"
#include "PlaytestRunner.hpp"
#include "SavesFolder.hpp"
#include "WorldArgs.hpp"

namespace vantor {
namespace {

struct PlaytestOptions {
  BootOptions boot;
  std::string script;
  long long steps = 0;
  bool bot = false;
};

int usageError(std::ostream& err, const std::string& why) {
  err << "playtest: " << why << "\n";
  return 2;
}

bool readText(const std::string& file, std::string& text) {
  std::stringstream s;
  if (file == "-") {
    s << std::cin.rdbuf();
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    s << in.rdbuf();
  }
  text = s.str();
  return true;
}

}  // namespace

std::string toolAssetDir() {
  if (const char* dir = std::getenv("VANTOR_ASSET_DIR"); dir && *dir) return dir;
  return VANTOR_BUILD_ASSET_DIR;
}

int runPlaytestTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  PlaytestOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help" || name == "-h") {
      out << PLAYTEST_USAGE << "\n";
      return 0;
    }
    // These two take no value: --bot sets bot to true, --sound sets recordSound to false.
    if (name == "--bot" || name == "--sound") {
      (name == "--bot" ? o.bot : o.boot.recordSound) = name == "--bot";
      continue;
    }
    if (name.rfind("--", 0) != 0) return usageError(err, "unexpected argument '" + name + "'");
    if (i + 1 >= args.size()) return usageError(err, "option " + name + " needs a value");
    const std::string& value = args[++i];
    // Three outcomes: none means the option was taken, a text is the error, and an empty text
    // means it is not a world option, so the tool's own names are tried next.
    auto worldError = readWorldOption(name, value, o.boot.world);
    if (!worldError) continue;
    if (!worldError->empty()) return usageError(err, *worldError);
    if (name == "--script") {
      o.script = value;
    } else if (name == "--steps") {
      // The limit is 5,184,000 steps, which fits the int that run() takes.
      if (!parseWhole(value, o.steps) || o.steps <= 0 || o.steps > 60LL * 60 * 60 * 24)
        return usageError(err, "bad step count '" + value + "'");
    } else if (name == "--saves") {
      o.boot.savedFiles = value;
    } else {
      return usageError(err, "unknown option " + name);
    }
  }
  if (o.script.empty() && o.steps == 0)
    return usageError(err, "give a --script, a --steps count, or both");

  ParsedScript script;
  if (!o.script.empty()) {
    std::string text;
    if (!readText(o.script, text)) return usageError(err, "cannot read the script " + o.script);
    script = parsePlayScript(text);
    if (!script.error.empty()) return usageError(err, o.script + ": " + script.error);
  }
  o.boot.world.resourceDir = toolAssetDir();
  if (!std::filesystem::is_directory(std::filesystem::path(o.boot.world.resourceDir) / "images")) {
    err << "playtest: no generated assets in " << o.boot.world.resourceDir
        << " (build the assets target)\n";
    return 1;
  }

  // Looked at before the boot, while the files are as they were found; the lines wait here because
  // the log exists only once the runner does.
  std::vector<std::string> unusable;
  if (o.boot.savedFiles) {
    if (std::string why = prepareSavesFolder(*o.boot.savedFiles); !why.empty())
      return usageError(err, why);
    unusable = unusableSavedFiles(*o.boot.savedFiles);
  }

  // The order matters: the runner keeps a reference to the game and the bot calls the runner, so
  // the game is made first and goes last.
  BootedGame game(o.boot);
  PlaytestRunner runner(game, out);
  for (const std::string& line : unusable)
    runner.log().line(0, "saves: " + line);
  HintBot bot([&runner](eng::TouchPhase phase, double x, double y) { runner.touch(phase, x, y); });
  runner.setBot([&bot](const BotChoices& choices) { bot.act(choices); });
  // Takes the same path as a script's "bot on", so a later "bot off" in the script still stops it.
  if (o.bot) {
    ScriptCommand botOn;
    botOn.kind = ScriptCommand::Kind::Bot;
    botOn.on = true;
    runner.perform(botOn);
  }
  RunResult result = runner.run(script.commands, static_cast<int>(o.steps));
  if (!result.error.empty()) {
    err << "playtest: " << result.error << "\n";
    return 1;
  }
  out << result.steps << " end" << (result.closed ? " (window closed)" : "") << "\n";
  return 0;
}

}  // namespace vantor
