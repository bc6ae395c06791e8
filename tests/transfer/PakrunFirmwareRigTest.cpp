#include "SendBlocks.h"
#include "TransferWindowRig.h"
#include "online/UpdateSite.h"
#include "support/Display.h"
#include "support/StandInSite.h"
#include "transfer/KestrelMultiFirmwarePanel.h"
#include "transfer/PakrunSettings.h"
#include "transfer/pkFirmwarePanel.h"
#include "transfer/pkMultiFirmwarePanel.h"
// After JUCE's GUI headers, whose names the X11 macros would break; the macros are dropped again for the test
// files compiled after this one.
#include <X11/Xlib.h>
#undef KeyPress
#undef KeyRelease

namespace
{
constexpr const char* kFeedPath = "/rss/firmware/firmware.xml";

std::string ReplyBytesOf(const juce::MemoryBlock& block)
{
    return std::string(static_cast<const char*>(block.getData()), block.getSize());
}

// The transfer window on screen, the firmware feed on a stand-in site; sheets answer from a script and are
// recorded; time runs on the manual clock a tick at a time while the site answers in real time: 1500 ticks and
// two minutes at least, so a loaded machine whose site threads answer slowly still gets its answer.
class FirmwareRig : public transferrig::TransferWindowRig
{
protected:
    FirmwareRig() : TransferWindowRig({ 1500, 10, 120000 }) {}

    void SetUp() override
    {
        // The window goes on screen; without a window manager X complains of atoms, which a test ignores as an
        // application does.
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        ASSERT_NO_FATAL_FAILURE(TransferWindowRig::SetUp());
        settings.setValue(online::kUpdateSiteKey, site.baseUrl());
        RecordSheets();
    }

    void Firmware(int major, int minor, bool markII)
    {
        Device().SetMarkII(markII);
        Device().WithState([&](emulator::DeviceState& state) {
            state.identity.firmwareMajor = major;
            state.identity.firmwareMinor = minor;
        });
    }

    // The feed offers 33.03 (or the given version) as one file, or as a package of the named files.
    void OfferFeed(int major, int revision, const juce::StringArray& packageFiles = {})
    {
        juce::String assets;
        for (const auto& file : packageFiles)
            assets << "<zipAsset filename='" << file << "' name='Part " << file << "'/>";
        const juce::String url = site.baseUrl() + (packageFiles.isEmpty() ? "/fw/kestrel.syx" : "/fw/kestrel.zip");
        site.script("GET", kFeedPath,
                    { 200,
                      "<firmware><PRODUCT modelID='16' name='Kestrel'><VERSION major='" + juce::String(major)
                          + "' revision='" + juce::String(revision) + "' compatibility='yes'><FIRMWARE url='" + url
                          + "' isZip='" + (packageFiles.isEmpty() ? "0" : "1") + "'>" + assets
                          + "</FIRMWARE></VERSION></PRODUCT></firmware>",
                      {},
                      0 });
    }

    void OpenWindow()
    {
        auto links = Links();
        links.siteSettings = &settings;
        device.CreatePanels(&skin, sheetContext, nullptr);
        OpenOnTheKestrel(links);
        // The download runs only while its progress shows on screen.
        dialog->addToDesktop(0);
        dialog->setVisible(true);
    }

    bool Checked()
    {
        return TickUntil([&] { return dialog->IsIdentified() && dialog->Firmware().IsFirmwareCheckDone(); });
    }

    // The offer panel's Download, then the end of the download.
    bool Download()
    {
        dialog->Firmware().ClickUpdateNotice();
        auto* panel = dialog->Firmware().GetFirmwarePanel();
        if (panel == nullptr || panel->GetDownloadButton() == nullptr)
            return false;
        // Clicked at once rather than through a posted message: a quick refusal could otherwise end the
        // download before this looks for it.
        panel->buttonClicked(panel->GetDownloadButton());
        return dialog->Firmware().IsFirmwareDownloading()
               && TickUntil([&] { return !dialog->Firmware().IsFirmwareDownloading(); });
    }

    standin::Server site { {}, 600000 };
    juce::PropertySet settings;
    // The tool's own settings file, as the window finds it.
    transfer::PakrunSettings tool { folder.child("data") };
};
}

