#pragma once
#include "comm/engine/ParamSetRequest.h"
#include <juce_data_structures/juce_data_structures.h>

namespace comm
{
class KvComponentComm;

// One undoable parameter change: performing sends the new value, undoing the value from before.
class ParameterAction : public juce::UndoableAction
{
public:
    ParameterAction() = default;
    ParameterAction(KvComponentComm* target, const ParamSetRequest& request, bool coalesce, juce::uint32 undoCommand,
                    float undoValue, juce::int64 timeStampMs);

    // Records request as one undoable step on undoManager, joined to target's last step when it continues it,
    // and performs it: the step sends the value through target, its undo the parameter's value from before.
    static void Record(KvComponentComm& target, const ParamSetRequest& request, bool coalesce,
                       juce::UndoManager& undoManager);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

    // Same effect, parameter and command, made less than 100 ms apart: one undo step.
    bool JoinsStepOf(const ParameterAction& previous) const;

    KvComponentComm* target = nullptr;
    ParamSetRequest request;
    bool coalesce = false;
    juce::uint32 undoCommand = 0;
    float undoValue = 0.0f;
    juce::int64 timeStampMs = 0;

    static constexpr juce::int64 groupingWindowMs = 100;
};
}
