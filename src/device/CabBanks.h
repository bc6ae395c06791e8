#pragma once
#include <juce_core/juce_core.h>
#include "comm/wire/BlockTypeIds.h"
#include <cstdint>
#include <vector>

namespace device
{
// The device's seven cab banks.
enum CabBank : juce::uint32
{
    CAB_BANK_FACTORY_1 = 0,
    CAB_BANK_FACTORY_2 = 1,
    CAB_BANK_USER_1 = 2,
    CAB_BANK_USER_2 = 3,
    CAB_BANK_LEGACY = 4,
    CAB_BANK_SCRATCHPAD = 5,
    CAB_BANK_USER_3_LM = 6,
    kCabBankCount = 7
};

constexpr juce::uint32 kCabNamesEffectId = kestrel::kFirstEffectIdCabinet;
constexpr int kScratchpadCabSlots = 16;

// One scratchpad cab slot: its name and type value.
struct CabNameEntry
{
    juce::String name;
    juce::uint32 value = 255;
};

// The effect-62 pseudo-parameter that lists the bank's cab names; 0 for the scratchpad and unknown banks.
juce::uint32 CabNameListOf(juce::uint32 bank);
// Replaces the bank's name list in a definitions store, in one step, by each cab's name and type value.
template <typename DefinitionStore>
void ReplaceCabNameList(DefinitionStore& store, juce::uint32 bank, const juce::Array<CabNameEntry>& cabs)
{
    juce::StringArray names;
    std::vector<std::uint32_t> values;
    values.reserve(static_cast<size_t>(cabs.size()));
    for (const auto& entry : cabs)
    {
        names.add(entry.name);
        values.push_back(entry.value);
    }
    store.ReplaceValueLists(kCabNamesEffectId, CabNameListOf(bank), std::move(names), std::move(values));
}
juce::String CabBankShortName(juce::uint32 bank);
juce::String CabBankLongName(juce::uint32 bank);
// The trimmed name, "<EMPTY>" when empty.
juce::String DisplayedCabName(const juce::String& name);
// A slot counts as free only when named exactly "EMPTY" or "<EMPTY>".
bool IsFreeCabName(const juce::String& displayedName);
// The cab type of an impulse-response image by the marker at byte 31.
juce::uint32 CabTypeOfMarker(juce::uint8 marker);
}
