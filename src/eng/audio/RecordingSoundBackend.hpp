#pragma once
// A sound backend without a device: it keeps each voice's state on the engine's stepped clock (so
// sounds end after their length) and, when asked, a list of everything that was done, for tests.
// It is also the silent backend of a machine without audio.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "eng/audio/SoundBackend.hpp"

namespace eng {

struct SoundEvent {
  enum class Kind { Load, Play, Pause, Resume, Stop, Volume, Loop, Release, OverallVolume };
  Kind kind;
  std::string path;  // of the clip
  int voice = 0;
  double volume = 0;  // Play, Volume, OverallVolume
  bool loop = false;  // Play, Loop
};

class RecordingSoundBackend : public SoundBackend {
 public:
  struct Options {
    bool keepEvents = true;      // off for the silent backend, which would only grow
    bool requireFiles = false;   // loads fail for missing files
    double defaultLength = 1.0;  // seconds, for clips that are not readable WAV files
    // The newest events kept, the oldest dropped first (0: all), so a long run stays bounded.
    size_t maxEvents = 0;
  };
  RecordingSoundBackend() : RecordingSoundBackend(Options{}) {}
  explicit RecordingSoundBackend(Options options);

  // Test controls.
  void setClipLength(const std::string& path, double seconds) { lengths_[path] = seconds; }
  void failLoadsOf(const std::string& path) { failing_.insert(path); }
  void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

  // What happened, in order.
  const std::deque<SoundEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  // Voices currently playing (not paused, not ended), with their clip's path.
  std::vector<std::string> playingPaths();
  // Last volume given to a voice, and the overall volume.
  double voiceVolume(int voice) const;
  double overallVolume() const { return overall_; }

  int loadClip(const std::string& path) override;
  void releaseClip(int clip) override;
  double clipLength(int clip) const override;
  int play(int clip, bool loop, double volume) override;
  void setPaused(int voice, bool paused) override;
  void stop(int voice) override;
  void setVolume(int voice, double volume) override;
  void setLoop(int voice, bool loop) override;
  bool isActive(int voice) override;
  double position(int voice) override;
  void setOverallVolume(double volume) override;

 private:
  struct Clip {
    std::string path;
    double length;
  };
  struct Voice {
    int clip;
    bool loop;
    bool paused = false;
    double volume;
    double startedAt;  // clock time at which position 0 of the current run was
    double pausedAt = 0;
  };
  double now() const;
  double elapsed(const Voice& v) const;
  void record(SoundEvent::Kind kind, int voice, double volume = 0, bool loop = false,
              const std::string* path = nullptr);
  // Drops voices whose time has run out.
  void expire();

  Options options_;
  std::function<double()> clock_;
  std::map<std::string, double> lengths_;
  // The length read from each file, kept while the file's size and time stay: a game loads the
  // same effect again for every play.
  struct FileLength {
    uintmax_t bytes;
    std::filesystem::file_time_type written;
    std::optional<double> seconds;
  };
  std::map<std::string, FileLength> fileLengths_;
  std::optional<double> fileLength(const std::string& path);
  std::set<std::string> failing_;
  std::map<int, Clip> clips_;
  std::map<int, Voice> voices_;
  std::deque<SoundEvent> events_;
  double overall_ = 1;
  int nextClip_ = 1;
  int nextVoice_ = 1;
};

}  // namespace eng
