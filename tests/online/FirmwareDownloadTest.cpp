/*
 * Runs a firmware download thread to its end against a local HTTP server that answers with a
 * scripted reply. The table varies the reply, the encrypted flag, the address and the byte cap;
 * the loop then checks the result code, the bytes held in memory and how many requests reached the
 * server. A failed case must leave the data empty, so that a partial or wrong body is not mistaken
 * for firmware.
 */
#include "online/LUMFirmwareUpdateDownloadThread.h"
#include "support/StandInSite.h"
#include <gtest/gtest.h>

using namespace online;
using standin::Reply;

// The firmware goes to memory: only a whole 2xx body is kept, a refused address asks nothing, and an encrypted
// offer downloads like any other (its bytes are stored as received).
TEST(FirmwareDownload, OnlyAWhole2xxBodyIsKept)
{
    standin::Server site;
    const juce::String body = juce::String::repeatedString("firmware!", 2000); // 18000 bytes
    Reply whole { 200, body, {}, 0 };
    Reply noLength = whole;
    noLength.announceLength = false;
    Reply cutOff = whole;
    // Half of the 18000 bytes are sent before the connection closes. The length is still announced
    // here, which is what lets the shortfall be noticed.
    cutOff.closeAfterBytes = 9000;
    const struct
    {
        const char* what;
        Reply reply;
        juce::String url; // empty: the stand-in's
        bool encrypted;
        juce::int64 cap;
        int result;
    } cases[] = {
        { "with a length", whole, {}, false, kMaxFirmwareBytes, DownloadThread::kWritten },
        { "encrypted", whole, {}, true, kMaxFirmwareBytes, DownloadThread::kWritten },
        { "without a length", noLength, {}, false, kMaxFirmwareBytes, DownloadThread::kWritten },
        { "closed early", cutOff, {}, false, kMaxFirmwareBytes, DownloadThread::kDownloadError },
        { "404", { 404, "<html>missing</html>", {}, 0 }, {}, false, kMaxFirmwareBytes, DownloadThread::kDownloadError },
        { "over the cap", whole, {}, false, 8192, DownloadThread::kDownloadError },
        { "plain http elsewhere", whole, "http://d.example/fw.bin", false, kMaxFirmwareBytes,
          DownloadThread::kDownloadError },
    };
    for (const auto& c : cases)
    {
        const bool served = c.url.isEmpty();
        if (served)
            site.script("GET", "/fw.bin", c.reply);
        // One server lives through the whole table and its request count keeps growing, so the
        // check below compares the difference for this case.
        const int before = site.count("GET", "/fw.bin");
        LUMFirmwareUpdateDownloadThread download(juce::URL(served ? site.baseUrl() + "/fw.bin" : c.url), c.encrypted,
                                                 {}, c.cap);
        download.startThread();
        ASSERT_TRUE(download.waitForThreadToExit(30000)) << c.what;
        EXPECT_EQ(download.GetResult(), c.result) << c.what;
        const bool kept = c.result == DownloadThread::kWritten;
        EXPECT_EQ(download.GetData().toString(), kept ? body : juce::String()) << c.what;
        if (kept)
        {
            EXPECT_EQ(download.GetProgress(), 1.0) << c.what;
        }
        EXPECT_EQ(site.count("GET", "/fw.bin") - before, served ? 1 : 0) << c.what;
    }
}
