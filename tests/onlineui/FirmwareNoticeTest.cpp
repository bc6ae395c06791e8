#include "app/Launcher.h"
#include "app/UiPrompts.h"
#include "online/FirmwareNoticeTexts.h"
#include "online/UpdatePromptTexts.h"
#include "online/UpdateSite.h"
#include "onlineui/FirmwareNoticeJob.h"
#include "OwnTitleBar.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/StandInSite.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

// Last: it brings the X11 headers.
#include "QuietDisplay.h"
#include "support/EditorSkin.h"

using namespace onlineui;

namespace
{
constexpr const char* kFirmwareFeed = "/rss/firmware/firmware.xml";

// Puts the attributes into a feed with a single product, model 16. They are pasted in as written,
// so the caller has to supply quoted values. The release notes address is empty, which is why the
// final-version test expects kNoReleaseNotes.
juce::String KestrelFeed(const juce::String& versionAttributes)
{
    return "<firmware><PRODUCT modelID='16' name='Kestrel'><VERSION " + versionAttributes
           + "><RELEASENOTES url=''/></VERSION></PRODUCT></firmware>";
}

// The installed Kestrel firmware 32.04.
FirmwareNoticeJob::Device Kestrel3204()
{
    // The leading true says that a device is present; the "no device" row uses a default Device
    // instead.
    return { true, 16, 32, 4, "32.04" };
}

// Goes through the desktop's top-level components, as a JUCE dialog window carries its title as
// its component name. Gives null while no such dialog exists, so a caller can poll with it.
juce::DialogWindow* OpenDialogTitled(const juce::String& title)
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* dialog = dynamic_cast<juce::DialogWindow*>(desktop.getComponent(i)))
            if (dialog->getName() == title)
                return dialog;
    return nullptr;
}

struct FirmwareNoticeRun : ::testing::Test
{
    standin::Server site;
    juce::PropertySet settings;
    app::ScriptedUiPrompts prompts;
    app::RecordingLauncher launcher;
    std::vector<int> finished;
    // Declared last and so destroyed first, while the settings, prompts, launcher and list that it
    // was given pointers to still exist.
    std::unique_ptr<FirmwareNoticeJob> notice;

    void SetUp() override
    {
        // EachOutcomeIsTold changes this setting between runs of the same job, so the job has to
        // look the address up for each run.
        settings.setValue(online::kUpdateSiteKey, site.baseUrl());
        UpdateJobs::Links links;
        links.settings = &settings;
        links.prompts = &prompts;
        links.skin = &testsupport::EditorSkin();
        // Collects the codes in a list, so a job that reported its end twice would fail the
        // comparison with a single code.
        links.finished = [this](int code) { finished.push_back(code); };
        notice = std::make_unique<FirmwareNoticeJob>(links, &launcher);
    }

    // Polls as the heartbeat does, letting the posted notice show, until the job has ended.
    bool RunToEnd()
    {
        const auto giveUpAt = juce::Time::getMillisecondCounter() + 20000;
        // The list has to be empty on entry, or the loop ends at once on the code of an earlier
        // run. The 20 second limit turns a job that never ends into a failed assertion instead of
        // a hang.
        while (finished.empty() && juce::Time::getMillisecondCounter() < giveUpAt)
        {
            notice->Poll();
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        }
        return !finished.empty();
    }
};
}

