#include "app/UiPrompts.h"
#include "online/UpdatePromptTexts.h"
#include "online/UpdateSite.h"
#include "onlineui/UpdateJobs.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/StandInSite.h"
#include <gtest/gtest.h>

// Last: it brings the X11 headers.
#include "QuietDisplay.h"

using namespace onlineui;

namespace
{
constexpr const char* kEditorFeed = "/rss/wqkzmtaplvroxs/Corvane/corvane.xml";

// The job object holds pointers to settings and prompts, and its callback writes to finished. It
// is declared last so that it is destroyed first, while all of these still exist.
struct UpdateJobsRun : ::testing::Test
{
    standin::Server site;
    juce::PropertySet settings;
    app::ScriptedUiPrompts prompts;
    std::vector<int> finished;
    std::unique_ptr<UpdateJobs> jobs;

    void SetUp() override
    {
        settings.setValue(online::kUpdateSiteKey, site.baseUrl());
        UpdateJobs::Links links;
        links.settings = &settings;
        links.prompts = &prompts;
        links.finished = [this](int code) { finished.push_back(code); };
        jobs = std::make_unique<UpdateJobs>(links);
    }

    // Needs all three dotted parts: "1.15.3" becomes major 1, minor 15, revision 3.
    void ServeVersion(const juce::String& version)
    {
        const auto parts = juce::StringArray::fromTokens(version, ".", "");
        site.script("GET", kEditorFeed,
                    { 200,
                      "<rss><VERSION major='" + parts[0] + "' minor='" + parts[1] + "' revision='" + parts[2]
                          + "' compatibility='1'/></rss>",
                      {},
                      0 });
    }

    // Polls as the heartbeat does, letting the posted outcome show, until the job has ended.
    bool RunToEnd()
    {
        const auto giveUpAt = juce::Time::getMillisecondCounter() + 20000;
        // The loop ends on the first recorded code, so a test that runs several jobs must clear
        // finished before each one. After 20 seconds it gives up and returns false.
        while (finished.empty() && juce::Time::getMillisecondCounter() < giveUpAt)
        {
            jobs->Poll();
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        }
        return !finished.empty();
    }
};
}

TEST_F(UpdateJobsRun, TheMenuCheckAlwaysAnswers)
{
    const struct
    {
        const char* what;
        const char* site;
        const char* served; // empty: the feed is missing
        juce::String message;
    } cases[] = {
        { "equal offer", "stand-in", "1.15.3", online::kNoUpdateMessage },
        { "older offer", "stand-in", "1.14.9", online::kNoUpdateMessage },
        { "no feed", "stand-in", "", online::kNoUpdateMessage },
        { "no site", "", "1.16.0", online::NoSiteMessage() },
    };
    for (const auto& c : cases)
    {
        // A code left from the previous case would end RunToEnd at once, and an old prompt would
        // spoil the count of exactly one.
        finished.clear();
        prompts.shown.clear();
        settings.setValue(online::kUpdateSiteKey, juce::String(c.site).isEmpty() ? juce::String() : site.baseUrl());
        if (juce::String(c.served).isNotEmpty())
            ServeVersion(c.served);
        // The server counts requests over its whole life, so each case compares the difference:
        // one request for a configured site, none when the site address is empty.
        const int before = site.count("GET", kEditorFeed);
        ASSERT_TRUE(jobs->Start(kEditorUpdateRequestJob, { 27, 5, 0 }));
        ASSERT_TRUE(RunToEnd()) << c.what;
        EXPECT_EQ(finished, std::vector<int> { kEditorUpdateRequestJob }) << c.what;
        ASSERT_EQ(prompts.shown.size(), 1u) << c.what;
        EXPECT_EQ(prompts.shown[0].title, online::kUpdateTitle);
        EXPECT_EQ(prompts.shown[0].message, c.message) << c.what;
        EXPECT_EQ(site.count("GET", kEditorFeed) - before, juce::String(c.site).isEmpty() ? 0 : 1) << c.what;
    }
}

TEST_F(UpdateJobsRun, TheBackgroundCheckSpeaksOnlyOfANewerOffer)
{
    for (const char* served : { "1.15.3", "" })
    {
        finished.clear();
        if (juce::String(served).isNotEmpty())
            ServeVersion(served);
        ASSERT_TRUE(jobs->Start(kBackgroundUpdateCheckJob, { online::kUnknownFirmwareMajor, 0, 0 }));
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(finished, std::vector<int> { kBackgroundUpdateCheckJob });
    }
    // The prompts are not cleared between the two rounds, so this one check covers both the equal
    // offer and the round that serves nothing new.
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(jobs->Start(3, {})); // no update job
}

// A newer offer opens "Software Update", headed by the firmware warning; the job ends when it closes.
TEST_F(UpdateJobsRun, ANewerOfferOpensTheDialogAndTheJobWaitsForIt)
{
    if (!onlineuitest::PrepareDisplay())
        GTEST_SKIP() << "no X display";
    ServeVersion("1.16.0");
    juce::String title, headline;
    bool showingWhileOpen = false;
    // The dialog is modal, so the test closes it from a timer, whose callback runs in the message
    // loop that RunToEnd drives.
    struct Closer : juce::Timer
    {
        std::function<void()> close;
        void timerCallback() override { close(); }
    } closer;
    closer.close = [&] {
        auto* dialog = dynamic_cast<juce::DialogWindow*>(juce::Component::getCurrentlyModalComponent());
        // The dialog opens only after the feed has been read; until then the timer simply tries
        // again 20 ms later.
        if (dialog == nullptr)
            return;
        closer.stopTimer();
        title = dialog->getName();
        headline = jobs->GetComponent()->GetInfoLabel() != nullptr ? jobs->GetComponent()->GetInfoLabel()->getText()
                                                                   : juce::String();
        // Must be read before exitModalState, because the job ends once the dialog closes and both
        // halves of the check would then change.
        showingWhileOpen = jobs->IsShowing() && finished.empty();
        dialog->exitModalState(0);
    };
    closer.startTimer(20);

    UpdateJobs::Links links;
    links.settings = &settings;
    links.prompts = &prompts;
    // Static, so it outlives the fixture's job object, which keeps using the skin until after this
    // test body has returned.
    static skin::KvSkinManager skinManager;
    ASSERT_TRUE(skin::LoadEditorSkin(skinManager).wasOk());
    links.skin = &skinManager;
    links.finished = [this](int code) { finished.push_back(code); };
    jobs = std::make_unique<UpdateJobs>(links);
    ASSERT_TRUE(jobs->Start(kBackgroundUpdateCheckJob, { 27, 5, 0 }));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(title, online::kUpdateTitle);
    EXPECT_TRUE(headline.startsWith("IMPORTANT!\n")) << headline;
    // The revision is shown with two digits: the served 1.16.0 reads as 1.16.00.
    EXPECT_TRUE(headline.endsWith("Version 1.16.00 is available. You have version 1.15.03 installed."));
    EXPECT_TRUE(showingWhileOpen);
    EXPECT_FALSE(jobs->IsShowing());
    EXPECT_TRUE(prompts.shown.empty()); // declined: nothing more is said
}