// An offer newer than the unit shows the notice and its panel; Download fetches the firmware, which becomes the
// block to send; Begin sends it and the emulated Kestrel takes the whole upload. The offer stays cached for
// 30 minutes of reconnections, then the feed is asked again.
TEST_F(FirmwareRig, OfferIsDownloadedAndSent)
{
    Firmware(33, 2, true);
    OfferFeed(33, 3);
    const auto firmware = sendblocks::Firmware(0x7D, 6);
    site.script("GET", "/fw/kestrel.syx", { 200, {}, {}, 0, true, -1, -1, 0, ReplyBytesOf(firmware) });
    OpenWindow();
    ASSERT_TRUE(Checked());
    ASSERT_TRUE(dialog->Firmware().IsFirmwareOffered());
    auto* notice = dialog->FindWidget("updateNotice");
    ASSERT_TRUE(TickUntil([&] { return notice->isVisible(); }));

    dialog->Firmware().ClickUpdateNotice();
    auto* panel = dialog->Firmware().GetFirmwarePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetVersionLine(), "Firmware 33.03 is available. You have 33.02 installed.");
    EXPECT_TRUE(panel->isVisible() && panel->getParentComponent() == dialog.get());
    ASSERT_NE(panel->GetSkipToggle(), nullptr);
    ASSERT_TRUE(Download());
    EXPECT_TRUE(sheets.isEmpty()) << sheets.joinIntoString("\n");
    EXPECT_EQ(dialog->GetSendData(), firmware);
    EXPECT_EQ(dialog->GetSendKind(), transfer::pkDevice::FT_FIRMWARE);

    dialog->StartTransfer();
    ASSERT_TRUE(TickUntil([&] { return Device().GetFirmwareUploads().finished == 1 && !dialog->IsBusy(); }));
    EXPECT_EQ(Device().GetFirmwareUploads().messages, 8);
    EXPECT_EQ(Device().GetFirmwareUploads().refused, 0);
    EXPECT_EQ(site.count("GET", kFeedPath), 1);

    // Reconnections: 10 minutes on the cache answers; after 30 minutes the feed is read again.
    for (const auto& [advanceMs, fetches] : { std::pair<juce::uint32, int> { 600000, 1 }, { 1200000, 2 } })
    {
        OfferFeed(33, 3);
        clock.Advance(advanceMs);
        dialog->ResetDeviceState();
        ASSERT_TRUE(Checked());
        EXPECT_TRUE(dialog->Firmware().IsFirmwareOffered());
        EXPECT_EQ(site.count("GET", kFeedPath), fetches);
    }
}

// Cancel with "checkSkip" ticked hides that version at the next check; an offer not newer is not shown; a
// download answered with an error or cut off part-way says "Download error." and leaves nothing to send; a
// downloaded file that is not one firmware upload for the unit is refused.
TEST_F(FirmwareRig, SkippedFailedAndBadDownloads)
{
    Firmware(33, 2, true);
    OfferFeed(33, 3);
    OpenWindow();
    ASSERT_TRUE(Checked());
    dialog->Firmware().ClickUpdateNotice();
    ASSERT_NE(dialog->Firmware().GetFirmwarePanel(), nullptr);
    dialog->Firmware().GetFirmwarePanel()->GetSkipToggle()->setToggleState(true, juce::dontSendNotification);
    dialog->Firmware().GetFirmwarePanel()->GetSkipButton()->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(dialog->Firmware().GetFirmwarePanel(), nullptr);
    EXPECT_EQ(dialog->Firmware().GetSkipList(), (std::vector<transfer::SkipEntry> { { 16, 33, 3 } }));
    dialog->ResetDeviceState();
    ASSERT_TRUE(Checked());
    EXPECT_FALSE(dialog->Firmware().IsFirmwareOffered());
    dialog->Firmware().SkipListForEdit().clear();

    dialog->ResetDeviceState();
    ASSERT_TRUE(Checked());
    ASSERT_TRUE(dialog->Firmware().IsFirmwareOffered());
    // Refused by the site, or cut off part-way through the file: nothing half-downloaded is kept to send.
    const auto whole = sendblocks::Firmware(0x7D, 6);
    const std::pair<const char*, standin::Reply> failures[] = {
        { "refused", { 404, "gone", {}, 0 } },
        { "cut off", { 200, {}, {}, 0, true, static_cast<int>(whole.getSize() / 2), -1, 0, ReplyBytesOf(whole) } },
    };
    for (const auto& [name, reply] : failures)
    {
        SCOPED_TRACE(name);
        sheets.clear();
        site.script("GET", "/fw/kestrel.syx", reply);
        ASSERT_TRUE(Download());
        EXPECT_EQ(sheets.joinIntoString("\n"), "Download error.");
        EXPECT_TRUE(dialog->GetSendData().isEmpty());
    }

    sheets.clear();
    const auto otherModel = sendblocks::Join(
        { sendblocks::Messages(0x7D, 1, 17), sendblocks::Messages(0x7E, 1, 17), sendblocks::Messages(0x7F, 1, 17) });
    site.script("GET", "/fw/kestrel.syx", { 200, {}, {}, 0, true, -1, -1, 0, ReplyBytesOf(otherModel) });
    ASSERT_TRUE(Download());
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].contains("another device")) << sheets[0];
    EXPECT_TRUE(dialog->GetSendData().isEmpty());

    // 33.02 on the feed is no offer for a unit running 33.02.
    OfferFeed(33, 2);
    clock.Advance(transfer::FirmwareOfferCache::kLifetimeMs);
    dialog->ResetDeviceState();
    ASSERT_TRUE(Checked());
    EXPECT_FALSE(dialog->Firmware().IsFirmwareOffered());
}

