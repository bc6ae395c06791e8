#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace effects
{
struct UNIT_TEXT
{
    std::uint32_t unitId;
    const char* text;
};

constexpr std::uint32_t kUnitTextTableEnd = 0xFFFFFFFFu;

// Unit texts in lookup order, ended by an entry whose id is kUnitTextTableEnd.
extern const UNIT_TEXT UnitTextTable[];

// Id of the first unit whose text occurs in the given text (case-sensitive); 0 when none does.
int FindUnitIdByText(const juce::String& text);
}
