#pragma once
#include "app/UiPrompts.h"
#include "device/PresetStateMachine.h"

namespace comm
{
class MidiProcessing;
class SysExMultiMsgTimer;
}

namespace effects::presets
{
class PresetTranslator;
}

namespace device
{
// The operation steps that send SysEx through the engine's paced sender (a download, a cab upload, a preset
// paste) and the check of how such a transfer ended. Preset data is converted and addressed under one lock,
// as the workers that prepare presets share it. Message thread, except the preset data calls.
class TransferSteps
{
public:
    // engine and translator may be null: nothing is sent, presets are pasted unconverted.
    TransferSteps(comm::MidiProcessing* engine, app::UiPrompts& prompts, effects::presets::PresetTranslator* translator)
        : m_engine(engine), m_prompts(prompts), m_translator(translator)
    {
    }

    // Queues the operation's data for the model once the sender is free.
    void RunTransfer(PresetStateMachine& op, juce::uint8 model);
    // Waits for a transfer under way to end, then converts and addresses the data and sends it; data that
    // cannot be prepared is reported and nothing is sent.
    void RunPresetPaste(PresetStateMachine& op, juce::uint8 model);
    // The transfer has ended when the sender is neither running nor busy; a refusal, a closed output or a
    // failed message fails the operation instead of reporting success. Without a transfer of its own the
    // operation ends at once, whatever an earlier transfer left in the sender.
    bool CheckOutcome(PresetStateMachine& op);
    // The share of the running download's messages sent, 0 to 1.
    double DownloadProgress() const;

    // True when data is a dump of the model or was converted to it (data then holds the result).
    bool CheckSysExHeader(juce::uint8 model, juce::MemoryBlock& data);
    // Writes the destination into the preset dump header at the start of data.
    bool SetPresetDestination(juce::uint8 model, juce::uint16 bank, juce::uint16 number, juce::MemoryBlock& data);

private:
    comm::SysExMultiMsgTimer* Sender() const;
    bool IsSenderBusy() const;

    comm::MidiProcessing* m_engine;
    app::UiPrompts& m_prompts;
    effects::presets::PresetTranslator* m_translator;
    juce::CriticalSection m_sysExFileLock;
};
}
