#include "online/FirmwareCheckThread.h"
#include "online/UpdateOffer.h"
#include "online/UpdateSite.h"
#include "support/StandInSite.h"
#include <gtest/gtest.h>

using namespace online;

namespace
{
constexpr const char* kFirmwarePath = "/rss/firmware/firmware.xml";

struct FirmwareCheck : ::testing::Test
{
    standin::Server site;
    juce::PropertySet settings;

    // The site and the settings are members, so both exist when this body runs and the address can
    // be stored. Tests that need another site overwrite the setting.
    FirmwareCheck() { settings.setValue(kUpdateSiteKey, site.baseUrl()); }

    // The feed of one Kestrel product whose VERSION holds the given children.
    juce::String Feed(const juce::String& attributes, const juce::String& children) const
    {
        // Model 16 is the one RunCheck asks for, so this product matches. The attributes let a
        // test mark the version as final with eol='1'.
        return "<firmware><PRODUCT modelID='16' name='Kestrel'><VERSION major='33' " + attributes + ">" + children
               + "</VERSION></PRODUCT></firmware>";
    }

    juce::String Notes(const juce::String& element, const juce::String& path) const
    {
        // An empty path gives url='', an element that is present but names no address, which
        // differs from leaving the element out.
        return "<" + element + " url='" + (path.isEmpty() ? juce::String() : site.baseUrl() + path) + "'/>";
    }

    FirmwareFeedOutcome RunCheck()
    {
        FirmwareCheckThread check;
        check.Start(16, &settings);
        // The outcome is written by the thread, so it is read only after this wait. A non-fatal
        // check is used because gtest's fatal ones cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(check.waitForThreadToExit(30000));
        return check.m_outcome;
    }
};
}

TEST_F(FirmwareCheck, NotesAreFetchedAndWebPagesReplaced)
{
    const struct
    {
        const char* what;
        standin::Reply notes; // served at /rn.txt
        bool emptyUrl;
        // Only a lower-case html tag marks the text as a web page, wherever it stands: "<p><html>"
        // is replaced and "<HTML>notes" is kept. A 404 leaves the notes empty and does not
        // withdraw the offer, while an empty address gives the placeholder.
        const char* expected;
    } cases[] = {
        { "plain text", { 200, "Quieter gate.", {}, 0 }, false, "Quieter gate." },
        { "a web page", { 200, "<p><html>", {}, 0 }, false, kNoReleaseNotes },
        { "upper-case tag kept", { 200, "<HTML>notes", {}, 0 }, false, "<HTML>notes" },
        { "not found", { 404, "missing", {}, 0 }, false, "" },
        { "empty address", { 200, "unused", {}, 0 }, true, kNoReleaseNotes },
    };
    for (const auto& c : cases)
    {
        site.script(
            "GET", kFirmwarePath,
            { 200,
              Feed("eol='1'", Notes("RELEASENOTES", c.emptyUrl ? "" : "/rn.txt") + Notes("EOLNOTES", "/eol.txt")),
              {},
              0 });
        if (!c.emptyUrl)
            site.script("GET", "/rn.txt", c.notes);
        // The final version's notes are a web page in every case, so they are replaced by their
        // own placeholder whatever happens to the release notes.
        site.script("GET", "/eol.txt", { 200, "<html>", {}, 0 });
        const auto outcome = RunCheck();
        ASSERT_TRUE(outcome.offered) << c.what << ": " << outcome.error;
        EXPECT_EQ(outcome.offer.releaseNotes, c.expected) << c.what;
        EXPECT_EQ(outcome.offer.eolNotes, kNoNotes) << c.what;
    }
}

TEST_F(FirmwareCheck, EndOfLifeNotesAreReadOnlyForTheFinalVersion)
{
    site.script("GET", kFirmwarePath, { 200, Feed("eol='0'", Notes("EOLNOTES", "/eol.txt")), {}, 0 });
    const auto outcome = RunCheck();
    ASSERT_TRUE(outcome.offered);
    EXPECT_EQ(outcome.offer.eolNotes, "");
    // With eol='0' the address in the feed is not even asked for, although it is given.
    EXPECT_EQ(site.count("GET", "/eol.txt"), 0);
}

TEST_F(FirmwareCheck, OnlyAWholeTwoHundredFeedIsRead)
{
    standin::Reply cutOff { 200, Feed({}, {}), {}, 0 };
    // Ends the connection inside the feed's opening part, with a 200 already sent. The status
    // alone must not make the feed count as read.
    cutOff.closeAfterBytes = 20;
    const struct
    {
        const char* what;
        const char* setting; // null: the stand-in
        standin::Reply reply;
        // Read and offered are separate results: "<firmware/>" is a good feed with nothing for
        // this model, so it is read without an offer and without an error.
        bool read;
        bool offered;
    } cases[] = {
        { "an offer", nullptr, { 200, Feed({}, {}), {}, 0 }, true, true },
        { "no offer for the model", nullptr, { 200, "<firmware/>", {}, 0 }, true, false },
        { "an error page", nullptr, { 404, Feed({}, {}), {}, 0 }, false, false },
        { "closed early", nullptr, cutOff, false, false },
        { "not XML", nullptr, { 200, "<firmware><PRODUCT", {}, 0 }, false, false },
        { "no site", "", {}, false, false },
        { "plain http elsewhere", "http://updates.example.com", {}, false, false },
    };
    for (const auto& c : cases)
    {
        settings.setValue(kUpdateSiteKey, c.setting != nullptr ? juce::String(c.setting) : site.baseUrl());
        // The site's count grows over the whole table, so each case compares with the count before
        // its own run.
        const auto asked = site.count("GET", kFirmwarePath);
        if (c.setting == nullptr)
            site.script("GET", kFirmwarePath, c.reply);
        const auto outcome = RunCheck();
        EXPECT_EQ(outcome.read, c.read) << c.what << ": " << outcome.error;
        EXPECT_EQ(outcome.offered, c.offered) << c.what;
        EXPECT_EQ(outcome.error.isEmpty(), c.read) << c.what;
        EXPECT_EQ(site.count("GET", kFirmwarePath), asked + (c.setting == nullptr ? 1 : 0)) << c.what;
    }
}

// Deleting a check whose site stalls ends its fetch and waits for the thread: nothing is killed.
TEST_F(FirmwareCheck, DeletingAStalledCheckEndsItsFetch)
{
    site.script("GET", kFirmwarePath, { 200, "<firmware/>", {}, 20000 });
    auto check = std::make_unique<FirmwareCheckThread>();
    check->Start(16, &settings);
    const auto giveUpAt = juce::Time::getMillisecondCounter() + 10000;
    // Holds the deletion back until the request has reached the site, so that the thread is
    // waiting for the reply at that moment. The time limit keeps a check that never asks from
    // hanging the test.
    while (site.count("GET", kFirmwarePath) == 0 && juce::Time::getMillisecondCounter() < giveUpAt)
        juce::Thread::sleep(1);
    ASSERT_EQ(site.count("GET", kFirmwarePath), 1);
    // Far below the stall: deleting ends the fetch rather than waiting it out.
    const auto deletedFrom = juce::Time::getMillisecondCounterHiRes();
    check.reset();
    EXPECT_LT(juce::Time::getMillisecondCounterHiRes() - deletedFrom, 5000.0) << "deleting waited out the stall";
}
