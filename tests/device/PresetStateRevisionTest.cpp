#include "device/PresetStateCache.h"
#include <functional>
#include <gtest/gtest.h>

namespace
{
device::PresetStateBlock PresetWithBlocks()
{
    device::PresetStateBlock block;
    block.presetNumber = 4;
    block.presetName = "Glass";
    block.sceneNames[0] = "Rhythm";
    block.cells[0].effectId = 37;
    block.cells[1].effectId = 46;
    block.cells[1].inputMask = 1;
    return block;
}

device::BlockStateRecord StateOf(juce::uint16 effectId, bool bypassed)
{
    device::BlockStateRecord record;
    record.SetWord(0, effectId);
    record.SetWord(20, bypassed ? 1u : 0u);
    return record;
}

// The views that follow the cache redraw only when its revision moves: each step tells whether what the getters
// return has changed since the step before.
TEST(PresetStateRevision, MovesExactlyWhenWhatTheCacheHoldsChanges)
{
    struct Step
    {
        const char* what;
        std::function<void(device::PresetStateCache&)> act;
        bool changes;
    };
    const auto preset = PresetWithBlocks();
    auto renamedScene = preset;
    renamedScene.sceneNames[0] = "Crunch";
    auto movedCable = preset;
    movedCable.cells[1].inputMask = 2;
    const juce::Array<device::BlockStateRecord> engaged { StateOf(37, false), StateOf(46, false) };
    const juce::Array<device::BlockStateRecord> oneBypassed { StateOf(37, false), StateOf(46, true) };
    const Step steps[] = {
        { "the first preset", [&](auto& c) { c.Take(preset); }, true },
        { "the same preset polled again", [&](auto& c) { c.Take(preset); }, false },
        { "a scene renamed", [&](auto& c) { c.Take(renamedScene); }, true },
        { "a cable moved", [&](auto& c) { c.Take(movedCable); }, true },
        { "the first block states", [&](auto& c) { c.TakeBlockStates(engaged); }, true },
        { "the same block states polled again", [&](auto& c) { c.TakeBlockStates(engaged); }, false },
        { "a block bypassed", [&](auto& c) { c.TakeBlockStates(oneBypassed); }, true },
        { "the preset forgotten", [](auto& c) { c.Invalidate(); }, true },
        { "forgotten again", [](auto& c) { c.Invalidate(); }, false },
        { "the same preset read back", [&](auto& c) { c.Take(movedCable); }, true },
        { "everything cleared", [](auto& c) { c.Clear(); }, true },
    };
    device::PresetStateCache cache;
    for (const auto& step : steps)
    {
        const auto before = cache.Revision();
        step.act(cache);
        EXPECT_EQ(cache.Revision() != before, step.changes) << step.what;
    }
}

TEST(PresetStateRevision, BlockStatesFollowTheCellsOfTheCurrentGrid)
{
    device::PresetStateCache cache;
    cache.Take(PresetWithBlocks());
    cache.TakeBlockStates({ StateOf(46, true), StateOf(99, true) });
    device::BlockStateRecord record;
    ASSERT_TRUE(cache.GetBlockState(46, record));
    EXPECT_EQ(record.Bypass(), 1u);
    ASSERT_TRUE(cache.GetBlockState(37, record)) << "a block of the grid without a record";
    EXPECT_EQ(record.EffectId(), 0u);
    EXPECT_FALSE(cache.GetBlockState(99, record)) << "a record of a block the grid lacks";
    cache.Invalidate();
    EXPECT_FALSE(cache.GetBlockState(46, record)) << "without a valid preset";
}
}
