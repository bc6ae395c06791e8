/*
 * Runs scans over fixture files written to a temporary folder and checks which records arrive,
 * which files are skipped with what reason, and when a scan ends. Most tests call ScanPaths with
 * paths, options, a stop callback, a sink for records and, where needed, a sink for skipped files;
 * Found and Skipped wrap that call and sort what it gives, so that lists can be compared. A few
 * tests drive the same scan through BrowserWorkerThread, where the order is start, wait for the
 * thread to exit, then take the results. The last group needs no files and checks the
 * skipped-files message and the preset model pairs.
 */
#include "ScanFixtures.h"
#include "filebrowser/BrowserBank.h"
#include "filebrowser/BrowserScan.h"
#include "filebrowser/BrowserWorkerThread.h"
#include "nam/NamFileReader.h"
#include "nam/NamModel.h"
#include "nam/NamSysEx.h"
#include "../nam/NamFixtures.h"
#include "filebrowser/SkippedFilesText.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>

using namespace filebrowser;

namespace
{
// Each record as "name|kind" with "|item" when it is known by its own name, sorted: the folder iterator's order
// is the file system's.
juce::StringArray Found(const juce::StringArray& paths, const BrowserScanOptions& options)
{
    juce::StringArray found;
    ScanPaths(
        paths, options, [] { return false; },
        [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) {
            // A single ".syx" model gives "Solo|10"; one out of a bank, known by its own name,
            // gives "First|10|item".
            found.add(record->name + "|" + juce::String(record->kind) + (record->nameFromItem ? "|item" : ""));
        });
    // The sort minds case, so capitals come before small letters: "Std IR|4" stands before
    // "mono|6". The expected lists must be sorted the same way.
    found.sort(false);
    return found;
}

// Each skipped file as "<file name>: <reason>", sorted, with how many records the scan found.
juce::StringArray Skipped(const juce::StringArray& paths, const BrowserScanOptions& options, int& records)
{
    juce::StringArray skipped;
    // Zeroed here, so a caller may pass in a value such as -1 and still get a true count.
    records = 0;
    ScanPaths(
        paths, options, [] { return false; }, [&](std::unique_ptr<BROWSER_DATA>, const juce::String&) { ++records; },
        [&](const juce::String& path, const juce::String& reason) {
            // Only the file name is kept, because the temporary folder's path differs from run to
            // run.
            skipped.add(juce::File(path).getFileName() + ": " + reason);
        });
    skipped.sort(false);
    return skipped;
}

// GoogleTest builds a new fixture object for each test, so each one gets its own folder and may
// add, grow or delete files in it without disturbing the others.
class BrowserScan : public ::testing::Test
{
protected:
    void SetUp() override { scantest::WriteFixtureFolder(folder.get()); }
    juce::String Path(const char* relative) const { return folder.child(relative).getFullPathName(); }

    testsupport::TempFolder folder;
};

struct ScanRow
{
    const char* what;
    const char* folder;
    int scanType;
    bool recursive;
    bool bankFiles;
    // Bit 1 takes the left channel and bit 2 the right, so 3 takes both. A mono file gives its one
    // record in the rows with 1, 2 and 3 alike.
    juce::uint32 wavChannels;
    // Written in any order, as the test sorts it before comparing.
    std::vector<const char*> expected;
};
}

