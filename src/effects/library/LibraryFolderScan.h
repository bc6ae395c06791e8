#pragma once
#include <juce_core/juce_core.h>
#include <vector>

namespace effects
{
// Every "*.blk" file below folder, hidden ones included, following symbolic links but entering each real folder
// only once (so link cycles end); sorted by path.
std::vector<juce::File> FindBlockFiles(const juce::File& folder);
}
