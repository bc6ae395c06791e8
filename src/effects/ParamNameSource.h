#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace effects
{
// Where parameter names come from: the editor layouts. The layout manager implements it.
class ParamNameSource
{
public:
    virtual ~ParamNameSource() = default;

    // The name of the first control bound to paramId in the layout of the block type, in the variant
    // named variantText (any case; the first variant when empty or unknown), searching only pages that
    // admit the firmware. The long name when asked for and not empty. Empty when nothing matches.
    virtual juce::String FindControlName(int blockType, const juce::String& variantText, int paramId, bool longName,
                                         std::uint32_t firmwareMajor, std::uint32_t firmwareMinor) const = 0;
};
}