TEST_F(FirmwareNoticeRun, EachOutcomeIsTold)
{
    const struct
    {
        const char* what;
        const char* feed; // null: nothing served
        const char* site; // null: the stand-in
        // The beta row sets the major to 0x40 + 32 = 96. Compared as a plain number, 96 would be
        // newer than the feed's 32 and nothing would be offered; the release 32.04 has to replace
        // the beta all the same.
        FirmwareNoticeJob::Device device;
        bool skipCheck;
        juce::String message; // the start of the message
        // Feed requests the run may make. Zero shows that the job gave its message without asking
        // the site.
        int requests;
    } cases[] = {
        { "same version", "major='32' revision='4' compatibility='1'", nullptr, Kestrel3204(), false,
          "Your firmware is up to date.", 1 },
        { "no offer for the model", nullptr, nullptr, Kestrel3204(), false, "Your firmware is up to date.", 1 },
        { "newer, through the transfer tool", "major='33' revision='1' compatibility='1'", nullptr, Kestrel3204(),
          false, "Firmware 33.01 is available. Install it with Pakrun.", 1 },
        { "beta replaced by its release",
          "major='32' revision='4' compatibility='1'",
          nullptr,
          { true, 16, 0x40 + 32, 4, "32.04 - beta" },
          false,
          "Firmware 32.04 is available.",
          1 },
        { "newer, by hand", "major='33' revision='1'", nullptr, Kestrel3204(), false,
          "The available update must be installed manually.", 1 },
        { "no site", nullptr, "", Kestrel3204(), false, online::NoSiteMessage(), 0 },
        { "checks turned off", nullptr, nullptr, Kestrel3204(), true, kFirmwareChecksOffMessage, 0 },
        { "no device", nullptr, nullptr, {}, false, kNoDeviceFirmwareMessage, 0 },
    };
    for (const auto& c : cases)
    {
        // One job and one set of recorders serve all rows, so what the previous row left has to go
        // first.
        finished.clear();
        prompts.shown.clear();
        // A row without attributes still gets a 200 reply holding an empty firmware element. It
        // therefore tests a feed that lacks the model, not a failed request.
        site.script("GET", kFirmwareFeed,
                    { 200, c.feed != nullptr ? KestrelFeed(c.feed) : juce::String("<firmware/>"), {}, 0 });
        settings.setValue(online::kUpdateSiteKey, c.site != nullptr ? juce::String(c.site) : site.baseUrl());
        settings.setValue(kFirmwareSkipCheckKey, c.skipCheck);
        // The server's count runs on across rows, so a row's own requests are the difference.
        const int before = site.count("GET", kFirmwareFeed);
        ASSERT_TRUE(notice->Start(kFirmwareNoticeJob, c.device)) << c.what;
        ASSERT_TRUE(RunToEnd()) << c.what;
        EXPECT_EQ(finished, std::vector<int> { kFirmwareNoticeJob }) << c.what;
        ASSERT_EQ(prompts.shown.size(), 1u) << c.what;
        EXPECT_EQ(prompts.shown[0].title, online::kFirmwareNoticeTitle) << c.what;
        EXPECT_TRUE(prompts.shown[0].message.startsWith(c.message)) << c.what << ": " << prompts.shown[0].message;
        EXPECT_EQ(site.count("GET", kFirmwareFeed) - before, c.requests) << c.what;
        if (c.requests == 0) // the scripted feed was not taken
            site.script("GET", kFirmwareFeed, { 200, "<firmware/>", {}, 0 });
    }
    EXPECT_FALSE(notice->Start(2, {})); // no firmware notice
}

TEST_F(FirmwareNoticeRun, AFeedThatCannotBeReadIsNoGoodNews)
{
    // The body is a well-formed feed that names version 33; the 404 alone has to make it
    // unreadable, so neither an update nor "up to date" may be told.
    site.script("GET", kFirmwareFeed, { 404, KestrelFeed("major='33'"), {}, 0 });
    ASSERT_TRUE(notice->Start(kFirmwareNoticeTwinJob, Kestrel3204()));
    ASSERT_TRUE(RunToEnd());
    // The job has to report the code it was started with, here the twin's.
    EXPECT_EQ(finished, std::vector<int> { kFirmwareNoticeTwinJob });
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.startsWith("The firmware feed could not be read."))
        << prompts.shown[0].message;
}

