#pragma once
#include <juce_core/juce_core.h>

namespace paramctrl
{
constexpr juce::uint32 kFirstShuntEffectId = 0x400;
constexpr juce::uint32 kShuntIdCount = 64;
constexpr juce::uint32 kNoFreeShuntId = 0xFFFFFFFFu;

// The lowest shunt id (0x400 to 0x43F) that neither `used` nor `extra` holds, or kNoFreeShuntId.
inline juce::uint32 FindFreeShuntId(const juce::Array<juce::uint16>& used,
                                    const juce::Array<juce::uint16>* extra = nullptr)
{
    for (juce::uint32 id = kFirstShuntEffectId; id < kFirstShuntEffectId + kShuntIdCount; ++id)
    {
        const auto shunt = (juce::uint16) id;
        if (!used.contains(shunt) && (extra == nullptr || !extra->contains(shunt)))
            return id;
    }
    return kNoFreeShuntId;
}
}
