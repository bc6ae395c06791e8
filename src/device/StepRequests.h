#pragma once
#include "comm/wire/CommandRecord.h"
#include "device/PresetStateMachine.h"
#include <optional>

namespace device
{
// The request a plain operation step sends: its message, how long its reply may take and how many replies
// it has.
struct StepRequest
{
    juce::MidiMessage message;
    juce::uint32 timeoutMs = 3000;
    int expectedReplies = 1;
};

// The request of a step that sends one message built from the operation's arguments (preset and scene
// changes, names, grid edits, bypass, channel copies, resets, dumps); none for any other step.
std::optional<StepRequest> PlainStepRequest(juce::uint32 step, const PresetStateMachine& op, comm::SysExCodec& codec);

// Whether the device's refusal of the step's command (a reply with a non-zero status) ends the operation as
// failed, with the status kept as its refusal: a preset save the device did not carry out stored nothing.
bool RefusalEndsOperation(juce::uint32 step);

// The worker job a step runs, and whether the job's argument is the operation's argument A (else 0).
struct StepJob
{
    juce::uint32 job;
    bool usesArgumentA;
};

// The job of a step that only runs one worker job with no data handed over or taken; none for any other step.
std::optional<StepJob> WorkerJobOfStep(juce::uint32 step);
}
