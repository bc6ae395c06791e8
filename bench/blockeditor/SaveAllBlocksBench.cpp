#include "EditorOverKestrel.h"
#include "app/OperationStatusCodes.h"
#include "blockeditor/library/EditorLibrary.h"
#include "device/DeviceOperation.h"
#include "effects/library/BlockLibraryManager.h"
#include "support/BenchWorkload.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <vector>

namespace saveallblocksbench
{
namespace
{
// The block editor over an identified emulated Kestrel with a block library in a folder of its own, the preset's
// blocks read once by "Save All Blocks to Library" as the command reads them and saved once.
class SaveAllRig
{
public:
    ~SaveAllRig() { m_folder.deleteRecursively(); }

    bool Start()
    {
        if (!emulated.Start() || !m_folder.createDirectory())
            return false;
        m_library.SetLibraryFolder(m_folder);
        m_library.SetPrompts(&emulated.prompts);
        m_shown.Build(emulated);
        blockeditor::library::LibraryLinks links;
        links.library = &m_library;
        links.showBubble = [](const juce::String&, int) {};
        m_shown.editor->GetLibrary()->SetLinks(links);
        m_shown.editor->SelectBlock(FirstBlock(), true);
        auto& operations = emulated.manager->Operations();
        operations.Start(&operations.Get(device::OP_LIBRARY_QUERY));
        // The read's end reaches the editor as it reaches the window, and its files are written.
        return emulated.PumpUntil([this] { return emulated.manager->Operations().ActiveCount() == 0; })
               && WhenWritten();
    }

    // Runs the message loop until the library holds the saved blocks and their files are written.
    bool WhenWritten()
    {
        return emulated.PumpUntil([this] {
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
            return m_library.GetNumRecords() > 0 && !Library().IsWritingLibrary();
        });
    }

    juce::uint16 FirstBlock() const
    {
        juce::Array<device::GridCell> cells;
        emulated.manager->CurrentPreset().GetGridCells(cells);
        for (const auto& cell : cells)
            if (cell.effectId != 0)
                return cell.effectId;
        return 0;
    }

    blockeditor::library::EditorLibrary& Library() { return *m_shown.editor->GetLibrary(); }
    int FilesWritten() const { return m_folder.findChildFiles(juce::File::findFiles, true, "*.blk").size(); }

    benchsupport::IdentifiedKestrel emulated; // declared first, so the editor goes before it

private:
    const juce::File m_folder =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("saveall", "");
    effects::KvBlockLibraryManager m_library;
    benchsupport::EditorOverKestrel m_shown;
};

// The message thread's share of the end of "Save All Blocks to Library": from the device model's end of the read
// to the editor handing back to the message loop, with the library growing by one preset's blocks each time, as
// when the player saves again and again. A menu choice that lands meanwhile waits this long; the files themselves
// are written on the library writer's thread.
void FinishSaveAllBlocksOnMessageThread(benchmark::State& state)
{
    static auto* juceRuntime = new juce::ScopedJuceInitialiser_GUI();
    benchmark::DoNotOptimize(juceRuntime); // used, so the leak check finds the runtime reachable
    SaveAllRig rig;
    if (!rig.Start())
    {
        state.SkipWithError("the editor did not read the preset's blocks from the emulated Kestrel");
        return;
    }
    std::vector<double> times;
    for (auto _ : state)
    {
        const auto started = juce::Time::getMillisecondCounterHiRes();
        rig.Library().HandleStatus(app::kStatusLibraryQueryEnd);
        times.push_back(juce::Time::getMillisecondCounterHiRes() - started);
        state.SetIterationTime(times.back() / 1000.0);
        // The player saves again only later: the files of this save are written before the next.
        if (!rig.WhenWritten())
        {
            state.SkipWithError("the library files were never written");
            return;
        }
    }
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["files"] = rig.FilesWritten();
}
BENCHMARK(FinishSaveAllBlocksOnMessageThread)
    ->Iterations(benchworkload::Pick(24, 2))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
}
}
