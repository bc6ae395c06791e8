/*
 * Checks where an installer may be saved and how its download thread behaves on good, broken,
 * refused and cancelled transfers. The first test works out a target path from a URL; the
 * fixture's tests run the thread against a local server with a temporary folder as destination.
 * The target file may change after a complete 2xx reply and must stay as it was otherwise. The
 * tests that stop a stalled transfer first wait for progress, so that the stop hits a read in
 * flight.
 */
#include "online/InstallerTarget.h"
#include "online/LUMAutoUpdateDownloadThread.h"
#include "support/StandInSite.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace online;
using standin::Reply;

// The name is the last path segment, percent-decoded, without query or fragment:
// '/dl/setup?sig=a/b#part' gives setup although the query holds a slash. The extension is appended
// and not swapped, .pkg when none is given, so setup.dmg becomes setup.dmg.pkg. Names that are
// empty, start with a dot or decode to something with a slash or colon are refused, as are
// extensions like '.tar.gz' or 'pkg' without its dot.
TEST(InstallerDownload, TheTargetIsAPlainNameInsideTheFolder)
{
    const auto folder = juce::File("/tmp/installers");
    const struct
    {
        const char* url;
        const char* extension;
        const char* name; // empty: refused
    } cases[] = {
        { "https://d.example/dl/setup", "", "setup.pkg" },
        { "https://d.example/dl/setup", ".dmg", "setup.dmg" },
        { "https://d.example/dl/setup.dmg", "", "setup.dmg.pkg" },
        { "https://d.example/dl/setup?sig=a/b#part", "", "setup.pkg" },
        { "https://d.example/dl/Corvane%201.16", "", "Corvane 1.16.pkg" },
        { "https://d.example/dl/..%2Fx", "", "" },
        { "https://d.example/dl/%2E%2E", "", "" },
        { "https://d.example/dl/", "", "" },
        { "https://d.example/dl/.hidden", "", "" },
        { "https://d.example/dl/a%3Ab", "", "" },
        { "https://d.example/dl/setup", "/../x", "" },
        { "https://d.example/dl/setup", ".tar.gz", "" },
        { "https://d.example/dl/setup", "pkg", "" },
    };
    for (const auto& c : cases)
    {
        juce::String error;
        const auto target = InstallerTarget(folder, c.url, c.extension, error);
        const juce::String expected(c.name);
        ASSERT_EQ(target.has_value(), expected.isNotEmpty()) << c.url << " " << c.extension;
        if (target.has_value())
            EXPECT_EQ(*target, folder.getChildFile(expected));
        else
            EXPECT_TRUE(error.isNotEmpty());
    }
}

namespace
{
struct Downloads : ::testing::Test
{
    standin::Server site;
    testsupport::TempFolder folder;
    const juce::String body = juce::String::repeatedString("0123456789", 1000); // 10000 bytes

    juce::File Target() const { return folder.child("setup.pkg"); }
    juce::URL Url(const juce::String& path = "/setup") const { return juce::URL(site.baseUrl() + path); }

    // Runs the thread to its end and returns its result. The wait uses EXPECT, since the ASSERT
    // macros need a function that returns void.
    int Run(LUMAutoUpdateDownloadThread& download)
    {
        download.startThread();
        EXPECT_TRUE(download.waitForThreadToExit(30000));
        return download.GetResult();
    }
};
}

TEST_F(Downloads, OnlyAWhole2xxBodyIsWrittenAndAFailureKeepsTheOldFile)
{
    Reply whole { 200, body, {}, 0 };
    Reply noLength = whole;
    noLength.announceLength = false;
    Reply cutOff = whole;
    cutOff.closeAfterBytes = 5000;
    Reply notFound { 404, "<html>missing</html>", {}, 0 };
    const struct
    {
        const char* what;
        Reply reply;
        // The cap must hold both with an announced length and without one, where the size shows
        // only as bytes arrive. 10000 bytes against 4096 fail either way.
        juce::int64 cap;
        int result;
    } cases[] = {
        { "with a length", whole, kMaxInstallerBytes, LUMAutoUpdateDownloadThread::kWritten },
        { "without a length", noLength, kMaxInstallerBytes, LUMAutoUpdateDownloadThread::kWritten },
        { "closed early", cutOff, kMaxInstallerBytes, LUMAutoUpdateDownloadThread::kDownloadError },
        { "404", notFound, kMaxInstallerBytes, LUMAutoUpdateDownloadThread::kDownloadError },
        { "over the cap", whole, 4096, LUMAutoUpdateDownloadThread::kDownloadError },
        { "over the cap without a length", noLength, 4096, LUMAutoUpdateDownloadThread::kDownloadError },
    };
    for (const auto& c : cases)
    {
        // The old installer is put back before each case, since the previous one may have replaced
        // it. Its text is what a failed download has to leave behind.
        ASSERT_TRUE(Target().replaceWithText("old installer"));
        site.script("GET", "/setup", c.reply);
        LUMAutoUpdateDownloadThread download(Url(), Target(), false, c.cap);
        EXPECT_EQ(Run(download), c.result) << c.what;
        const bool written = c.result == LUMAutoUpdateDownloadThread::kWritten;
        EXPECT_EQ(Target().loadFileAsString(), written ? body : "old installer") << c.what;
        if (written)
        {
            EXPECT_EQ(download.GetProgress(), 1.0) << c.what;
        }
        // The target itself is the one file; a partial or temporary file left beside it would make
        // the count 2.
        EXPECT_EQ(folder.get().getNumberOfChildFiles(juce::File::findFiles), 1) << c.what << ": no leftovers";
    }
}

