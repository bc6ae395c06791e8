#pragma once
#include <juce_core/juce_core.h>
#include <utility>
#include <vector>

// The text of the name-list exports, and the file write they share.
namespace commands
{
// count entries numbered from first, each zero-padded to the digits of count (at least one), between prefix
// and suffix; a longer number is kept whole.
juce::StringArray FillNumberedList(int first, int count, const juce::String& prefix, const juce::String& suffix);

// One line per name: its number (from base), two spaces, a tab, the trimmed name ("<EMPTY>" when blank), LF.
juce::String FormatPresetList(const juce::StringArray& names, int base);

// The names of one cab bank with their type words; prefix starts each of its lines.
struct CabBankNames
{
    juce::String prefix;
    juce::StringArray names;
    juce::Array<juce::uint32> types;
};

// One line per slot, bank after bank: prefix and slot number (from 1), two spaces, the trimmed name, " (*)" for
// a cab whose type is not 0, CR LF.
juce::String FormatCabList(const std::vector<CabBankNames>& banks);

// The banks of a cab list in order, with their prefixes: the factory banks, or the user banks the device has.
std::vector<std::pair<juce::uint32, juce::String>> CabListBanks(bool factory,
                                                                const juce::Array<juce::uint32>& userBanks);

// Writes text as UTF-8 without a byte-order mark into a temporary file beside target, then replaces target.
// A failure leaves target as it was.
juce::Result WriteTextFileSafely(const juce::File& target, const juce::String& text);
}
