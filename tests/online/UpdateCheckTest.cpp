/*
 * Drives the update check thread against a local server whose address is stored in the settings,
 * and checks what it reports for good, broken, missing and stalled feeds. Start takes the
 * installed editor and firmware versions; the thread then reads the feed and the notes it links
 * to. The tests look at the thread's public fields after waiting for its end, which is what allows
 * reading them without a lock.
 */
#include "online/LUMAutoUpdateThread.h"
#include "online/UpdateFeedReader.h"
#include "online/UpdateSite.h"
#include "support/StandInSite.h"
#include <gtest/gtest.h>

using namespace online;
using standin::Reply;

namespace
{
// The server answers by path, so this must be the exact path that the check asks for with
// kEditorAppId.
constexpr const char* kFeedPath = "/rss/wqkzmtaplvroxs/Corvane/corvane.xml";

struct UpdateCheck : ::testing::Test
{
    standin::Server site;
    juce::PropertySet settings;

    UpdateCheck() { settings.setValue(kUpdateSiteKey, site.baseUrl()); }

    juce::URL Url(const juce::String& path) const { return juce::URL(site.baseUrl() + path); }

    void ServeFeed(const juce::String& feed) { site.script("GET", kFeedPath, { 200, feed, {}, 0 }); }

    // Runs a check of the editor's feed for version 1.15.3 and device firmware 27.5.0 to its end.
    void RunCheck(LUMAutoUpdateThread& check)
    {
        check.Start(kEditorAppId, &settings, { 1, 15, 3 }, { 27, 5, 0 }, {});
        ASSERT_TRUE(check.waitForThreadToExit(30000));
    }
};
}

TEST_F(UpdateCheck, ANewerOfferIsReadWithItsNotes)
{
    // 1.16 is newer than the installed 1.15.3, but the feed's firmware 28 is above the device's
    // 27.5.0, so the verdict is kCheckNeedsFirmware. The feed in the next test has no FIRMWARE
    // element and is plainly installable.
    ServeFeed("<rss><VERSION major='1' minor='16' compatibility='yes' eol='1'><URL mac='https://d.example/setup'/>"
              "</VERSION><RELEASENOTES url='"
              + site.baseUrl() + "/notes.txt'/><EOLNOTES url='" + site.baseUrl()
              + "/eol.txt'/><FIRMWARE major='28'/></rss>");
    site.script("GET", "/notes.txt", { 200, "Faster tuner.", {}, 0 });
    site.script("GET", "/eol.txt", { 404, "<html>gone</html>", {}, 0 });
    LUMAutoUpdateThread check;
    RunCheck(check);
    EXPECT_TRUE(check.m_done);
    EXPECT_EQ(check.m_result, kCheckNeedsFirmware);
    EXPECT_EQ(check.m_props.minor, 16u);
    EXPECT_EQ(check.m_props.releaseNotes, "Faster tuner.");
    EXPECT_EQ(check.m_props.eolNotes, ""); // an error page is never notes
    EXPECT_EQ(site.count("GET", kFeedPath), 1);
}

TEST_F(UpdateCheck, OnlyAWholeTwoHundredFeedIsRead)
{
    const juce::String feed = "<rss><VERSION major='2' compatibility='1'/></rss>";
    Reply notFound { 404, feed, {}, 0 };
    Reply cutOff { 200, feed, {}, 0 };
    cutOff.closeAfterBytes = 10;
    // The run of x alone is kMaxFeedBytes long and the tags add 11 bytes, so the feed is well
    // formed but just above the cap: its size is the one reason to reject it.
    Reply tooLarge { 200, "<rss>" + juce::String::repeatedString("x", (int) kMaxFeedBytes) + "</rss>", {}, 0 };
    Reply notXml { 200, "<rss><VERSION", {}, 0 };
    Reply noLength { 200, feed, {}, 0 };
    noLength.announceLength = false;
    const struct
    {
        const char* what;
        Reply reply;
        // Also picks the other expectations: a feed that was read gives kCheckInstallable and an
        // empty error, one that was not leaves kCheckNotNewer and an error text.
        bool done;
    } cases[] = { { "404", notFound, false },
                  { "closed early", cutOff, false },
                  { "over the cap", tooLarge, false },
                  { "not XML", notXml, false },
                  { "no length", noLength, true } };
    for (const auto& c : cases)
    {
        site.script("GET", kFeedPath, c.reply);
        LUMAutoUpdateThread check;
        RunCheck(check);
        EXPECT_EQ(check.m_done, c.done) << c.what;
        EXPECT_EQ(check.m_result, c.done ? kCheckInstallable : kCheckNotNewer) << c.what;
        EXPECT_EQ(check.m_error.isEmpty(), c.done) << c.what << ": " << check.m_error;
    }
}

TEST_F(UpdateCheck, WithoutASiteNothingIsAsked)
{
    const struct
    {
        const char* setting;
        juce::String error;
    } cases[] = { { "", NoSiteMessage() },
                  { "http://updates.example.com", "The update site must be an https address." } };
    for (const auto& c : cases)
    {
        settings.setValue(kUpdateSiteKey, c.setting);
        LUMAutoUpdateThread check;
        RunCheck(check);
        EXPECT_FALSE(check.m_done);
        EXPECT_EQ(check.m_error, c.error);
    }
    EXPECT_TRUE(site.requests().empty());
}

TEST_F(UpdateCheck, AStalledSiteEndsTheReadAfterItsTimeOut)
{
    site.script("GET", kFeedPath, { 200, "<rss/>", {}, 20000 });
    // The fetcher gives up after 1000 ms while the server waits 20000 ms, so the read ends by its
    // own time-out. The error names the host without the port.
    SiteFetcher fetcher(1000);
    const auto outcome = ReadUpdateFeed(fetcher, Url(kFeedPath), {});
    EXPECT_FALSE(outcome.read);
    EXPECT_EQ(outcome.error, "Could not reach 127.0.0.1");
}

// Deleting a check whose site stalls ends its fetch and waits for the thread: nothing is killed.
TEST_F(UpdateCheck, DeletingAStalledCheckEndsItsFetch)
{
    site.script("GET", kFeedPath, { 200, "<rss/>", {}, 20000 });
    auto check = std::make_unique<LUMAutoUpdateThread>();
    check->Start(kEditorAppId, &settings, { 1, 15, 3 }, { 27, 5, 0 }, {});
    const auto giveUpAt = juce::Time::getMillisecondCounter() + 10000;
    // Waits until the request has reached the server. Deleting earlier could stop the thread
    // before it fetches, and the test would not cover a stalled read.
    while (site.count("GET", kFeedPath) == 0 && juce::Time::getMillisecondCounter() < giveUpAt)
        juce::Thread::sleep(1);
    ASSERT_EQ(site.count("GET", kFeedPath), 1);
    // Far below the stall: deleting ends the fetch rather than waiting it out.
    const auto deletedFrom = juce::Time::getMillisecondCounterHiRes();
    check.reset();
    EXPECT_LT(juce::Time::getMillisecondCounterHiRes() - deletedFrom, 5000.0) << "deleting waited out the stall";
}