// The device runs its model's final firmware: the notice opens with the editor's skin and stays until closed.
TEST_F(FirmwareNoticeRun, TheFinalVersionOpensTheNotice)
{
    if (!onlineuitest::PrepareDisplay())
        GTEST_SKIP() << "no X display";
    // The feed names the version the device already runs. With eol set, that gives the
    // final-version notice instead of the "up to date" prompt.
    site.script("GET", kFirmwareFeed, { 200, KestrelFeed("major='32' revision='4' eol='1'"), {}, 0 });
    ASSERT_TRUE(notice->Start(kFirmwareNoticeJob, Kestrel3204()));
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(prompts.shown.empty());
    juce::DialogWindow* dialog = nullptr;
    const auto giveUpAt = juce::Time::getMillisecondCounter() + 20000;
    // The job reports its end without waiting for the notice to be closed, and the window may
    // appear only later, so messages are dispatched until it is found.
    while ((dialog = OpenDialogTitled(online::kFirmwareNoticeTitle)) == nullptr
           && juce::Time::getMillisecondCounter() < giveUpAt)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    // Everything below uses the dialog, so the test cannot go on without it.
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(onlineuitest::DrawsItsOnlyTitleBar(*dialog)) << "the notice draws the skin's title bar, alone";
    auto* component = notice->GetComponent();
    EXPECT_TRUE(notice->IsShowing());
    EXPECT_EQ(dialog->getContentComponent(), component->GetInfoView());
    ASSERT_NE(component->GetInfoLabel(), nullptr);
    EXPECT_EQ(component->GetInfoLabel()->getText(),
              "32.04 is the final firmware version. No future updates are planned.");
    EXPECT_EQ(component->GetInfoNotes()->getText(), online::kNoReleaseNotes);
    ASSERT_NE(component->GetOkButton(), nullptr);
    // There is nothing to decline in this notice: Cancel is hidden and OK stands alone at this
    // position.
    EXPECT_EQ(component->GetOkButton()->getX(), 232);
    EXPECT_TRUE(component->GetOkButton()->isEnabled());
    EXPECT_FALSE(component->GetCancelButton()->isVisible());

    // The support link opens the site's support page.
    auto* link = component->GetLinkLabel();
    ASSERT_NE(link, nullptr);
    // The label leaves out the scheme, while the launcher further down has to receive the complete
    // address.
    EXPECT_EQ(link->getText(), site.baseUrl().fromFirstOccurrenceOf("://", false, false) + "/support");
    // A hand-made click that names the link as both its event component and its origin. The
    // handler is called on the update component itself, so the event is what tells it which label
    // was hit.
    const juce::MouseEvent click(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, link, link, juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1,
                                 false);
    component->mouseDown(click);
    EXPECT_EQ(launcher.opened, juce::StringArray { site.baseUrl() + "/support" });

    component->buttonClicked(component->GetOkButton());
    const auto closeBy = juce::Time::getMillisecondCounter() + 20000;
    // The window may need further messages before it is gone, so they are dispatched until the job
    // no longer shows it.
    while (notice->IsShowing() && juce::Time::getMillisecondCounter() < closeBy)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_FALSE(notice->IsShowing());
}

// Both update components take their folder from a setting that names an existing absolute folder, else from the
// user's home folder, which is written back; their skip flags are read as stored.
TEST(LUMFirmwareUpdate, FolderSettingsFallBackToHome)
{
    testsupport::TempFolder folder;
    const auto home = juce::File::getSpecialLocation(juce::File::userHomeDirectory).getFullPathName();
    const auto existing = folder.get().getFullPathName();
    const struct
    {
        const char* what;
        juce::String stored;
        juce::String expected; // also what the setting holds afterwards
    } cases[] = {
        { "unset", "", home },
        { "deleted folder", folder.child("gone").getFullPathName(), home },
        { "relative", "firmware", home },
        { "existing folder", existing, existing },
    };
    for (const auto& c : cases)
    {
        // A new set for each row, because the constructors write the home folder back and would
        // change the next row's start.
        juce::PropertySet settings;
        settings.setValue(kFirmwareFolderKey, c.stored);
        settings.setValue(kInstallerFolderKey, c.stored);
        // Only the firmware flag is set. The software component has to keep answering false, which
        // shows that the two flags are stored apart.
        settings.setValue(kFirmwareSkipCheckKey, true);
        const LUMFirmwareUpdate firmware(nullptr, 16, 32, 4, "32.04", &settings);
        const LUMAutoUpdate software(nullptr, 0, { 1, 15, 3 }, "Corvane", &settings);
        EXPECT_EQ(firmware.GetFirmwareFolder().getFullPathName(), c.expected) << c.what;
        EXPECT_EQ(software.GetInstallerFolder().getFullPathName(), c.expected) << c.what;
        EXPECT_EQ(settings.getValue(kFirmwareFolderKey), c.expected) << c.what;
        EXPECT_EQ(settings.getValue(kInstallerFolderKey), c.expected) << c.what;
        EXPECT_TRUE(firmware.SkipsCheck()) << c.what;
        EXPECT_FALSE(software.SkipsCheck()) << c.what;
        EXPECT_EQ(firmware.GetInfoView(), nullptr) << c.what; // no skin, no view
    }
}