TEST_F(Downloads, RefusedOffersAskNothing)
{
    const struct
    {
        const char* what;
        juce::URL url;
        bool encrypted;
    } cases[] = { { "plain http", juce::URL("http://d.example/setup"), false },
                  { "file", juce::URL("file:///etc/passwd"), false },
                  { "wrapped, and no key is shipped", Url(), true } };
    for (const auto& c : cases)
    {
        LUMAutoUpdateDownloadThread download(c.url, Target(), c.encrypted);
        EXPECT_EQ(Run(download), LUMAutoUpdateDownloadThread::kDownloadError) << c.what;
    }
    // This matters most for the encrypted case, whose address is a valid one on this server: it
    // has to be refused before the fetch, not after.
    EXPECT_TRUE(site.requests().empty());
    EXPECT_FALSE(Target().exists());
}

TEST_F(Downloads, CancelEndsTheDownloadAtItsNextRead)
{
    // Asked before the thread starts: kept.
    LUMAutoUpdateDownloadThread early(Url(), Target(), false);
    early.Cancel();
    EXPECT_EQ(Run(early), LUMAutoUpdateDownloadThread::kCanceled);

    Reply stalling { 200, body, {}, 0 };
    // 4096 of the 10000 bytes arrive, then the server holds back for 20 seconds, so Cancel comes
    // in the middle of the body.
    stalling.pauseAfterBytes = 4096;
    stalling.pauseMs = 20000;
    site.script("GET", "/setup", stalling);
    LUMAutoUpdateDownloadThread download(Url(), Target(), false);
    download.startThread();
    const auto giveUpAt = juce::Time::getMillisecondCounter() + 20000;
    // Progress above zero shows that body bytes have been received. The deadline keeps the loop
    // from spinning for ever if nothing comes, and the ASSERT after it then ends the test.
    while (download.GetProgress() == 0.0 && juce::Time::getMillisecondCounter() < giveUpAt)
        juce::Thread::sleep(1);
    ASSERT_GT(download.GetProgress(), 0.0);
    download.Cancel();
    ASSERT_TRUE(download.waitForThreadToExit(10000)); // well before the stall ends
    EXPECT_EQ(download.GetResult(), LUMAutoUpdateDownloadThread::kCanceled);
    EXPECT_FALSE(Target().exists());
}

// Deleting a download in flight ends its stream and waits for the thread: nothing is killed.
TEST_F(Downloads, DeletingADownloadInFlightEndsIt)
{
    Reply stalling { 200, body, {}, 0 };
    stalling.pauseAfterBytes = 4096;
    stalling.pauseMs = 20000;
    site.script("GET", "/setup", stalling);
    auto download = std::make_unique<LUMAutoUpdateDownloadThread>(Url(), Target(), false);
    download->startThread();
    const auto giveUpAt = juce::Time::getMillisecondCounter() + 20000;
    while (download->GetProgress() == 0.0 && juce::Time::getMillisecondCounter() < giveUpAt)
        juce::Thread::sleep(1);
    ASSERT_GT(download->GetProgress(), 0.0);
    // Far below the stall: deleting ends the fetch rather than waiting it out.
    const auto deletedFrom = juce::Time::getMillisecondCounterHiRes();
    download.reset();
    EXPECT_LT(juce::Time::getMillisecondCounterHiRes() - deletedFrom, 5000.0) << "deleting waited out the stall";
    EXPECT_FALSE(Target().exists());
}