TEST_F(BrowserScan, FolderTableGivesEachKindItsRecords)
{
    // In the first row clean16.syx and lead17.syx give one record each and bank16.syx three, five
    // in all; old3.syx is refused and sub/deep16.syx is not reached. Without bank files a file of
    // several dumps gives nothing at all, not its first member. In the NAM rows "nambank" is the
    // second model of nambank.syx, which has no name of its own and takes the file's.
    const ScanRow rows[] = {
        { "presets: model 16 and 17 taken, model 3 refused, the bank split, no sub-folder",
          "presets",
          ScanPresets,
          false,
          true,
          3,
          { "B1|1", "B2|1", "B3|1", "Clean|1", "Lead|1" } },
        { "presets with sub-folders and no bank files",
          "presets",
          ScanPresets,
          true,
          false,
          3,
          { "Clean|1", "Deep|1", "Lead|1" } },
        { "standard cabs: dumps, the bank with its empty slot, both .ir files, WAV channels",
          "cabs",
          ScanCabs,
          false,
          true,
          3,
          { "Bank Cab|2", "EMPTY|2", "Lumen IR|5", "Std Cab|2", "Std IR|4", "mono|6", "stereo (L)|7",
            "stereo (R)|8" } },
        { "Lumen cabs take the Lumen dump, both .ir files and the right channel only",
          "cabs",
          ScanLumenIrs,
          false,
          true,
          2,
          { "Lumen Cab|3", "Lumen IR|5", "Std IR|4", "mono|6", "stereo (R)|8" } },
        { "cabs without bank files, left channel only",
          "cabs",
          ScanCabs,
          false,
          false,
          1,
          { "Lumen IR|5", "Std Cab|2", "Std IR|4", "mono|6", "stereo (L)|7" } },
        { "NAM models: A2 files, a single model and a bank, other architectures refused",
          "nam",
          ScanNamModels,
          false,
          true,
          3,
          { "First|10|item", "Fixture Amp|9", "Solo|10", "nambank|10|item", "unnamed|9" } },
        { "NAM models without bank files",
          "nam",
          ScanNamModels,
          false,
          false,
          3,
          { "Fixture Amp|9", "Solo|10", "unnamed|9" } },
        { "a preset scan of the cab folder finds nothing", "cabs", ScanPresets, true, true, 3, {} },
        { "a cab scan of the NAM folder finds nothing", "nam", ScanCabs, true, true, 3, {} },
    };
    for (const auto& row : rows)
    {
        BrowserScanOptions options;
        options.scanType = row.scanType;
        options.recursive = row.recursive;
        options.bankFiles = row.bankFiles;
        options.wavChannels = row.wavChannels;
        juce::StringArray expected;
        for (const auto* item : row.expected)
            expected.add(item);
        expected.sort(false);
        // Joined into one string, a mismatch prints both whole lists; EXPECT lets the remaining
        // rows run.
        EXPECT_EQ(Found({ Path(row.folder) }, options).joinIntoString(", "), expected.joinIntoString(", ")) << row.what;
    }
}

TEST_F(BrowserScan, NamedFilesAreReadByExtensionAndRecordsKeepTheirBytes)
{
    BrowserScanOptions options;
    options.scanType = ScanCabs;
    std::vector<std::unique_ptr<BROWSER_DATA>> records;
    // Only the first of the five paths can give a record: clean16.syx holds a preset, not a cab,
    // and the others are empty, relative or name no file. None of them may end the scan or add a
    // record.
    ScanPaths(
        { Path("cabs/std.ir"), Path("presets/clean16.syx"), "", "relative/path.syx", Path("cabs/missing.ir") }, options,
        [] { return false; },
        [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) { records.push_back(std::move(record)); });
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->path, Path("cabs/std.ir"));
    juce::MemoryBlock file;
    ASSERT_TRUE(folder.child("cabs/std.ir").loadFileAsData(file));
    // An ".ir" record holds the file's bytes unchanged, header included.
    EXPECT_EQ(records[0]->data, file);

    // An unnamed ".nam" model takes the file's name into its record.
    options.scanType = ScanNamModels;
    // The sink appends, so without this the cab record would still be at index 0.
    records.clear();
    ScanPaths(
        { Path("nam/unnamed.nam") }, options, [] { return false; },
        [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) { records.push_back(std::move(record)); });
    ASSERT_EQ(records.size(), 1u);
    // The size must be right before the bytes are read as a NAM_MODEL below, hence ASSERT and not
    // EXPECT.
    ASSERT_EQ(records[0]->data.getSize(), sizeof(LUM_NAM::NAM_MODEL));
    EXPECT_EQ(
        LUM_NAM::NamTextToString(static_cast<const LUM_NAM::NAM_MODEL*>(records[0]->data.getData())->metadata.name),
        "unnamed");
}

