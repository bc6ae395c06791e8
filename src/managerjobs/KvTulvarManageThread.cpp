#include "managerjobs/KvTulvarManageThread.h"
#include "comm/wire/CommandIds.h"
#include "device/KvDeviceManager.h"

namespace managerjobs
{
KvTulvarManageThread::~KvTulvarManageThread()
{
    // The job runs in this class: it must end before this part of the worker goes.
    signalThreadShouldExit();
    waitForThreadToExit(-1);
}

// A preset is stored only when every channel of both amps was reset and selected back; a stop stores nothing
// more, and a preset whose store did not happen keeps no done mark.
void KvTulvarManageThread::RunPresetJob()
{
    const int n = JobCount();
    const double steps = n + 1.0;
    for (int i = 0; i < n && !threadShouldExit(); ++i)
    {
        bool current = false;
        auto* started = StartPresetJob(i, current);
        if (started == nullptr)
            return;
        auto& job = *started;
        const double progress = (i + 1) / steps;
        std::vector<juce::uint32> amps;
        bool ok = current && ReadPresetAmps(amps);
        for (size_t a = 0; a < amps.size() && ok && !threadShouldExit(); ++a)
            ok = ResetAmp(amps[a], job, progress);
        if (ok && !threadShouldExit() && Requests().SavePreset(job.location))
            MarkDone(job);
    }
}

bool KvTulvarManageThread::ResetAmp(juce::uint32 effectId, const MANAGE_JOB& job, double progress)
{
    juce::uint32 saved = 0;
    int count = 0;
    if (!QueryChannels(effectId, saved, count))
        return false;
    for (int c = 0; c < count; ++c)
    {
        if (threadShouldExit())
            return false;
        Publish(progress, AmpChannelStatus("Soft Reset of", job, effectId, c));
        if (!SetChannel(effectId, static_cast<juce::uint32>(c)) || threadShouldExit() || !SoftReset(effectId))
            return false;
    }
    return !threadShouldExit() && SetChannel(effectId, saved);
}

// The reset counts only when the device answered it with status 0.
bool KvTulvarManageThread::SoftReset(juce::uint32 effectId)
{
    return Requests().RequestCommand(
        comm::CommandIds::kAmpChannelSoftReset,
        [effectId](comm::CommandRecord& r) {
            r.arg1 = effectId;
            r.arg2 = device::KvDeviceManager::kAmpSoftResetConfirmation;
            r.arg3 = 0;
            r.payloadLength = 0;
        },
        kResetTimeoutMs);
}
}
