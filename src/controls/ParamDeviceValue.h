#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

// A parameter's value as the device reports it.
struct ParamDeviceValue
{
    uint16_t paramId = 0xFFFF;
    float fraction = 0.0f; // as received: may lie outside 0..1
    int index = 0;
    juce::String text;
    uint32_t unitId = 0;
};
