#pragma once
#include "managerjobs/TulvarManageThread.h"

namespace managerjobs
{
// The Kestrel's manager worker: operation 8 soft-resets every channel of the AMP 1 and AMP 2 blocks that each job's
// preset holds, selects each amp's channel again and stores the preset.
class KvTulvarManageThread : public TulvarManageThread
{
public:
    static constexpr juce::uint32 kResetTimeoutMs = 3000;

    using TulvarManageThread::TulvarManageThread;
    ~KvTulvarManageThread() override;

private:
    void RunPresetJob() override;
    // Every channel of the amp reset and its former channel selected again; false at the first failure.
    bool ResetAmp(juce::uint32 effectId, const MANAGE_JOB& job, double progress);
    bool SoftReset(juce::uint32 effectId);
};
}