namespace
{
struct ChangeCount : juce::ChangeListener
{
    int heard = 0;
    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++heard; }
};

// Waits until the download thread has ended.
bool DownloadEnds(const LUMFirmwareUpdate& update)
{
    const auto giveUpAt = juce::Time::getMillisecondCounter() + 30000;
    while (update.GetDownloadedData() == nullptr && juce::Time::getMillisecondCounter() < giveUpAt)
        juce::Thread::sleep(1);
    return update.GetDownloadedData() != nullptr;
}
}

// Each tick of timer 0 looks after the download: its end is told once, a popup closed mid-download cancels it,
// and a body without a length shows "Processing..." with Cancel disabled.
TEST(LUMFirmwareUpdate, TheDownloadIsWatchedEachTick)
{
    if (!onlineuitest::PrepareDisplay())
        GTEST_SKIP() << "no X display";
    standin::Server site;
    // Nine characters 2000 times make 18000 bytes, so the pause after 4096 falls well inside the
    // body.
    const juce::String body = juce::String::repeatedString("firmware!", 2000);
    standin::Reply stalling { 200, body, {}, 0 };
    stalling.announceLength = false;
    stalling.pauseAfterBytes = 4096;
    stalling.pauseMs = 20000;
    // Replies to one path are handed out in the order scripted: the first download gets the whole
    // body, the second one stalls.
    site.script("GET", "/fw.bin", { 200, body, {}, 0 });
    site.script("GET", "/fw.bin", stalling);

    LUMFirmwareUpdate update(&testsupport::EditorSkin(), 16, 32, 4, "32.04", nullptr);
    ASSERT_NE(update.GetProgressLabel(), nullptr);
    ASSERT_NE(update.GetProgressBar(), nullptr);
    ASSERT_NE(update.GetProgressCancelButton(), nullptr);
    EXPECT_EQ(update.GetProgressLabel()->getText(), "Downloading update...");
    ChangeCount changes;
    update.addChangeListener(&changes);
    // The component has to be on screen before a download starts, since a tick that finds the
    // popup closed cancels it.
    update.addToDesktop(0);
    update.setVisible(true);
    EXPECT_FALSE(update.StartDownload()); // no firmware address yet
    update.m_offer.firmwareUrl = site.baseUrl() + "/fw.bin";

    ASSERT_TRUE(update.StartDownload());
    EXPECT_TRUE(update.isTimerRunning(0));
    ASSERT_TRUE(DownloadEnds(update));
    update.timerCallback(0);
    EXPECT_EQ(update.GetDownloadResult(), online::DownloadThread::kWritten);
    EXPECT_EQ(update.GetDownloadedData()->toString(), body);
    // Read with no message loop in between, so the change has to be sent from within timerCallback
    // rather than posted.
    EXPECT_EQ(changes.heard, 1);
    EXPECT_FALSE(update.isTimerRunning(0));

    ASSERT_TRUE(update.StartDownload());
    // A new start clears the kWritten left by the first download.
    EXPECT_EQ(update.GetDownloadResult(), 0);
    const auto giveUpAt = juce::Time::getMillisecondCounter() + 20000;
    while (update.GetProgressLabel()->getText() != "Processing..." && juce::Time::getMillisecondCounter() < giveUpAt)
    {
        // The ticks are made by hand, as nothing dispatches the real timer's messages while this
        // loop sleeps.
        update.timerCallback(0);
        juce::Thread::sleep(1);
    }
    EXPECT_EQ(update.GetProgressLabel()->getText(), "Processing...");
    EXPECT_FALSE(update.GetProgressCancelButton()->isEnabled());
    // Hiding the popup does not end the thread by itself. The next tick notices it and cancels,
    // and the tick after the thread's end records the result and tells the listeners.
    update.setVisible(false); // the popup closed
    update.timerCallback(0);
    ASSERT_TRUE(DownloadEnds(update)); // well before the stall ends
    update.timerCallback(0);
    EXPECT_EQ(update.GetDownloadResult(), online::DownloadThread::kCanceled);
    EXPECT_EQ(changes.heard, 2);
    // The listener was declared after the component and is destroyed before it, so it is removed
    // while both exist.
    update.removeChangeListener(&changes);
}
