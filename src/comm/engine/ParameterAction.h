#pragma once
#include "comm/engine/CommContext.h"
#include "comm/engine/ParamSetRequest.h"
#include <juce_data_structures/juce_data_structures.h>
#include <memory>
#include <optional>

namespace comm
{
class DeviceConversation;

// One undoable parameter change: performing sends the new value, undoing the value from before.
class ParameterAction : public juce::UndoableAction
{
public:
    // Where the step starts, the value undoing it sets back. A parameter the effect model holds no value of is read
    // from the device ahead of the change; an undo that comes before the answer sets the value once it has come.
    struct Start
    {
        // The parameter's value from before the step; none while the device has still to tell it, and for good
        // when it never did.
        std::optional<ParamSetRequest> value;
        // The read of the value is still out.
        bool reading = false;
        // Undone while the read was out: the answer is sent once it comes.
        bool undoWaits = false;
    };
    using StepStart = std::shared_ptr<Start>;

    ParameterAction() = default;
    ParameterAction(DeviceConversation* target, const ParamSetRequest& request, bool coalesce, StepStart start,
                    juce::int64 timeStampMs);

    // Records request as one undoable step on undoManager, joined to target's last step when it continues it,
    // and performs it: the step sends the value through target, its undo the parameter's value from before. A
    // parameter whose value the effect model does not hold yet (a page whose reads are still unanswered) is read
    // from the device ahead of the change, and the step starts at the answer; a change that continues the step
    // starts where the step did.
    static void Record(DeviceConversation& target, const ParamSetRequest& request, bool coalesce,
                       juce::UndoManager& undoManager);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

    // Same effect, parameter and command, made less than 100 ms apart: one undo step.
    bool JoinsStepOf(const ParameterAction& previous) const;

    // The request that sets the parameter back to the value the effect model holds for it now: an enumerated one by
    // its index with command 9, any other by its fraction with command 82. None while the model holds no value.
    static std::optional<ParamSetRequest> HeldValueRequest(const DeviceConversation& target, juce::uint16 effectId,
                                                           juce::uint16 parameterId);
    // A new step's start: the value the effect model holds, else the answer of a read sent ahead of the change.
    static StepStart StartOf(DeviceConversation& target, const ParamSetRequest& request);
    // The request that sets the parameter back to value, the way HeldValueRequest does.
    static ParamSetRequest SetBackRequest(const DeviceConversation& target, juce::uint16 effectId,
                                          juce::uint16 parameterId, const ParamChannelValue& value);

    DeviceConversation* target = nullptr;
    ParamSetRequest request;
    bool coalesce = false;
    StepStart start;
    juce::int64 timeStampMs = 0;
    // What redo sends instead of request: for a step, reset or action, the value reached when it was first undone.
    std::optional<ParamSetRequest> redo;

    static constexpr juce::int64 groupingWindowMs = 100;
};
}
