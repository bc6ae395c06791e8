#include "grid/GridUnitContent.h"
#include "skin/KvImageDepot.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <benchmark/benchmark.h>
#include "support/JuceRuntime.h"

namespace
{
// A device model that answers with the record it holds and a state record for every block.
class BenchGridDevice : public grid::GridDeviceModel
{
public:
    juce::ChangeBroadcaster* GetBroadcaster() override { return nullptr; }
    juce::uint32 GetOperationStatus() const override { return 0; }
    bool IsConnected() const override { return true; }
    bool GetGridRecord(grid::PresetGridRecord& out) const override
    {
        out = record;
        return true;
    }
    bool GetBlockState(juce::uint16 effectId, device::BlockStateRecord& out) const override
    {
        out = {};
        out.SetWord(0, effectId);
        return true;
    }
    // Every read tells of a change, as a preset change does.
    juce::uint32 GetStateRevision() const override { return ++stateReads; }
    void GetCellConnections(int, juce::Array<juce::uint32>&, juce::Array<juce::uint32>&) const override {}
    juce::uint32 GetAddBlockResult() const override { return 0; }
    bool InsertBlocks(const juce::Array<juce::uint32>&) override { return true; }
    bool StartBlockConnect(const juce::Array<device::CableEditEntry>&) override { return true; }
    bool StartDeleteBlock(juce::uint32) override { return true; }
    bool StartMoveBlock(juce::uint32, juce::uint32, juce::uint32) override { return true; }
    void SwapBlocks(juce::uint16, juce::uint32, juce::uint32, juce::uint8) override {}

    grid::PresetGridRecord record;
    mutable juce::uint32 stateReads = 0;
};

// Every cell holds a block, every cell past column 0 is fed by all six rows: 84 blocks and 78 x 6 cables.
grid::PresetGridRecord FullRecord(juce::uint32 preset, juce::uint16 firstId)
{
    grid::PresetGridRecord record;
    record.presetNumber = preset;
    for (int i = 0; i < grid::kCellCount; ++i)
    {
        record.cells[(size_t) i].effectId = (juce::uint16)(firstId + i % 64);
        record.cells[(size_t) i].inputMask = i >= grid::kRows ? 0x3F : 0;
    }
    return record;
}

// A preset change: the grid rebuilds every cell and cable from a changed record.
void GridRebuildFromChangedRecord(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    skin::KvSkinManager skinManager;
    if (!skin::LoadEditorSkin(skinManager).wasOk())
    {
        state.SkipWithError("the editor skin did not load");
        return;
    }
    skin::KvImageDepot depot;
    BenchGridDevice device;
    grid::GridLinks links;
    links.model = &device;
    links.skin = &skinManager;
    links.imageDepot = &depot;
    grid::GridUnitContent view(links);
    view.SetDeviceConnected(true);
    const grid::PresetGridRecord records[] = { FullRecord(1, 0x400), FullRecord(2, 46) };
    int next = 0;
    for (auto _ : state)
    {
        view.Refresh(&records[next]);
        next = 1 - next;
    }
    state.counters["cables"] = (double) view.GetCables().size();
}
}

BENCHMARK(GridRebuildFromChangedRecord)->Unit(benchmark::kMillisecond);
