#pragma once
#include "device/DeviceRecords.h"
#include "device/PolledStateSource.h"
#include <array>

namespace device
{
// The raw 640-byte current-state block as the device sends it.
using RawPresetState = std::array<juce::uint8, PresetStateBlock::kSize>;

// What the polling job has published for the message thread, and the pauses the message thread asks of it.
// Both sides take its lock only briefly; the message thread never waits for it.
class PublishedPollState : public PolledStateSource
{
public:
    // --- message thread ---
    bool TryReadPublishedBlock(bool& valid, PresetStateBlock& block) override;
    bool TryReadPublishedRecords(juce::Array<BlockStateRecord>& records) override;
    void SetPollingPaused(bool statePaused, bool blockPaused) override;
    void AskFreshState() override;
    bool TryIsFreshStatePublished() override;

    // --- polling job ---
    void ReadPauses(bool& statePaused, bool& blockPaused) const;
    // True when a fresh state was asked for since the last call: the poll that follows answers it.
    bool TakeFreshStateAsk();
    // Publishes the current-state block; true when it differs from the one before in more than the value at
    // offset 12, which changes without a change of the preset.
    // A state read after TakeFreshStateAsk answered true, published, answers the ask.
    bool PublishState(const RawPresetState& state, bool valid);
    void PublishRecords(const juce::Array<BlockStateRecord>& records);
    // The job ends: nothing valid stays published.
    void Withdraw();

private:
    mutable juce::CriticalSection m_lock;
    bool m_valid = false;
    RawPresetState m_state {};
    juce::Array<BlockStateRecord> m_records;
    bool m_statePaused = false;
    bool m_blockPaused = false;
    bool m_freshAsked = false; // asked, the poll not started yet
    bool m_freshPolling = false; // the poll that answers it has started
    bool m_freshPublished = true;
};
}
