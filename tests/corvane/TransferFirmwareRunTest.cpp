#include "support/StandInSite.h"
#include "DrivenEditor.h"
#include "SyntheticFirmware.h"
#include "TransferToolWay.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// The maker's feed (a stand-in site) offers firmware 33.03 for the emulated Kestrel at 33.02: Pakrun shows the
// notice; its click opens "NEW FIRMWARE AVAILABLE", Download fetches the firmware onto the send page, Begin sends it
// and the emulated Kestrel acknowledges the whole upload, which the tool tells as complete.
TEST_F(DrivenRun, TransferToolInstallsOfferedFirmware)
{
    standin::Server site({}, 600000);
    site.script("GET", "/rss/firmware/firmware.xml",
                { 200,
                  "<firmware><PRODUCT modelID='16' name='Kestrel'><VERSION major='33' revision='3' "
                  "compatibility='yes'><FIRMWARE url='"
                      + site.baseUrl() + "/fw/kestrel-33.03.syx'/></VERSION></PRODUCT></firmware>",
                  {},
                  0 });
    site.script("GET", "/fw/kestrel-33.03.syx", { 200, {}, {}, 0, true, -1, -1, 0, editortest::SyntheticFirmware() });
    juce::StringPairArray seed;
    seed.set("UPDATE_SITE_URL", site.baseUrl());
    seed.set("CHECK_FOR_UPDATE", "0");
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(editortest::OpenTransferTool(driver, kStartLimitMs)) << "the tool never showed\n" << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("transfer.updateNotice", "showing", "1", kStartLimitMs))
        << "the tool never offered the firmware\n"
        << EditorLog();
    EXPECT_TRUE(Announced("Pakrun: firmware offer 33.03")) << EditorLog();
    EXPECT_EQ(site.count("GET", "/rss/firmware/firmware.xml"), 1);

    // The notice opens the offer panel; its Download fetches the firmware onto the send page.
    ActWhenReady({ "click", "transfer.updateNotice" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("transfer.firmware.btnDownload", "showing", "1", kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(Announced("Pakrun: panel NEW FIRMWARE AVAILABLE")) << EditorLog();
    ActWhenReady({ "click", "transfer.firmware.btnDownload" }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: firmware downloaded 33.03"); }, kStartLimitMs))
        << EditorLog();
    EXPECT_TRUE(Announced("Pakrun: send page shown")) << EditorLog();
    EXPECT_EQ(site.count("GET", "/fw/kestrel-33.03.syx"), 1);

    // Begin sends it; the tool tells the completion once the emulated Kestrel has acknowledged every part.
    ActWhenReady({ "click", "transfer.btnBegin" }, kStartLimitMs);
    ASSERT_TRUE(
        editortest::PollFor([&] { return EditorLog().contains("Pakrun: sending Kestrel firmware"); }, kStartLimitMs))
        << EditorLog();
    ASSERT_TRUE(editortest::WaitForSheet(driver, "TRANSFER COMPLETE", 120000)) << EditorLog();

    Act({ "click", "transfer.sheet.primary" });
    ASSERT_TRUE(editortest::WaitForSheetGone(driver, kStartLimitMs)) << "the sheet stays";
    Act({ "key", "transfer.tool", "escape" });
    ASSERT_TRUE(editortest::WaitForToolClosed(driver, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
