#include "managerjobs/KvTulvarManageThread.h"
#include "comm/wire/CommandIds.h"
#include "device/DeviceRecords.h"
#include "device/KvDeviceManager.h"
#include "device/worker/BlockStatePayload.h"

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
        WaitWhilePaused();
        if (threadShouldExit())
            return;
        auto& job = *JobAt(i);
        const double progress = (i + 1) / steps;
        bool ok = Requests().ChangePreset(job.location);
        std::set<juce::uint32> blocks;
        ok = ok && !threadShouldExit() && ReadGridBlocks(blocks);
        for (juce::uint32 amp = kFirstAmp; amp < kFirstAmp + 2 && ok && !threadShouldExit(); ++amp)
            if (blocks.count(amp) != 0)
                ok = ResetAmp(amp, job, progress);
        if (ok && !threadShouldExit() && Requests().SavePreset(job.location))
            MarkDone(job);
    }
}

// The effect ids the current preset's grid holds, from its state record: one 32-bit word per cell, the effect id
// in the low half.
bool KvTulvarManageThread::ReadGridBlocks(std::set<juce::uint32>& blocks)
{
    if (!Requests().RequestCommand(comm::CommandIds::kCurrentState, [](comm::CommandRecord& r) {
            r.arg1 = 0;
            r.arg2 = 0;
            r.arg3 = 0;
            r.payloadLength = 0;
        }))
        return false;
    const auto& reply = Codec().reply;
    for (size_t cell = 0; cell < kGridCells; ++cell)
    {
        const size_t at = kGridOffset + 4 * cell;
        if (at + 2 > reply.payloadLength)
            break;
        blocks.insert(static_cast<juce::uint32>(reply.payload[at] | (reply.payload[at + 1] << 8)));
    }
    return true;
}

bool KvTulvarManageThread::ResetAmp(juce::uint32 effectId, const MANAGE_JOB& job, double progress)
{
    if (!Requests().RequestCommand(comm::CommandIds::kBlockState, [effectId](comm::CommandRecord& r) {
            r.arg1 = effectId;
            r.arg2 = 0;
            r.arg3 = 0;
            r.payloadLength = 0;
        }))
        return false;
    device::BlockStateRecord state;
    device::ConvertBlockStatePayload(Codec().reply.payload.data(), Codec().reply.payloadLength, state);
    const auto saved = state.Channel();
    const auto count = static_cast<int>(state.ChannelCount());
    for (int c = 0; c < count; ++c)
    {
        if (threadShouldExit())
            return false;
        Publish(progress, juce::String::formatted("Preset %d: Soft Reset of AMP%d channel %c",
                                                  static_cast<int>(job.location) + Links().presetDisplayOffset,
                                                  static_cast<int>(effectId - kFirstAmp) + 1, 'A' + c));
        if (!SetChannel(effectId, static_cast<juce::uint32>(c)) || threadShouldExit() || !SoftReset(effectId))
            return false;
    }
    return !threadShouldExit() && SetChannel(effectId, saved);
}

bool KvTulvarManageThread::SetChannel(juce::uint32 effectId, juce::uint32 channel)
{
    return Requests().RequestCommand(comm::CommandIds::kSetChannel, [effectId, channel](comm::CommandRecord& r) {
        r.arg1 = effectId;
        r.arg2 = 0;
        r.arg3 = channel;
        r.payloadLength = 0;
    });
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
