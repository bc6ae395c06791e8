#include "../../tests/filebrowser/ScanFixtures.h"
#include "../../tests/ir/IrTestWav.h"
#include "filebrowser/BrowserRows.h"
#include "filebrowser/BrowserScan.h"
#include "skin/SkinArchive.h"
#include "skin/SkinManager.h"
#include "filebrowser/BrowserListComponent.h"
#include "support/BenchWorkload.h"
#include <benchmark/benchmark.h>
#include "support/JuceRuntime.h"

// What the file browser costs on a large library: scanning a folder of 2,000 files (presets, cabs, WAVs, ".nam";
// goal: within 2x of reading the same bytes, BM_ReadSameBytes), rebuilding the rows of a 5,000-entry list as
// every search keystroke does (goal 16 ms) and sorting 5,000 entries by date (goal 20 ms). CI's single run
// takes a tenth of each.
namespace
{
const int kFilesPerKind = benchworkload::Pick(500, 50);
const int kListEntries = benchworkload::Pick(5000, 500);

// presets/, cabs/ (cab dumps and WAVs) and nam/, 2,000 files in all; written once per run and removed at its end.
struct GeneratedFolder
{
    juce::File root;
    ~GeneratedFolder() { root.deleteRecursively(); }
};

const juce::File& LibraryFolder()
{
    static const GeneratedFolder folder { [] {
        benchsupport::EnsureJuce();
        auto root = juce::File::getSpecialLocation(juce::File::tempDirectory)
                        .getChildFile("corvane-bench-browser-" + juce::String(juce::Time::currentTimeMillis()));
        const auto presets = root.getChildFile("presets"), cabs = root.getChildFile("cabs"),
                   nam = root.getChildFile("nam");
        for (const auto& sub : { presets, cabs, nam })
            sub.createDirectory();
        for (int i = 0; i < kFilesPerKind; ++i)
        {
            const auto name = "Item " + juce::String(i);
            const auto preset = scantest::PresetDump(16, name.toRawUTF8());
            presets.getChildFile("p" + juce::String(i) + ".syx").replaceWithData(preset.getData(), preset.getSize());
            const auto cab = scantest::CabDump(16, name.toRawUTF8(), false);
            cabs.getChildFile("c" + juce::String(i) + ".syx").replaceWithData(cab.getData(), cab.getSize());
            irtest::WriteWav(cabs.getChildFile("w" + juce::String(i) + ".wav"), 48000.0, 1 + i % 2, 1024,
                             [](int channel, int index) { return (float) (index + channel) / 2048.0f; });
            nam.getChildFile("m" + juce::String(i) + ".nam").replaceWithText(scantest::NamText(name));
        }
        return root;
    }() };
    return folder.root;
}

struct Scan
{
    const char* folder;
    int type;
};
constexpr Scan kScans[] = { { "presets", filebrowser::ScanPresets },
                            { "cabs", filebrowser::ScanCabs },
                            { "nam", filebrowser::ScanNamModels } };

// Argument: the kind's sub-folder (0 presets, 1 cabs and WAVs, 2 ".nam"), 3 all three.
std::vector<const Scan*> ScansOf(benchmark::State& state)
{
    std::vector<const Scan*> scans;
    for (int i = 0; i < 3; ++i)
        if (state.range(0) == 3 || state.range(0) == i)
            scans.push_back(&kScans[i]);
    return scans;
}

void BM_ScanLibraryFolder(benchmark::State& state)
{
    const auto& root = LibraryFolder();
    const auto scans = ScansOf(state);
    int found = 0;
    for (auto _ : state)
    {
        found = 0;
        for (const auto* scan : scans)
        {
            filebrowser::BrowserScanOptions options;
            options.scanType = scan->type;
            filebrowser::ScanPaths(
                { root.getChildFile(scan->folder).getFullPathName() }, options, [] { return false; },
                [&found](std::unique_ptr<BROWSER_DATA> record, const juce::String&) {
                    found += record != nullptr ? 1 : 0;
                });
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["records"] = found;
}
BENCHMARK(BM_ScanLibraryFolder)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The floor of a scan: every file of the same folders read into memory, nothing parsed.
void BM_ReadSameBytes(benchmark::State& state)
{
    juce::Array<juce::File> files;
    for (const auto* scan : ScansOf(state))
        files.addArray(LibraryFolder().getChildFile(scan->folder).findChildFiles(juce::File::findFiles, true, "*"));
    for (auto _ : state)
    {
        size_t bytes = 0;
        for (const auto& file : files)
        {
            juce::MemoryBlock data;
            file.loadFileAsData(data);
            bytes += data.getSize();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["files"] = files.size();
}
BENCHMARK(BM_ReadSameBytes)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

std::unique_ptr<BROWSER_DATA> Entry(int i, const juce::String& path)
{
    auto entry = std::make_unique<BROWSER_DATA>();
    entry->name = "Lead " + juce::String(i * 7919 % 10007) + (i % 3 == 0 ? " Crunch" : " Clean");
    entry->path = path;
    entry->kind = BrowserKindPresetSyx;
    return entry;
}

// One search keystroke: the shown list's rows rebuilt from its 5,000 entries.
void BM_RebuildRowsOf5000(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    skin::SkinManager skinManager;
    skin::LoadEditorSkin(skinManager);
    BrowserListComponent browser(&skinManager);
    browser.setBounds(0, 0, 400, 700);
    for (int i = 0; i < kListEntries; ++i)
        browser.AddEntry(BrowserListComponent::kPresetList, Entry(i, {}));
    for (auto _ : state)
        browser.SortList(filebrowser::BrowserSortNone);
    state.counters["rows"] = browser.CountRows(false);
}
BENCHMARK(BM_RebuildRowsOf5000)->Unit(benchmark::kMillisecond);

// Sort by date over 5,000 entries of the generated folder's files, some listed twice and a few gone.
void BM_SortByDateOf5000(benchmark::State& state)
{
    const auto files = LibraryFolder().findChildFiles(juce::File::findFiles, true, "*");
    for (auto _ : state)
    {
        state.PauseTiming();
        filebrowser::BrowserEntries entries;
        for (int i = 0; i < kListEntries; ++i)
            entries.push_back(Entry(i, i % 100 == 0 ? juce::String("/missing/" + juce::String(i))
                                                    : files[i % files.size()].getFullPathName()));
        state.ResumeTiming();
        filebrowser::SortEntries(entries, filebrowser::BrowserSortDate);
        benchmark::DoNotOptimize(entries.front().get());
    }
}
BENCHMARK(BM_SortByDateOf5000)->Unit(benchmark::kMillisecond);
}