// A package of three files lists three rows, sent in order, each only once the one before is installed; a Mark I
// on 32.xx is asked before firmware 33 and Cancel sends nothing and closes the panel; a Mark II is not asked.
TEST_F(FirmwareRig, PackageRowsAndTheMarkIGuard)
{
    struct Case
    {
        const char* name;
        bool markII;
        int answer;
        bool asked;
        bool sent;
    };
    const Case cases[] = {
        { "Mark I consents", false, 1, true, true },
        { "Mark I declines", false, 0, true, false },
        { "Mark II", true, 1, false, true },
    };
    const auto part = [](int data) { return sendblocks::Firmware(0x7D, data); };
    juce::ZipFile::Builder builder;
    for (int i = 0; i < 3; ++i)
        builder.addEntry(new juce::MemoryInputStream(part(i + 1), true), 9, "part" + juce::String(i) + ".syx",
                         juce::Time(2026, 0, 1, 0, 0));
    juce::MemoryOutputStream zip;
    builder.writeToStream(zip, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Firmware(32, 4, c.markII);
        OfferFeed(33, 0, { "part0.syx", "part1.syx", "part2.syx" });
        site.script("GET", "/fw/kestrel.zip", { 200, {}, {}, 0, true, -1, -1, 0, ReplyBytesOf(zip.getMemoryBlock()) });
        sheets.clear();
        answer = c.answer;
        OpenWindow();
        ASSERT_TRUE(Checked());
        ASSERT_TRUE(dialog->Firmware().IsFirmwareOffered());
        ASSERT_TRUE(Download());
        auto* panel = dialog->Firmware().GetMultiFirmwarePanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetRowCount(), 3);
        // The rows' buttons are the tool's own from its skin: Begin's face is the skin's blue.
        const auto face = panel->GetRow(0)->beginButton->createComponentSnapshot({ 9, 16, 1, 1 }).getPixelAt(0, 0);
        EXPECT_GT(face.getBlue(), face.getRed() + 16) << face.toString();
        EXPECT_EQ(panel->summary, "Kestrel firmware 33.00 contains 3 files. Install them in order.");
        EXPECT_EQ(panel->GetRow(1)->getY(), 192);
        EXPECT_TRUE(panel->GetRow(0)->beginButton->isEnabled());
        EXPECT_FALSE(panel->GetRow(1)->beginButton->isEnabled());

        const int before = Device().GetFirmwareUploads().finished;
        panel->GetRow(0)->beginButton->triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        EXPECT_EQ(sheets.joinIntoString("").contains("User Cab Bank 2 will be permanently erased"), c.asked);
        if (!c.sent)
        {
            EXPECT_EQ(dialog->Firmware().GetMultiFirmwarePanel(), nullptr);
            EXPECT_FALSE(dialog->IsBusy());
            EXPECT_EQ(Device().GetFirmwareUploads().finished, before);
            dialog.reset();
            continue;
        }
        ASSERT_TRUE(TickUntil([&] { return Device().GetFirmwareUploads().finished == before + 1; }));
        // Installed once the device has programmed it and come back; the next row's Begin then opens.
        ASSERT_TRUE(
            TickUntil([&] { return panel->GetRow(0)->installed && panel->GetRow(1)->beginButton->isEnabled(); }));
        EXPECT_EQ(Device().GetFirmwareUploads().dataMessages, 1);
        panel->GetRow(1)->beginButton->triggerClick();
        ASSERT_TRUE(TickUntil([&] { return Device().GetFirmwareUploads().finished == before + 2; }));
        EXPECT_EQ(Device().GetFirmwareUploads().dataMessages, 2);
        // The send page closes the package's panel.
        ASSERT_TRUE(TickUntil([&] { return !dialog->IsBusy(); }));
        dialog->panelShowSendMode();
        EXPECT_EQ(dialog->Firmware().GetMultiFirmwarePanel(), nullptr);
        EXPECT_EQ(panel->getParentComponent(), nullptr);
        EXPECT_TRUE(dialog->IsSendMode());
        dialog.reset();
    }
}

// Whether the tool asks the firmware feed is its own setting, kept in its settings file; the editor's settings
// only give the site.
TEST_F(FirmwareRig, TheToolsOwnSettingSkipsTheFirmwareCheck)
{
    Firmware(33, 2, true);
    OfferFeed(33, 3);
    for (const bool inToolSettings : { false, true })
    {
        SCOPED_TRACE(inToolSettings ? "tool's setting" : "editor's setting");
        auto& skipping = inToolSettings ? static_cast<juce::PropertySet&>(tool.GetFile()) : settings;
        skipping.setValue("FIRMWARE_UPDATE_SKIP_CHECK", true);
        ASSERT_TRUE(tool.SaveIfNeeded());
        OpenWindow();
        ASSERT_TRUE(Checked());
        EXPECT_EQ(dialog->Firmware().IsFirmwareOffered(), !inToolSettings);
        dialog.reset();
        settings.removeValue("FIRMWARE_UPDATE_SKIP_CHECK");
    }
}
