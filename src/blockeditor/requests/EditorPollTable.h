#pragma once
#include <juce_core/juce_core.h>

namespace blockeditor::requests
{
// The block editor's parameter and modifier polls wait while this many transactions are queued.
constexpr int kEditorQueueLimit = 50;
constexpr juce::uint16 kNoParameter = 0xFFFF;

enum class ValueRequest
{
    NoRequest,
    Command26,
    Command27
};

// The block type of an effect id (6 for shunts, 0 for ids the effect model does not know).
int BlockTypeOfEffect(juce::uint32 effectId);

// Which command asks for a binding's value: blockType is the type of the binding's effect, dropDownChoice
// says the binding is a drop-down of control kind 1 without an active modifier. A binding without a
// parameter, or outside the limits of its block type, is never asked for.
ValueRequest ValueRequestFor(int blockType, juce::uint32 paramId, bool dropDownChoice);

// One value request of the parameter poll: the command and the (effect, parameter) it asks for.
struct PolledValue
{
    ValueRequest command = ValueRequest::NoRequest;
    juce::uint16 effectId = 0;
    juce::uint16 paramId = kNoParameter;
};

// The request of one binding while currentBlock is shown: a binding's effect id 0 means the shown block.
PolledValue PolledValueOf(juce::uint16 currentBlock, juce::uint16 bindingEffectId, juce::uint16 paramId,
                          bool dropDownChoice);

// The command of a binding's secondary value: 27, except 26 for the speaker-position control of a cabinet.
ValueRequest SecondaryRequestFor(int blockType, bool pivotCabControl);

// Block types whose editor reads the whole block with the block-data request.
bool UsesBlockData(int blockType);
}
