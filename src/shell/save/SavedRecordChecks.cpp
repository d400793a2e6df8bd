/*
 * Repairs a loaded record in place, in two passes: the record is first cut down to its known keys,
 * then the listed numeric values outside their range are replaced from a table of defaults. Each
 * pass logs at most one line and leaves the record alone when it finds nothing to do.
 */
#include "shell/save/SavedRecordChecks.hpp"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "eng/core/Log.hpp"

namespace shell {
namespace {

// Drops every key but the known ones; tells how many went.
void dropUnknownKeys(eng::TValue& record, std::initializer_list<std::string_view> known,
                     const std::string& path) {
  const eng::TTable* table = record.asTable();
  if (!table) return;
  eng::TValue kept = eng::TValue::table();
  for (std::string_view key : known)
    if (!record[key].isNil()) kept.set(key, record[key]);
  // Counted before `record` is replaced, because `table` points into it. With 3 keys of which 2
  // are known, 1 is dropped.
  const size_t dropped = table->size() - kept.asTable()->size();
  if (dropped == 0) return;
  record = std::move(kept);
  eng::log(path, ": ", dropped, " unknown keys dropped");
}

// Sets each named value that fails `inRange` to its default; tells which in one line.
template <class InRange>
void mendValues(eng::TValue& record, std::initializer_list<std::string_view> keys,
                const eng::TValue& defaults, InRange inRange, const std::string& path) {
  std::string mended;
  for (std::string_view key : keys) {
    const eng::TValue& v = record[key];
    // An absent value is skipped, so mending never adds a key the file did not have.
    if (v.isNil() || inRange(v)) continue;
    record.set(key, defaults[key]);
    mended += (mended.empty() ? "" : ", ") + std::string(key);
  }
  if (!mended.empty()) eng::log(path, ": ", mended, " out of range, taken as the default");
}

// The type is tested first, so a text is refused before its number is asked for; both bounds are
// included.
bool numberIn(const eng::TValue& v, double lo, double hi) {
  return v.isNumber() && std::isfinite(v.number()) && v.number() >= lo && v.number() <= hi;
}

}  // namespace

void mendSettings(eng::TValue& settings, const eng::TValue& defaults, const std::string& path) {
  dropUnknownKeys(settings, {"music", "sfx", "musicVolume", "sfxVolume"}, path);
  mendValues(
      settings, {"musicVolume", "sfxVolume"}, defaults,
      [](const eng::TValue& v) { return numberIn(v, 0, 1); }, path);
}

void mendState(eng::TValue& state, const std::string& path) {
  dropUnknownKeys(state,
                  {"firstRun", "showedTutorial", "autoHint", "animatedComets", "rewardCheckCount",
                   "showedArcadeDialog", "showedGameCircleDialog", "isFirstFBLogin", "didRateApp",
                   "didLikeApp", "didLikeWillowleap", "didFollowTwitter"},
                  path);
  eng::TValue defaults = eng::TValue::table();
  defaults.set("rewardCheckCount", 0);
  mendValues(
      state, {"rewardCheckCount"}, defaults,
      [](const eng::TValue& v) {
        // Comparing with the floor refuses fractions: 3 passes, while 2.5 is mended to 0.
        return numberIn(v, 0, 1e9) && v.number() == std::floor(v.number());
      },
      path);
}

}  // namespace shell
