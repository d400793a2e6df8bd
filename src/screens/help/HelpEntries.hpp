#pragma once
// What the help scene explains, in list order: a title and a text per entry, with the line count
// its text box starts from. The "Game Play" text says how the running game makes a match.
#include <string>
#include <vector>

namespace screens {

struct HelpEntry {
  std::string title;
  int lineCount;
  std::string text;
};

std::vector<HelpEntry> helpEntries(bool sliderGame);

}  // namespace screens
