#pragma once
#include "managerjobs/ManagerEntries.h"
#include <vector>

namespace managerjobs
{
// The positions of the entries matching a search text: its name, with numbersToo its number text, and on the NAM
// tab its gear type, contain the text without regard to case. An empty text matches nothing.
juce::Array<int> FindMatches(const std::vector<ManagerEntry>& entries, const juce::String& text, bool numbersToo,
                             bool namTab);
// "1 matching item", "%d matching items"; empty while the search field is empty.
juce::String MatchStatusText(int matchCount, bool fieldEmpty);
// The match after (forward) or before the selected position; without a selection (-1) the first or the last.
// -1 when there is none: the steps do not wrap around.
int StepMatch(const juce::Array<int>& matches, int selected, bool forward);
}