// A ".nam" file without "weights_hash" is listed without its content hash worked out; the model that goes to the
// device or into a bank is the file read again whole, as the reader gives it, its name from the file where it
// has none. A file gone by then gives no model; one with its own hash needs no second read.
TEST_F(BrowserScan, NamRecordsLeaveTheContentHashToTheirUse)
{
    BrowserScanOptions options;
    options.scanType = ScanNamModels;
    std::vector<std::unique_ptr<BROWSER_DATA>> records;
    const auto hashed = folder.child("nam/hashed.nam");
    auto document = namtest::StandardA2();
    // 64 hex digits for a 32-byte hash, each byte 0xAB, which is what the check on the first byte
    // looks for later.
    document.weightsHash = juce::String::repeatedString("ab", 32);
    ASSERT_TRUE(hashed.replaceWithText(document.ToJson()));
    ScanPaths(
        { Path("nam/model.nam"), Path("nam/unnamed.nam"), hashed.getFullPathName() }, options, [] { return false; },
        [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) { records.push_back(std::move(record)); });
    // The records arrive in the order of the paths given, so indexes 0 and 1 are the files without
    // a hash and 2 is the one with it.
    ASSERT_EQ(records.size(), 3u);

    for (size_t k = 0; k < 2; ++k)
    {
        const auto& record = *records[k];
        SCOPED_TRACE(record.path);
        EXPECT_TRUE(record.namHashLeft);
        auto expected = std::make_unique<LUM_NAM::NAM_MODEL>();
        juce::uint32 code = 0;
        ASSERT_TRUE(LUM_NAM::ReadNamA2File(juce::File(record.path), *expected, &code));
        // Done to the expected model as well, since the file reader alone does not take a name
        // from the path. Without it unnamed.nam would differ in the comparison.
        NameUnnamedModel(*expected, record.path);
        auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
        ASSERT_TRUE(ReadRecordModel(record, *model));
        // Compares the whole structure, so a difference in any field fails, not just one in the
        // hash.
        EXPECT_EQ(std::memcmp(model.get(), expected.get(), sizeof(LUM_NAM::NAM_MODEL)), 0);
        // Nonzero if either the first or the last hash byte is set, which shows that the hash was
        // worked out on this read.
        EXPECT_NE(model->metadata.weightsHash[0] | model->metadata.weightsHash[31], 0);
    }
    EXPECT_EQ(records[1]->name, "unnamed");

    // Saved as a bank, the listed model carries its content hash.
    const auto image = BuildBankImage({ records[0].get() }, true, 16);
    EXPECT_EQ(image.invalidNamEntries, 0);
    auto banked = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    // Bank and slot are outputs the parser needs; their values are not checked here.
    ASSERT_TRUE(LUM_NAM::ParseNamModelSyx(image.bytes, *banked, bank, slot));
    auto read = std::make_unique<LUM_NAM::NAM_MODEL>();
    ASSERT_TRUE(ReadRecordModel(*records[0], *read));
    EXPECT_EQ(std::memcmp(banked->metadata.weightsHash, read->metadata.weightsHash, LUM_NAM::kNamHashSize), 0);

    EXPECT_FALSE(records[2]->namHashLeft);
    // With the file gone, the model can only come from the bytes the record already holds.
    ASSERT_TRUE(hashed.deleteFile());
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    ASSERT_TRUE(ReadRecordModel(*records[2], *model));
    EXPECT_EQ(model->metadata.weightsHash[0], 0xAB);
    ASSERT_TRUE(folder.child("nam/model.nam").deleteFile());
    // The opposite case: this record still needs its file for the hash, so reading it fails once
    // the file is deleted.
    EXPECT_FALSE(ReadRecordModel(*records[0], *model));
}

