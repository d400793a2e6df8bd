/*
 * Keeps a picture of the last look (scenes held weakly with their names, one text per probe) and
 * turns each difference from it into a line. look() prints closed scenes first, then opened ones,
 * then changed states, and each goes through line(), which both stores and prints it.
 */
#include "RunLog.hpp"

#include <algorithm>

#include "fl/manager/SceneManager.hpp"
#include "play/flow/GameHandler.hpp"
#include "play/flow/LevelManager.hpp"

namespace vantor {
namespace {

std::string yesNo(bool b) {
  return b ? "true" : "false";
}

}  // namespace

// values_ takes its size from the member probes_, which is declared earlier and so already filled.
// Its texts start empty, so the first look prints each state whose text is not empty.
RunLog::RunLog(std::ostream& out, std::vector<Probe> probes)
    : out_(out), probes_(std::move(probes)), values_(probes_.size()) {}

std::vector<RunLog::Probe> RunLog::defaultProbes() {
  return {
      {"isGameRunning", [] { return yesNo(play::gameHandler().isGameRunning); }},
      {"isEnginePaused", [] { return yesNo(play::gameHandler().isEnginePaused); }},
      {"gameOver", [] { return yesNo(play::levelManager().gameOver); }},
      {"levelCompleted", [] { return yesNo(play::levelManager().levelCompleted); }},
      {"mode",
       [] { return std::to_string(base::gameModeNumber(play::levelManager().getGameMode())); }},
      {"level", [] { return std::to_string(play::levelManager().getCurrentLevelNo()); }},
  };
}

void RunLog::line(int step, const std::string& text) {
  lines_.push_back(std::to_string(step) + " " + text);
  out_ << lines_.back() << "\n" << std::flush;  // a run that is killed keeps what it said
}

void RunLog::look(int step) {
  const auto& open = fl::SceneManager::get().getScenes();
  for (const OpenScene& seen : scenes_) {
    // A scene counts as closed when its object is gone or when it lives on outside the stack; the
    // stored name serves both cases.
    auto scene = seen.scene.lock();
    if (!scene || std::find(open.begin(), open.end(), scene) == open.end())
      line(step, "close " + seen.name);
  }
  std::vector<OpenScene> now;
  for (const auto& scene : open) {
    const bool known = std::any_of(scenes_.begin(), scenes_.end(),
                                   [&](const OpenScene& s) { return s.scene.lock() == scene; });
    std::string name = scene->getName().value_or("?");
    if (!known) line(step, "open " + name);
    now.push_back({scene, std::move(name)});
  }
  scenes_ = std::move(now);
  for (size_t i = 0; i < probes_.size(); ++i) {
    std::string value = probes_[i].read();
    if (value != values_[i]) {
      values_[i] = value;
      line(step, "state " + probes_[i].name + " " + value);
    }
  }
}

}  // namespace vantor
