/*
 * Supplies the help texts as a newly built list on each call, with the argument choosing the
 * matching instructions in the first entry and leaving the others unchanged.
 */
#include "screens/help/HelpEntries.hpp"

namespace screens {

std::vector<HelpEntry> helpEntries(bool sliderGame) {
  // Held as a std::string so that the rest of the paragraph can be joined with +. Both variants
  // end at the full stop, since the joined text brings its own leading space.
  const std::string howToMatch =
      sliderGame ? "Match three or more pieces of the same color by sliding a row or a column "
                   "with your finger."
                 : "Match three or more pieces of the same color by exchanging two neighboring "
                   "pieces horizontally or vertically.";
  // The order here is the order of the list. A double line break leaves a blank line between
  // paragraphs.
  return {
      {"Game Play", 7,
       howToMatch + " Matched pieces are removed and new ones drop in. The object is to clear "
                    "the board and reach the next level.\n\nMatch four or more pieces to earn "
                    "special power-ups!"},
      {"Score Panic", 7,
       "The target score shown at the top right falls as you score points.\n\nWhen it reaches "
       "zero the level is complete and a new target is set.\n\nKeep an eye on the progress bar "
       "and the timer!"},
      {"Arcade", 6,
       "Match pieces to create space rocks.\n\nMatch three rocks of the same color to remove "
       "them.\n\nThe number of rocks to collect is shown at the top.\n\nCollect them before the "
       "countdown runs out.\n\nIn later levels the rocks of one color turn into another!"},
      {"Zen", 8,
       "A relaxing mode with no timers and no levels: play at your own pace for as long as you "
       "like."},
  };
}

}  // namespace screens
