#pragma once
#include "managerjobs/TulvarManageThread.h"
#include <set>

namespace managerjobs
{
// The Kestrel's manager worker: operation 8 soft-resets every channel of the AMP 1 and AMP 2 blocks that each job's
// preset holds, selects each amp's channel again and stores the preset.
class KvTulvarManageThread : public TulvarManageThread
{
public:
    static constexpr juce::uint32 kFirstAmp = 58;
    static constexpr juce::uint32 kResetTimeoutMs = 3000;
    // Where the current preset's state record holds its grid.
    static constexpr size_t kGridOffset = 304;
    static constexpr size_t kGridCells = 84;

    using TulvarManageThread::TulvarManageThread;
    ~KvTulvarManageThread() override;

private:
    void RunPresetJob() override;
    // Every channel of the amp reset and its former channel selected again; false at the first failure.
    // Amps the preset does not hold are left alone: the device refuses to select their channels.
    bool ReadGridBlocks(std::set<juce::uint32>& blocks);
    bool ResetAmp(juce::uint32 effectId, const MANAGE_JOB& job, double progress);
    bool SetChannel(juce::uint32 effectId, juce::uint32 channel);
    bool SoftReset(juce::uint32 effectId);
};
}
