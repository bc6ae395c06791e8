/*
 * Holds a fixed table of gear kinds and looks rows up by key or by chip index. The lookups all
 * read the one table from GearRows, so its order decides which index means which gear.
 */
#include "t3b/GearTable.h"
#include "t3k/Records.h"

namespace t3b
{
const std::vector<GearRow>& GearRows()
{
    // Built on the first call and kept until the program ends, so the pointers FindGearRow returns
    // stay valid.
    static const std::vector<GearRow> rows {
        { "amp", "Amp Only", "gear-amp", juce::Colour(0xFFC9893D), juce::Colour(0xFF4A3320), juce::Colour(0xFFE8A464),
          true },
        { "amp-cab", "Amp & Cab", "gear-amp-cab", juce::Colour(0xFFC95A4A), juce::Colour(0xFF4A2222),
          juce::Colour(0xFFEF8A8A), true },
        { "pedal", "Pedal", "gear-pedal", juce::Colour(0xFF6FBF73), juce::Colour(0xFF1F3A22), juce::Colour(0xFF8FDC98),
          true },
        { "outboard", "Outboard", "gear-outboard", juce::Colour(0xFF5D8FD0), juce::Colour(0xFF1D2F45),
          juce::Colour(0xFF8FB6E6), true },
        { "experimental", "Experimental", "gear-experimental", juce::Colour(0xFF5EC0B0), juce::Colour(0xFF173A35),
          juce::Colour(0xFF8FE0D3), true },
        { "cab", "Cab", "gear-cabinet", juce::Colour(0xFFD6B84A), juce::Colour(0xFF3D3618), juce::Colour(0xFFE6CF7A),
          false },
        { "space", "Spaces", "gear-spaces", juce::Colour(0xFF8F86C9), juce::Colour(0xFF2C2848),
          juce::Colour(0xFFB9B2EE), false },
    };
    return rows;
}

const GearRow* FindGearRow(const juce::String& key)
{
    // The alias is resolved before the search, so "full-rig" also gets the label "Amp & Cab". The
    // match is exact, including case.
    const auto wanted = key == "full-rig" ? juce::String("amp-cab") : key;
    for (const auto& row : GearRows())
        if (wanted == row.key)
            return &row;
    return nullptr;
}

juce::String GearDisplayName(const juce::String& key)
{
    if (const auto* row = FindGearRow(key))
        return row->label;
    const auto& labels = t3k::gearLabels();
    // Reached only for keys without a row; an unknown key comes back unchanged, so there is still
    // something to show.
    const auto found = labels.find(key);
    return found != labels.end() ? found->second : key;
}

juce::String GearKey(int index)
{
    const auto& rows = GearRows();
    // Index 1 gives "amp" and 7 gives "space"; 0, 8 and negative numbers give an empty string.
    return index >= 1 && index <= (int) rows.size() ? juce::String(rows[(size_t) index - 1].key) : juce::String();
}

juce::String GearName(int index)
{
    const auto& rows = GearRows();
    return index >= 1 && index <= (int) rows.size() ? juce::String(rows[(size_t) index - 1].label) : juce::String();
}
}
