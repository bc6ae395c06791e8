#pragma once
#include <juce_core/juce_core.h>

namespace comm
{
// One parameter change to send: effect, parameter, command and value.
struct ParamSetRequest
{
    juce::uint16 effectId = 0;
    juce::uint16 parameterId = 0;
    juce::uint32 commandId = 0;
    float value = 0.0f;

    bool SameTarget(const ParamSetRequest& other) const
    {
        return effectId == other.effectId && parameterId == other.parameterId && commandId == other.commandId;
    }
};

// One per-channel parameter value handed to the value hooks.
struct ParamValueEntry
{
    juce::uint16 effectId = 0;
    juce::uint16 parameterId = 0;
    char label[32] = {};
    juce::String text;
    juce::uint16 reserved16 = 0;
    juce::uint8 reserved8 = 0;
    juce::uint32 reserved32 = 0;
    float value = 0.0f;
    int integerValue = 0;
};

// A performance-control slot record written by WriteControlRecord.
struct PerformCtrlRecord
{
    juce::uint32 slot = 0;
    bool global = false;
    int mainWord = 0;
    int wordA = 0;
    int wordB = 0;
    juce::String textA;
    juce::String textB;
};
}
