#include "support/StandInSite.h"
#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;
using editortest::DrivenRun;

namespace updatecheckrun
{
constexpr const char* kFeed = "/rss/wqkzmtaplvroxs/Corvane/corvane.xml";
constexpr const char* kCheckForEditorUpdates = "2300";
constexpr const char* kCheckForFirmwareUpdates = "2303";

standin::Reply Feed(const juce::String& minor, int delayMs = 0)
{
    return {
        200, "<rss><VERSION major='1' minor='" + minor + "' revision='0' compatibility='yes'/></rss>", {}, delayMs
    };
}

bool WindowShows(driver::DriverClient& driver, const juce::String& name)
{
    const auto reply = driver.Ask({ "windows" });
    return reply.ok && reply.values.contains(name);
}
}

// With the update site on a stand-in: the check after connecting shows a newer offer in "Software Update";
// "Check for Editor Updates..." with an equal offer says there is none; while the site stalls the editor still
// opens its menus.
TEST_F(DrivenFocusRun, UpdateChecksAnswerFromTheSite)
{
    using namespace updatecheckrun;
    constexpr int kStallMs = 20000;
    standin::Server site({}, 600000);
    site.script("GET", kFeed, Feed("16"));
    site.script("GET", kFeed, Feed("15"));
    juce::StringPairArray seed;
    seed.set("UPDATE_SITE_URL", site.baseUrl());
    seed.set("CHECK_FOR_UPDATE", "1");
    if (!StartDriven(seed))
        return;

    const auto waitForOffer = [&] {
        return driver.Poll([&] { return WindowShows(driver, "Software Update"); }, kStartLimitMs);
    };
    const auto waitForOfferGone = [&] {
        return driver.Poll([&] { return !WindowShows(driver, "Software Update"); }, kStartLimitMs);
    };
    const auto noUpdateSaid = [&] {
        return driver.Ask({ "message", "Software Update" }).values.contains("Software Update. No update available.");
    };
    ASSERT_TRUE(waitForOffer()) << EditorLog();
    EXPECT_EQ(site.count("GET", kFeed), 1);
    EXPECT_TRUE(driver.Ask({ "message", "Software Update" })
                    .values.joinIntoString(" ")
                    .contains("Version 1.16.00 is available"))
        << "the offer does not name the newer version";
    ActWhenReady({ "press", "infoCancelButton", "Software Update" }, kStartLimitMs);
    ASSERT_TRUE(waitForOfferGone()) << "Cancel did not close the offer";

    // The Help menu's "Check for Editor Updates..." asks the site again; the equal offer says there is none.
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    Act({ "command", kCheckForEditorUpdates });
    ASSERT_TRUE(driver.Poll([&] { return site.count("GET", kFeed) == 2; }, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(waitForOffer()) << EditorLog();
    EXPECT_TRUE(noUpdateSaid());
    ActWhenReady({ "press", "OK", "Software Update" }, kStartLimitMs);
    ASSERT_TRUE(waitForOfferGone()) << "OK did not close the answer";

    // A stalled site: the check waits on its worker while a block's menu opens, well before the site answers.
    site.script("GET", kFeed, Feed("15", kStallMs));
    Act({ "command", kCheckForEditorUpdates });
    ASSERT_TRUE(driver.Poll([&] { return site.count("GET", kFeed) == 3; }, kStartLimitMs)) << EditorLog();
    const auto asked = juce::Time::getMillisecondCounter();
    ActWhenReady({ "click", "grid.cell.r2c3", "right" }, kStallMs / 2);
    EXPECT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).ok; }, kStallMs / 2)
                && juce::Time::getMillisecondCounter() - asked < static_cast<juce::uint32>(kStallMs))
        << "no menu opened while the update site stalled";
    EXPECT_FALSE(WindowShows(driver, "Software Update")) << "the stalled check answered early";
    Act({ "key", "-", "escape" });
    ASSERT_TRUE(driver.Poll([&] { return !driver.Ask({ "menu" }).ok; }, kStartLimitMs)) << "Escape left the menu open";
    ASSERT_TRUE(waitForOffer()) << EditorLog();
    EXPECT_TRUE(noUpdateSaid());
    ActWhenReady({ "press", "OK", "Software Update" }, kStartLimitMs);
    ASSERT_TRUE(waitForOfferGone()) << "OK did not close the answer";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

// "Check for Firmware Updates..." reads the firmware feed from the stand-in: the emulated Kestrel runs 33.02,
// which the feed names its model's final firmware, so the "Firmware Update" notice opens and Escape closes it.
TEST_F(DrivenRun, FirmwareCheckShowsTheFinalVersionNotice)
{
    using namespace updatecheckrun;
    constexpr const char* kFirmwareFeed = "/rss/firmware/firmware.xml";
    standin::Server site({}, 600000);
    site.script("GET", kFirmwareFeed,
                { 200,
                  "<firmware><PRODUCT modelID='16' name='Kestrel'><VERSION major='33' revision='2' eol='1'>"
                  "<RELEASENOTES url=''/></VERSION></PRODUCT></firmware>",
                  {},
                  0 });
    juce::StringPairArray seed;
    seed.set("UPDATE_SITE_URL", site.baseUrl());
    seed.set("CHECK_FOR_UPDATE", "0");
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ActWhenReady({ "command", kCheckForFirmwareUpdates }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return WindowShows(driver, "Firmware Update"); }, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(site.count("GET", kFirmwareFeed), 1);
    Act({ "key", "-", "escape" });
    EXPECT_TRUE(driver.Poll([&] { return !WindowShows(driver, "Firmware Update"); }, kStartLimitMs))
        << "Escape did not close the firmware notice";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
