#pragma once
// The framework's log: leveled lines handed to a replaceable target.
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fl::Logger {

constexpr int LEVEL_NONE = 0;
constexpr int LEVEL_INFO = 1;
constexpr int LEVEL_WARN = 2;
constexpr int LEVEL_ERROR = 3;
constexpr int LEVEL_DEBUG = 4;

// Receives the level tag ("[info]", ...) followed by the arguments, each as text.
using Target = std::function<void(const std::vector<std::string>&)>;

// Writes the parts to the engine's log as one line, separated by tabs.
void CONSOLE_TARGET(const std::vector<std::string>& parts);

// Level number -> on/off; all four levels on at first.
std::map<int, bool>& selector();
// Initially CONSOLE_TARGET.
Target& logTarget();
// Puts selector and target back as they were at first.
void reset();

void write(int level, const char* tag, std::vector<std::string> parts);

template <typename... Args>
std::vector<std::string> texts(const Args&... args) {
  std::vector<std::string> out;
  auto one = [&](const auto& a) {
    std::ostringstream s;
    s << a;
    out.push_back(s.str());
  };
  (one(args), ...);
  return out;
}

template <typename... Args>
void info(const Args&... args) {
  write(LEVEL_INFO, "[info]", texts(args...));
}
template <typename... Args>
void warn(const Args&... args) {
  write(LEVEL_WARN, "[warn]", texts(args...));
}
template <typename... Args>
void error(const Args&... args) {
  write(LEVEL_ERROR, "[error]", texts(args...));
}
template <typename... Args>
void debug(const Args&... args) {
  write(LEVEL_DEBUG, "[debug]", texts(args...));
}

}  // namespace fl::Logger
