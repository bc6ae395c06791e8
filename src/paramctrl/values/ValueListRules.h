#pragma once
#include <juce_core/juce_core.h>
#include <functional>

namespace paramctrl
{
// What a parameter's definition contributes to its drop-down entries.
struct ValueListDefinition
{
    float minimum = 0.0f;
    float maximum = 0.0f;
    float scale = 0.0f; // 0 counts as 1
    juce::StringArray texts;
};

// Everything a drop-down's entries depend on, gathered from the effect and device models.
struct ValueListInputs
{
    juce::uint16 effectId = 0;
    juce::uint16 paramId = 0;
    const ValueListDefinition* definition = nullptr; // null: the device described no such parameter
    // The current value of another parameter of the same block in the block's channel; 0 when unknown.
    // Called on the message thread, while the list is built.
    std::function<int(juce::uint16 paramId)> channelValue;
    bool kestrelDevice = false; // the cab-bank filter applies to the Kestrel's device model only
    bool userCabBank3 = false;
    bool largeMemory = false;
    juce::uint32 namSlotCount = 0;
    bool namAvailable = false;
    // The displayed names of a cab bank's slots as the device model last read them; empty when unread. Names
    // the cab numbers of the Cabinet and IR Player blocks when their definitions bring no value texts.
    std::function<juce::StringArray(int bank)> cabNames;
};

// Entry i of a drop-down is (labels[i], texts[i], values[i]).
struct ValueList
{
    juce::StringArray labels;
    juce::StringArray texts;
    juce::Array<int> values;
};

// Appends a parameter's drop-down entries by the rule of its block type. False, appending nothing,
// when the rule needs the definition and there is none.
bool BuildValueList(const ValueListInputs& inputs, ValueList& out);
}
