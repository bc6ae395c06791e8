#include "effects/library/BlockFile.h"
#include "effects/library/LibraryFileWriter.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace effects;

namespace
{
constexpr auto kPatience = std::chrono::seconds(60);

// Waits (bounded) until done() holds, yielding meanwhile.
bool Until(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// A library in a folder of its own holding new records of several types, each with a dump of its own.
class LibraryWriterConcurrency : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library.SetLibraryFolder(temp.get());
        library.SetDeviceVersion({ 16, 31, 4 });
        for (int i = 0; i < 24; ++i)
            AddRecord(i);
    }

    void AddRecord(int i)
    {
        auto record = std::make_unique<BlockRecord>();
        record->blockType = i % 2 == 0 ? 10u : 25u;
        record->name = "Lead-Block " + juce::String(i);
        juce::MemoryBlock dump(static_cast<size_t>(4000 + i));
        for (size_t b = 0; b < dump.getSize(); ++b)
            dump[b] = static_cast<char>((b * 7 + static_cast<size_t>(i)) & 0x7F);
        record->AddBuffer(dump, true);
        library.AddBlock(std::move(record));
    }

    // Every record has its own file, which reads back whole as the record; no file written aside is left.
    void ExpectEveryRecordOnDisk()
    {
        const juce::ScopedLock lock(library.GetLock());
        juce::StringArray paths;
        for (int i = 0; i < library.GetNumRecords(); ++i)
        {
            const auto& record = *library.GetRecord(i);
            SCOPED_TRACE(record.name);
            EXPECT_FALSE(record.modified);
            BlockRecord reread;
            ASSERT_EQ(ReadBlockFile(record.filePath, reread), kBlockLoadOk);
            EXPECT_EQ(reread.name, record.name);
            ASSERT_EQ(reread.blockDumps.size(), 1u);
            EXPECT_EQ(reread.blockDumps[0], record.blockDumps[0]);
            paths.addIfNotAlreadyThere(record.filePath);
        }
        EXPECT_EQ(paths.size(), library.GetNumRecords()) << "two records share a file";
        const auto files = temp.get().findChildFiles(juce::File::findFiles | juce::File::ignoreHiddenFiles, true);
        const auto all = temp.get().findChildFiles(juce::File::findFiles, true);
        EXPECT_EQ(files.size(), library.GetNumRecords());
        EXPECT_EQ(all.size(), files.size()) << "a file written aside was left behind";
    }

    testsupport::TempFolder temp;
    KvBlockLibraryManager library;
};
}

// The write runs on the writer's thread while this thread goes on using the library, and tells its end once every
// file is in place.
TEST_F(LibraryWriterConcurrency, TheFilesAreCompleteAndReadableOnceTheWriteHasEnded)
{
    std::atomic<int> ended { 0 };
    std::atomic<size_t> failures { 99 };
    LibraryFileWriter writer(library, [&](std::vector<LibraryWriteFailure> found) {
        failures = found.size();
        ++ended;
    });
    writer.Write();
    int rounds = 0;
    ASSERT_TRUE(Until([&] {
        juce::Array<juce::Uuid> ids;
        library.GetBlocksOfType(10, ids);
        library.SetChannelBlock(58, rounds++ % 3, 1);
        return !writer.IsWriting();
    }));
    EXPECT_EQ(ended.load(), 1);
    EXPECT_EQ(failures.load(), 0u);
    ExpectEveryRecordOnDisk();
}

// A quit (the writer deleted) while a write runs waits for it to end, and then still serves the ask that came
// meanwhile: the record filed during the write is on disk too.
TEST_F(LibraryWriterConcurrency, AQuitDuringTheWriteWaitsForItAndTheAskThatCameMeanwhile)
{
    std::atomic<bool> inWrite { false };
    std::atomic<bool> sawQuit { false };
    std::atomic<int> ended { 0 };
    auto writer = std::make_unique<LibraryFileWriter>(library, [&](std::vector<LibraryWriteFailure>) {
        // The first write holds on until the quit has begun.
        if (ended.load() == 0)
        {
            inWrite = true;
            sawQuit = Until([] { return juce::Thread::currentThreadShouldExit(); });
        }
        ++ended;
    });
    writer->Write();
    ASSERT_TRUE(Until([&] { return inWrite.load(); }));
    AddRecord(24);
    writer->Write();
    writer.reset();
    EXPECT_TRUE(sawQuit.load()) << "the quit did not reach the writer";
    EXPECT_EQ(ended.load(), 2) << "the quit did not wait for the writes";
    EXPECT_EQ(library.GetNumRecords(), 25);
    ExpectEveryRecordOnDisk();
}
