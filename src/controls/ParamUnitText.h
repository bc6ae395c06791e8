#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

// The unit text of a device unit id; unknown ids give an empty text.
inline juce::String ParamUnitText(uint32_t id)
{
    switch (id)
    {
        case 1: return "dB";
        case 2: return "Hz";
        case 3: return "sec";
        case 4: return "ms";
        case 5: return "%";
        case 6: return "deg";
        case 7: return "ct";
        case 8: return "pF";
        case 10: return "cm";
        case 14: return "SAMPLES";
        default: return {};
    }
}
