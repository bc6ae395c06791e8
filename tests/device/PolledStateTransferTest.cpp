#include "device/PolledStateTransfer.h"
#include <gtest/gtest.h>

namespace
{
class PublishedSource : public device::PolledStateSource
{
public:
    bool TryReadPublishedBlock(bool& valid, device::PresetStateBlock& block) override
    {
        if (busy)
            return false;
        valid = publishedValid;
        block = {};
        block.presetNumber = preset;
        return true;
    }
    bool TryReadPublishedRecords(juce::Array<device::BlockStateRecord>&) override { return !busy; }
    void SetPollingPaused(bool, bool) override {}

    bool busy = false;
    bool publishedValid = true;
    juce::uint32 preset = 0;
};

// One heartbeat after another, with a transfer interval of 100 ms.
TEST(PolledStateTransfer, TakesAtMostOncePerIntervalAndAtOnceAfterAPresetChange)
{
    struct Heartbeat
    {
        juce::int64 nowMs;
        bool presetChanged;
        bool busy;
        bool valid;
        bool taken;
    };
    const Heartbeat heartbeats[] = {
        { 1000, false, false, true, true }, // the first is due at once
        { 1050, false, false, true, false }, // within the interval
        { 1100, false, false, true, false }, // the interval reached, not passed
        { 1101, false, false, true, true }, // the interval passed
        { 1102, true, false, true, true }, // a preset change makes it due
        { 1103, true, true, true, false }, // the worker is publishing: nothing is taken
        { 1104, false, false, true, true }, // still due from the preset change
        { 1300, false, false, false, false }, // nothing valid published
        { 1301, false, false, true, true }, // the empty heartbeat did not count as a transfer
    };
    device::PolledStateTransfer transfer;
    device::PresetStateCache cache;
    PublishedSource source;
    juce::uint32 preset = 0;
    for (const auto& beat : heartbeats)
    {
        if (beat.presetChanged)
            transfer.PresetChanged();
        source.busy = beat.busy;
        source.publishedValid = beat.valid;
        source.preset = ++preset;
        EXPECT_EQ(transfer.TakeFrom(source, beat.nowMs, 100, cache), beat.taken) << beat.nowMs;
        if (beat.taken)
        {
            EXPECT_EQ(cache.PresetNumber(), preset) << beat.nowMs;
        }
    }
}
}
