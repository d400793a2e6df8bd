#pragma once
// The shell fixture with the game's audio started on a device of one OS brand, the recording
// backend's events of the start dropped, and a count of the plays it records.
#include <algorithm>
#include <string>
#include <utility>

#include "shell/ShellFixture.hpp"
#include "shell/audio/WlPAudio.hpp"

namespace vantor::testing {

class AudioTest : public ShellTest {
 protected:
  explicit AudioTest(std::string os) : os_(std::move(os)) {}
  void SetUp() override {
    ShellTest::SetUp();
    boot(os_);
    shell::WlPAudio::init();
    backend->clearEvents();
  }
  // Starts of audio/<file> so far.
  long plays(const std::string& file) const {
    return std::count_if(backend->events().begin(), backend->events().end(), [&](const auto& e) {
      return e.kind == eng::SoundEvent::Kind::Play && e.path == "audio/" + file;
    });
  }

 private:
  std::string os_;
};

}  // namespace vantor::testing