TEST_F(BrowserScan, FilesOverTheSizeCapAreSkippedUnread)
{
    // The inner block closes the stream, so that the file's size on disk is final before it is
    // checked.
    const auto big = folder.child("big.ir");
    {
        juce::FileOutputStream out(big);
        ASSERT_TRUE(out.openedOk());
        const auto ir = scantest::IrFile("Huge", false);
        out.write(ir.getData(), ir.getSize());
    }
    ASSERT_TRUE(big.getSize() < kMaxScanFileBytes);
    BrowserScanOptions options;
    options.scanType = ScanCabs;
    // Shows that the file is accepted while small, so its size alone explains the empty result
    // further down.
    EXPECT_EQ(Found({ big.getFullPathName() }, options).size(), 1);
    juce::FileOutputStream grow(big);
    ASSERT_TRUE(grow.openedOk());
    // Writing one byte at offset kMaxScanFileBytes makes the file kMaxScanFileBytes + 1 long, the
    // smallest size over the cap. The header at the start stays as it was.
    ASSERT_TRUE(grow.setPosition(kMaxScanFileBytes));
    grow.writeByte(0);
    // The stream is still open during the next scan, so the byte must be flushed for the file to
    // show its new size.
    grow.flush();
    EXPECT_EQ(Found({ big.getFullPathName() }, options).size(), 0);
}

// A pipe opened for reading waits for a writer: a folder holding one must still be scanned to its end.
TEST_F(BrowserScan, PipesAreSkippedUnopened)
{
    // Nothing ever opens the pipe for writing, so a scan that opened it would hang here instead of
    // failing.
    ASSERT_EQ(::mkfifo(folder.child("cabs/pipe.ir").getFullPathName().toRawUTF8(), 0600), 0);
    BrowserScanOptions options;
    options.scanType = ScanCabs;
    const auto withPipe = Found({ Path("cabs") }, options);
    // The pipe is also named directly, since a named path does not come through the folder walk.
    EXPECT_TRUE(Found({ folder.child("cabs/pipe.ir").getFullPathName() }, options).isEmpty());
    ASSERT_TRUE(folder.child("cabs/pipe.ir").deleteFile());
    // The pipe must neither add a record nor cost the folder one of its others.
    EXPECT_EQ(withPipe, Found({ Path("cabs") }, options));
}

TEST_F(BrowserScan, StopEndsTheWalkBeforeTheNextFile)
{
    BrowserScanOptions options;
    options.scanType = ScanCabs;
    // The callback answers false twice and true on the third call, so the scan may go on to one
    // file and no further.
    int asked = 0;
    // A set of names, because one file can give several records, as a bank or a stereo WAV does.
    std::set<juce::String> filesRead;
    ScanPaths(
        { Path("cabs") }, options, [&] { return ++asked > 2; },
        [&](std::unique_ptr<BROWSER_DATA>, const juce::String& fileName) { filesRead.insert(fileName); });
    EXPECT_EQ(asked, 3) << "asked before the path, the first file and the second";
    // Zero is allowed too: the walk's order is the file system's, and the first file may be one
    // that gives no record, such as three.wav.
    EXPECT_LE(filesRead.size(), 1u) << "one file at most was read";
}

