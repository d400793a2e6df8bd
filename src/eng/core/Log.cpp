/*
 * Sends each line to a replaceable sink in a function-local static, or to standard error while
 * that is empty.
 */
#include "eng/core/Log.hpp"

#include <cstdio>

namespace eng {
namespace {
LogSink& sink() {
  static LogSink current;
  return current;
}
}  // namespace

void logLine(const std::string& line) {
  if (sink()) {
    sink()(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

LogCapture::LogCapture() : previous_(sink()) {
  // The sink holds this, so nested captures must end in reverse order.
  sink() = [this](const std::string& line) { lines_.push_back(line); };
}

LogCapture::~LogCapture() {
  sink() = previous_;
}

bool LogCapture::contains(const std::string& text) const {
  for (const auto& line : lines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace eng
