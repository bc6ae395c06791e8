#include "device/CabBanks.h"

namespace device
{
namespace
{
struct BankRow
{
    const char* shortName;
    const char* longName;
    juce::uint32 nameList;
};

const BankRow kBanks[kCabBankCount] = {
    { "F1", "Factory 1", 65520 },     { "F2", "Factory 2", 65521 }, { "U1", "User 1", 65523 },
    { "U2", "User 2", 65524 },        { "L", "Legacy", 65522 },     { "S", "Scratchpad", 0 },
    { "U3LM", "User 3 (LM)", 65525 },
};
}

juce::uint32 CabNameListOf(juce::uint32 bank)
{
    return bank < kCabBankCount ? kBanks[bank].nameList : 0;
}

juce::String CabBankShortName(juce::uint32 bank)
{
    return bank < kCabBankCount ? kBanks[bank].shortName : "";
}

juce::String CabBankLongName(juce::uint32 bank)
{
    return bank < kCabBankCount ? kBanks[bank].longName : "";
}

juce::String DisplayedCabName(const juce::String& name)
{
    const auto trimmed = name.trim();
    return trimmed.isEmpty() ? juce::String("<EMPTY>") : trimmed;
}

bool IsFreeCabName(const juce::String& displayedName)
{
    return displayedName == "EMPTY" || displayedName == "<EMPTY>";
}

juce::uint32 CabTypeOfMarker(juce::uint8 marker)
{
    switch (marker)
    {
        case 176: return 2;
        case 160: return 1;
        case 128: return 0;
        default: return 255;
    }
}
}
