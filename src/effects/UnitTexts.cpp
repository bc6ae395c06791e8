#include "effects/UnitTexts.h"

namespace effects
{
// "sec" comes before "ms" so that a text holding "msec" reads as seconds.
const UNIT_TEXT UnitTextTable[] = {
    { 0, "" },    { 1, "dB" }, { 2, "Hz" }, { 3, "sec" }, { 4, "ms" },       { 5, "%" },
    { 6, "deg" }, { 7, "ct" }, { 8, "pF" }, { 10, "cm" }, { 14, "SAMPLES" }, { kUnitTextTableEnd, nullptr },
};

int FindUnitIdByText(const juce::String& text)
{
    for (const UNIT_TEXT* unit = UnitTextTable; unit->unitId != kUnitTextTableEnd; ++unit)
        if (unit->text[0] != 0 && text.contains(unit->text))
            return static_cast<int>(unit->unitId);
    return 0;
}
}
