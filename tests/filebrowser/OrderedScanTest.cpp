#include "ScanFixtures.h"
#include "filebrowser/BrowserScan.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <thread>

using namespace filebrowser;

namespace
{
// A folder of many files of each kind a scan parses, in sub-folders, so that the reading threads overlap.
void WriteManyFiles(const juce::File& root)
{
    for (int i = 0; i < 24; ++i)
    {
        const auto name = "Item " + juce::String(i);
        const auto folder = root.getChildFile("set" + juce::String(i % 3));
        ASSERT_TRUE(folder.createDirectory().wasOk());
        const auto preset = scantest::PresetDump(16, name.toRawUTF8());
        ASSERT_TRUE(
            folder.getChildFile("p" + juce::String(i) + ".syx").replaceWithData(preset.getData(), preset.getSize()));
        const auto cab = scantest::CabDump(16, name.toRawUTF8(), false);
        ASSERT_TRUE(folder.getChildFile("c" + juce::String(i) + ".syx").replaceWithData(cab.getData(), cab.getSize()));
        ASSERT_TRUE(folder.getChildFile("m" + juce::String(i) + ".nam").replaceWithText(scantest::NamText(name)));
        const auto ir = scantest::IrFile(name.toRawUTF8(), false);
        ASSERT_TRUE(folder.getChildFile("i" + juce::String(i) + ".ir").replaceWithData(ir.getData(), ir.getSize()));
    }
}

// Each record as "path|name|kind", in the order the sink took them.
using Taken = std::vector<std::string>;
std::string Describe(const BROWSER_DATA& record)
{
    return (record.path + "|" + record.name + "|" + juce::String(record.kind)).toStdString();
}
}

// Every scan type over one folder: the records arrive in the folder walk's order, each file's records together,
// exactly as reading the files one by one gives them, and always on the scanning thread.
TEST(ScanConcurrency, RecordsArriveInTheWalksOrderOnTheScanningThread)
{
    testsupport::TempFolder folder;
    WriteManyFiles(folder.get());
    for (const int scanType : { ScanPresets, ScanCabs, ScanNamModels })
    {
        BrowserScanOptions options;
        options.scanType = scanType;
        Taken oneByOne;
        for (const auto& entry :
             juce::RangedDirectoryIterator(folder.get(), true, ScanWildcard(scanType), juce::File::findFiles))
            ReadScanFile(entry.getFile(), options, [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) {
                oneByOne.push_back(Describe(*record));
            });
        ASSERT_GE(oneByOne.size(), 24u) << scanType;

        Taken scanned;
        bool elsewhere = false;
        const auto scanning = std::this_thread::get_id();
        ScanPaths(
            { folder.get().getFullPathName() }, options, [] { return false; },
            [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) {
                elsewhere = elsewhere || std::this_thread::get_id() != scanning;
                scanned.push_back(Describe(*record));
            });
        EXPECT_EQ(scanned, oneByOne) << scanType;
        EXPECT_FALSE(elsewhere) << scanType;
    }
}

// A stop asked for by the sink while files are still read ends the scan: what arrived is the start of the walk's
// records, in order and without a gap, and the reading threads are ended.
TEST(ScanConcurrency, AStopWhileFilesAreReadLeavesTheStartOfTheWalk)
{
    testsupport::TempFolder folder;
    WriteManyFiles(folder.get());
    BrowserScanOptions options;
    options.scanType = ScanNamModels;
    Taken all;
    ScanPaths(
        { folder.get().getFullPathName() }, options, [] { return false; },
        [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) { all.push_back(Describe(*record)); });
    ASSERT_EQ(all.size(), 24u);

    Taken taken;
    ScanPaths(
        { folder.get().getFullPathName() }, options, [&] { return taken.size() >= 3; },
        [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) { taken.push_back(Describe(*record)); });
    ASSERT_GE(taken.size(), 3u);
    ASSERT_LE(taken.size(), all.size());
    EXPECT_TRUE(std::equal(taken.begin(), taken.end(), all.begin()));
}
