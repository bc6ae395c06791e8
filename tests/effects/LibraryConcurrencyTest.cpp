/*
 * Runs five scans of a 20-file library folder on a second thread while the test's own thread adds
 * records, lists blocks and sets channel marks on the same manager. Once the scanner is joined,
 * the list for type 25 must hold the 20 files' blocks.
 */
#include "effects/library/BlockFile.h"
#include "effects/library/BlockLibraryManager.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

using namespace effects;

TEST(LibraryConcurrency, ScanWhileAnotherThreadAddsAndReads)
{
    testsupport::TempFolder temp;
    for (int i = 0; i < 20; ++i)
    {
        BlockRecord r;
        r.deviceVersion = { 16, 31, 4 };
        r.blockType = 25;
        r.name = "Drive";
        const auto image = SerializeBlockFile(r);
        temp.child("Drive/" + juce::String(i) + ".blk").create();
        temp.child("Drive/" + juce::String(i) + ".blk").replaceWithData(image.getData(), image.getSize());
    }
    KvBlockLibraryManager library;
    library.AddModelEntries(kCurrentModelCompatTable);
    library.SetLibraryFolder(temp.get());
    library.SetDeviceVersion({ 16, 31, 4 });

    std::atomic<bool> done { false };
    std::thread scanner([&] {
        for (int pass = 0; pass < 5; ++pass)
            library.Scan();
        done = true;
    });
    int rounds = 0;
    // The loop lasts as long as the scans do, and at least 50 rounds if they end sooner.
    while (!done || rounds < 50)
    {
        auto r = std::make_unique<BlockRecord>();
        // Type 7 keeps the added records out of the count of type 25 below.
        r->blockType = 7;
        library.AddBlock(std::move(r));
        juce::Array<juce::Uuid> ids;
        library.GetBlocksOfType(25, ids);
        library.SetChannelBlock(58, rounds % 3, 1);
        ++rounds;
    }
    scanner.join();
    juce::Array<juce::Uuid> ids;
    library.GetBlocksOfType(25, ids);
    EXPECT_EQ(ids.size(), 20);
}
