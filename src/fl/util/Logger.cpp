/*
 * Filters log lines by level and passes them to the current target. Levels and target are shared
 * state that callers change through the returned references.
 */
#include "fl/util/Logger.hpp"

#include "eng/core/Log.hpp"

namespace fl::Logger {

void CONSOLE_TARGET(const std::vector<std::string>& parts) {
  std::string line;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) line += '\t';
    line += parts[i];
  }
  eng::logLine(line);
}

namespace {
std::map<int, bool> allLevelsOn() {
  return {{LEVEL_INFO, true}, {LEVEL_WARN, true}, {LEVEL_ERROR, true}, {LEVEL_DEBUG, true}};
}
}  // namespace

std::map<int, bool>& selector() {
  // Built on first call, so logging works even during static initialisation elsewhere.
  static std::map<int, bool> levels = allLevelsOn();
  return levels;
}

Target& logTarget() {
  static Target target = CONSOLE_TARGET;
  return target;
}

void reset() {
  selector() = allLevelsOn();
  logTarget() = CONSOLE_TARGET;
}

void write(int level, const char* tag, std::vector<std::string> parts) {
  auto it = selector().find(level);
  // A level with no entry is dropped like one switched off.
  if (it == selector().end() || !it->second) return;
  parts.insert(parts.begin(), tag);
  // An empty target discards the line; otherwise info("a", "b") reaches the console as [info], a
  // and b.
  if (auto& target = logTarget()) target(parts);
}

}  // namespace fl::Logger