TEST_F(BrowserScan, SkippedFilesAreNamedWithWhy)
{
    // Both levels are valid numbers in the JSON but far beyond the range of a float, so the file
    // is refused for its levels and not as unreadable.
    auto loud = namtest::StandardA2();
    loud.metadata = "\"name\": \"Loud\", \"gain\": 1e308, \"loudness\": -1e308";
    ASSERT_TRUE(folder.child("nam/loud.nam").replaceWithText(loud.ToJson()));
    ASSERT_TRUE(folder.child("nam/cut.nam").replaceWithText("{ \"architecture\": \"SlimmableContainer\", "));
    ASSERT_TRUE(folder.child("cabs/notes.wav").replaceWithText("not a wave file"));
    ASSERT_TRUE(folder.child("cabs/short.ir").replaceWithText("short"));
    // Created empty and then stretched to one byte over the cap. It is no valid WAV either, so the
    // reason expected below also shows that the size is judged first.
    ASSERT_TRUE(folder.child("cabs/hour.wav").create());
    std::filesystem::resize_file(folder.child("cabs/hour.wav").getFullPathName().toStdString(),
                                 static_cast<std::uintmax_t>(kMaxScanFileBytes) + 1);
    // A cab scan does not read ".nam" files, so this one must not appear among the skipped.
    ASSERT_TRUE(folder.child("cabs/other.nam").replaceWithText("{}"));
    const struct
    {
        int scanType;
        const char* folderName;
        int records;
        // Compared without sorting, so each list must be written in sorted order.
        std::vector<juce::String> skipped;
    } cases[] = {
        { ScanNamModels,
          "nam",
          5,
          { "cut.nam: " + LUM_NAM::NamRefusalReason(LUM_NAM::NAM_READ_UNUSABLE),
            "loud.nam: " + LUM_NAM::NamRefusalReason(LUM_NAM::NAM_READ_LEVELS),
            "lstm.nam: " + LUM_NAM::NamRefusalReason(LUM_NAM::NAM_READ_NOT_A2) } },
        { ScanCabs,
          "cabs",
          8,
          { "hour.wav: larger than 64 MB, the most a scan reads", "notes.wav: not a readable WAV file",
            "short.ir: not a usable impulse-response file",
            "three.wav: has 3 channels; only mono and stereo WAV files are used" } },
        { ScanPresets, "cabs", 0, {} },
    };
    // The cab dumps met by the preset scan are not reported: a ".syx" file holding another kind of
    // data is passed over silently, as lumen.syx is in the cab scan.
    for (const auto& c : cases)
    {
        BrowserScanOptions options;
        options.scanType = c.scanType;
        int records = -1;
        const auto skipped = Skipped({ Path(c.folderName) }, options, records);
        EXPECT_EQ(records, c.records) << c.folderName << " " << c.scanType;
        EXPECT_EQ(skipped, juce::StringArray(c.skipped.data(), static_cast<int>(c.skipped.size())))
            << skipped.joinIntoString("\n");
    }
    int records = -1;
    BrowserScanOptions nam;
    nam.scanType = ScanNamModels;
    // The file is over the size cap as well, so its kind must be checked before its size, or it
    // would be named here.
    EXPECT_EQ(Skipped({ folder.child("cabs/hour.wav").getFullPathName() }, nam, records), juce::StringArray())
        << "a file of a kind the scan does not read is passed over unnamed";
}

TEST_F(BrowserScan, WorkerHandsOverTheSkippedFilesOnce)
{
    BrowserWorkerThread worker;
    BrowserScanOptions options;
    options.scanType = ScanNamModels;
    ASSERT_TRUE(worker.StartScan({ Path("nam/lstm.nam"), Path("nam/model.nam") }, options));
    // The results are taken only after the thread has ended. ASSERT stops the test if that takes
    // more than 20 seconds.
    ASSERT_TRUE(worker.waitForThreadToExit(20000));
    EXPECT_EQ(worker.TakeFound().size(), 1u);
    EXPECT_EQ(worker.TakeSkipped(),
              juce::StringArray("lstm.nam: " + LUM_NAM::NamRefusalReason(LUM_NAM::NAM_READ_NOT_A2)));
    // Taking the list empties it, so the same files are not reported twice.
    EXPECT_TRUE(worker.TakeSkipped().isEmpty());
}

