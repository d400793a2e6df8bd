#pragma once
// What a play test prints: one line per scene opened or closed and per change of a game state,
// each headed by the engine step it was seen at ("75 open scripts/menu-scene"). The scene stack
// and the states are compared after every step.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fl/display/Scene.hpp"

namespace vantor {

class RunLog {
 public:
  // A game state as text; a change of the text is a change of the state.
  struct Probe {
    std::string name;
    std::function<std::string()> read;
  };

  explicit RunLog(std::ostream& out, std::vector<Probe> probes = defaultProbes());

  // Compares the scenes and states with the last look and prints the differences.
  void look(int step);
  void line(int step, const std::string& text);
  const std::vector<std::string>& lines() const { return lines_; }

  // The game controller's and the level manager's flags, the mode and the level.
  static std::vector<Probe> defaultProbes();

 private:
  struct OpenScene {
    std::weak_ptr<fl::Scene> scene;
    std::string name;
  };

  std::ostream& out_;
  std::vector<Probe> probes_;
  std::vector<std::string> values_;
  std::vector<OpenScene> scenes_;
  std::vector<std::string> lines_;
};

}  // namespace vantor
