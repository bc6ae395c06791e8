#pragma once
#include "comm/engine/ParamSetRequest.h"
#include <juce_data_structures/juce_data_structures.h>
#include <optional>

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

    // The request that sets the parameter back to the value the effect model holds for it now: an enumerated one by
    // its index with command 9, any other by its fraction with command 82.
    static ParamSetRequest HeldValueRequest(const KvComponentComm& target, juce::uint16 effectId,
                                            juce::uint16 parameterId);

    KvComponentComm* target = nullptr;
    ParamSetRequest request;
    bool coalesce = false;
    juce::uint32 undoCommand = 0;
    float undoValue = 0.0f;
    juce::int64 timeStampMs = 0;
    // What redo sends instead of request: for a step, reset or action, the value reached when it was first undone.
    std::optional<ParamSetRequest> redo;

    static constexpr juce::int64 groupingWindowMs = 100;
};
}