TEST(BrowserScanSkips, TheMessageCountsAndListsTheSkippedFiles)
{
    EXPECT_EQ(SkippedFilesText({}), juce::String());
    EXPECT_EQ(SkippedFilesText({ "a.nam: why" }), "One file was skipped:\n\na.nam: why");
    EXPECT_EQ(SkippedFilesText({ "a.nam: why", "b.wav: because" }),
              "2 files were skipped:\n\na.nam: why\nb.wav: because");
    juce::StringArray many;
    // Three more than the message lists. The names count from 0, so the last one listed is
    // kMaxListedSkippedFiles - 1.
    for (int i = 0; i < kMaxListedSkippedFiles + 3; ++i)
        many.add(juce::String(i) + ".nam: why");
    const auto text = SkippedFilesText(many);
    EXPECT_TRUE(text.startsWith(juce::String(kMaxListedSkippedFiles + 3) + " files were skipped:")) << text;
    // The leading line break ties the match to the start of a line; without it "9.nam: why" would
    // also be found inside "19.nam: why".
    EXPECT_TRUE(text.contains("\n" + juce::String(kMaxListedSkippedFiles - 1) + ".nam: why")) << text;
    EXPECT_FALSE(text.contains("\n" + juce::String(kMaxListedSkippedFiles) + ".nam: why")) << text;
    EXPECT_TRUE(text.endsWith("\n... and 3 more.")) << text;
}

TEST(BrowserScanModels, PresetPairsAreAcceptedBothWays)
{
    struct Row
    {
        juce::uint8 device, file;
        bool accepted;
    };
    // Acceptance is not the same in both directions for every pair: device 6 takes a file of model
    // 3, but device 3 refuses one of model 6.
    const Row rows[] = { { 16, 16, true }, { 16, 17, true },  { 16, 18, true }, { 17, 16, true }, { 18, 17, true },
                         { 16, 3, false }, { 16, 20, false }, { 6, 3, true },   { 6, 7, true },   { 7, 6, true },
                         { 5, 10, true },  { 10, 5, true },   { 3, 6, false },  { 20, 16, false } };
    for (const auto& row : rows)
        EXPECT_EQ(PresetModelAccepted(row.device, row.file), row.accepted) << (int) row.device << " " << (int) row.file;
}

TEST_F(BrowserScan, WorkerNumbersRecordsOverRunsAndDropsADiscardedRun)
{
    BrowserWorkerThread worker;
    BrowserScanOptions options;
    options.scanType = ScanPresets;
    ASSERT_TRUE(worker.StartScan({ Path("presets"), Path("presets/bank16.syx") }, options));
    ASSERT_TRUE(worker.waitForThreadToExit(20000));
    auto first = worker.TakeFound();
    // The folder gives six records, Clean, Lead, Deep and the three of the bank, and the bank
    // named again gives three more. Files reached twice are not merged.
    ASSERT_EQ(first.size(), 9u) << "sub-folders included, the bank named twice";
    // The bank is the last path given, so this holds whatever order the folder is walked in.
    EXPECT_EQ(worker.TakeProgressText(), "bank16.syx") << "the last bank member's file";
    EXPECT_EQ(worker.TakeProgressText(), juce::String()) << "read once";

    ASSERT_TRUE(worker.StartScan({ Path("presets/clean16.syx") }, options));
    ASSERT_TRUE(worker.waitForThreadToExit(20000));
    const auto second = worker.TakeFound();
    ASSERT_EQ(second.size(), 1u);
    // The first run used 0 to 8, so taking the records does not set the numbering back.
    EXPECT_EQ(second[0]->foundIndex, 9u) << "numbers go on over runs";

    ASSERT_TRUE(worker.StartScan({ Path("presets") }, options));
    // The thread may be anywhere in its run at this point. Whatever it has found or still finds
    // must not show up afterwards, so the checks wait for it to exit.
    worker.Discard();
    ASSERT_TRUE(worker.waitForThreadToExit(20000));
    EXPECT_EQ(worker.CountFound(), 0);
    EXPECT_TRUE(worker.TakeFound().empty());
}
