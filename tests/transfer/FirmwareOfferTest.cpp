#include "SendBlocks.h"
#include "app/Launcher.h"
#include "transfer/KestrelMultiFirmwarePanel.h"
#include "transfer/pkSheet.h"
#include "online/FirmwareEvaluation.h"
#include "transfer/FirmwareOffer.h"
#include "transfer/FirmwarePackage.h"
#include "transfer/pkMultiFirmwarePanel.h"
#include <gtest/gtest.h>

using namespace transfer;

namespace
{
online::FirmwareUpdateInfo OfferOf(juce::uint32 major, juce::uint32 revision)
{
    online::FirmwareUpdateInfo offer;
    offer.modelId = 16;
    offer.major = major;
    offer.revision = revision;
    return offer;
}

juce::MemoryBlock ZipOf(const std::vector<std::pair<juce::String, juce::MemoryBlock>>& members)
{
    juce::ZipFile::Builder builder;
    for (const auto& member : members)
        builder.addEntry(new juce::MemoryInputStream(member.second, true), 9, member.first,
                         juce::Time(2026, 0, 1, 0, 0));
    juce::MemoryOutputStream out;
    builder.writeToStream(out, nullptr);
    return out.getMemoryBlock();
}
}

// One slot: the model's offer is taken for 30 minutes after its fetch; another model's fetch replaces it.
TEST(FirmwareOffer, CacheHoldsOneModelForThirtyMinutes)
{
    FirmwareOfferCache cache;
    EXPECT_FALSE(cache.Holds(16, 0));
    cache.Store(16, 1000, OfferOf(33, 3));
    EXPECT_TRUE(cache.Holds(16, 1000 + 10 * 60000));
    EXPECT_TRUE(cache.Holds(16, 1000 + FirmwareOfferCache::kLifetimeMs - 1));
    EXPECT_FALSE(cache.Holds(16, 1000 + FirmwareOfferCache::kLifetimeMs));
    EXPECT_FALSE(cache.Holds(17, 1000));
    cache.Store(17, 2000, OfferOf(5, 0));
    EXPECT_FALSE(cache.Holds(16, 2000));
    EXPECT_EQ(cache.GetOffer().major, 5u);
    // The millisecond counter wraps without losing the age.
    cache.Store(16, 0xFFFFFF00u, OfferOf(33, 3));
    EXPECT_TRUE(cache.Holds(16, 0x100u));
}

// The skip entry (16, 25, 0) hides an installable 25.00 and 24.09 but not 25.01 or 26.00, nor another model's
// offer; an offer the tool cannot install is told anyway; forcing shows an offer that is not newer.
TEST(FirmwareOffer, SkipListAndStatusDecideWhatIsShown)
{
    const std::vector<SkipEntry> skip { { 17, 40, 0 }, { 16, 25, 0 } };
    struct Case
    {
        const char* name;
        OfferDecision decision;
        bool shownBefore;
        bool shown;
    };
    const Case cases[] = {
        { "25.00 skipped", { online::kFirmwareInstallable, false, true, 16, 25, 0 }, false, false },
        { "24.09 skipped", { online::kFirmwareInstallable, false, true, 16, 24, 9 }, false, false },
        { "25.01 newer than the skip", { online::kFirmwareInstallable, false, true, 16, 25, 1 }, false, true },
        { "26.00 newer than the skip", { online::kFirmwareInstallable, false, true, 16, 26, 0 }, false, true },
        { "no entry for model 18", { online::kFirmwareInstallable, false, true, 18, 1, 0 }, false, true },
        { "manual install despite the skip", { online::kFirmwareManual, false, true, 16, 25, 0 }, false, true },
        { "current", { online::kFirmwareCurrent, false, true, 16, 33, 2 }, true, false },
        { "final version keeps", { online::kFirmwareFinal, false, true, 16, 33, 2 }, true, true },
        { "forced current offer", { online::kFirmwareCurrent, true, true, 16, 33, 2 }, false, true },
        { "forced without an offer", { online::kFirmwareCurrent, true, false, 16, 0, 0 }, true, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecideOfferShown(c.decision, skip, c.shownBefore), c.shown) << c.name;
}

// Cancel with the box ticked leaves exactly one entry for the model, replacing an older one; unticked removes it.
TEST(FirmwareOffer, CancelRemembersOrForgetsTheSkip)
{
    std::vector<SkipEntry> skip { { 16, 30, 1 }, { 17, 4, 0 } };
    RememberSkippedOffer(skip, 16, 33, 2, true);
    EXPECT_EQ(skip, (std::vector<SkipEntry> { { 16, 33, 2 }, { 17, 4, 0 } }));
    RememberSkippedOffer(skip, 18, 1, 0, true);
    EXPECT_EQ(skip.back(), (SkipEntry { 18, 1, 0 }));
    RememberSkippedOffer(skip, 16, 33, 2, false);
    EXPECT_EQ(skip, (std::vector<SkipEntry> { { 17, 4, 0 }, { 18, 1, 0 } }));
    EXPECT_EQ(FormatSkipList(skip), "[17,4,0];[18,1,0];");
}

TEST(FirmwareOffer, PackageSummaryAndRowTitles)
{
    EXPECT_EQ(MultiFileSummary("Kestrel", 33, 2, 1), "Kestrel firmware 33.02 contains 1 file.");
    EXPECT_EQ(MultiFileSummary("Kestrel", 33, 2, 3), "Kestrel firmware 33.02 contains 3 files. Install them in order.");
    struct Case
    {
        const char* title;
        const char* name;
        const char* version;
    };
    const Case cases[] = {
        { "Main firmware 28.01", "Main firmware", "28.01" },
        { "Main firmware 28.01b", "Main firmware 28.01b", "" },
        { "28.01", "28.01", "" },
        { "Boot loader  3", "Boot loader", "3" },
        { "Notes ...", "Notes ...", "" },
    };
    for (const auto& c : cases)
    {
        juce::String name, version;
        SplitFileTitle(c.title, name, version);
        EXPECT_EQ(name, c.name) << c.title;
        EXPECT_EQ(version, c.version) << c.title;
    }
}

// A downloaded firmware goes to the device only as one whole, well-framed upload for the connected model.
TEST(FirmwareOffer, FirmwareImageIsCheckedBeforeSending)
{
    using sendblocks::Firmware;
    using sendblocks::Join;
    using sendblocks::Messages;
    auto damaged = Firmware(0x7D, 3);
    static_cast<juce::uint8*>(damaged.getData())[8] ^= 0x01;
    const auto good = Firmware(0x7D, 3);
    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
        juce::int64 cap;
        bool accepted;
    };
    const Case cases[] = {
        { "firmware", good, 1 << 20, true },
        { "update class", Firmware(0x6D, 1), 1 << 20, true },
        { "empty", {}, 1 << 20, false },
        { "over the cap", good, (juce::int64) good.getSize() - 1, false },
        { "another model", Join({ Messages(0x7D, 1, 17), Messages(0x7E, 1, 17), Messages(0x7F, 1, 17) }), 1 << 20,
          false },
        { "bad checksum", damaged, 1 << 20, false },
        { "cut short", juce::MemoryBlock(good.getData(), good.getSize() - 1), 1 << 20, false },
        { "no closing", Join({ Messages(0x7D, 1), Messages(0x7E, 2) }), 1 << 20, false },
        { "two uploads", Join({ good, good }), 1 << 20, false },
        { "mixed classes", Join({ Messages(0x7D, 1), Messages(0x6E, 1), Messages(0x7F, 1) }), 1 << 20, false },
        { "PivotCab data", Firmware(0x5D, 1), 1 << 20, false },
        { "stray byte", Join({ good, juce::MemoryBlock("\x01", 1) }), 1 << 20, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckFirmwareImage(c.block, 16, c.cap).isEmpty(), c.accepted) << c.name;
}

// Package members are read through a size cap: a member over it is refused, a missing one named.
TEST(FirmwareOffer, PackageMembersAreReadWithinTheCap)
{
    const auto firmware = sendblocks::Firmware(0x7D, 40);
    const auto zip = ZipOf({ { "one.syx", firmware }, { "notes.pdf", juce::MemoryBlock(100, true) } });
    juce::MemoryBlock out;
    juce::String error;
    ASSERT_TRUE(ReadPackageMember(zip, "one.syx", 1 << 20, out, error)) << error;
    EXPECT_EQ(out, firmware);
    EXPECT_FALSE(ReadPackageMember(zip, "one.syx", (juce::int64) firmware.getSize() - 1, out, error));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(error.contains("too large")) << error;
    EXPECT_FALSE(ReadPackageMember(zip, "two.syx", 1 << 20, out, error));
    EXPECT_TRUE(error.contains("\"two.syx\"")) << error;
    EXPECT_FALSE(ReadPackageMember(firmware, "one.syx", 1 << 20, out, error));
}

TEST(FirmwareOffer, SuggestedNameIsALegalFileName)
{
    EXPECT_EQ(SuggestedFirmwareName("https://example.com/fw/Kestrel-33.03.syx"), "Kestrel-33.03.syx");
    EXPECT_EQ(SuggestedFirmwareName("https://example.com/fw/a%3Ab*c.syx?token=1"), "abc.syx");
    EXPECT_EQ(SuggestedFirmwareName("https://example.com/fw/..%2F..%2Fevil.syx"), "....evil.syx");
}

// Firmware 33 erases User Cab Bank 2 of a Mark I: its owner is asked when moving from below 33 to 33 or later.
TEST(FirmwareOffer, MarkICabBankConsent)
{
    const auto message = sendblocks::Firmware(0x7D, 1);
    const auto data = sendblocks::Messages(0x7E, 1);
    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
        juce::uint32 installedMajor;
        bool markII;
        juce::uint32 offerMajor;
        bool asked;
    };
    const Case cases[] = {
        { "Mark I 32 to 33", message, 32, false, 33, true },
        { "Mark I beta 32 to 34", message, 32 | 0x40, false, 34, true },
        { "Mark II 32 to 33", message, 32, true, 33, false },
        { "Mark I already 33", message, 33, false, 34, false },
        { "Mark I 31 to 32", message, 31, false, 32, false },
        { "not a firmware message", data, 32, false, 33, false },
        { "short block", juce::MemoryBlock(message.getData(), 5), 32, false, 33, false },
    };
    for (const auto& c : cases)
    {
        comm::FirmwareVersionInfo version;
        version.model = 16;
        version.major = c.installedMajor;
        comm::DeviceInfoRecord info;
        if (c.markII)
            info.values[4] = comm::DeviceInfoRecord::kLargeMemorySize;
        EXPECT_EQ(NeedsCabBankConsent(c.block, version, info, c.offerMajor), c.asked) << c.name;
    }
    // A missing device record counts as a Mark I.
    comm::FirmwareVersionInfo version;
    version.model = 16;
    version.major = 32;
    EXPECT_TRUE(NeedsCabBankConsent(message, version, {}, 33));
}

namespace
{
class RecordingLauncher : public app::Launcher
{
public:
    bool OpenUrl(const juce::String&) override { return false; }
    bool OpenFile(const juce::File& file) override
    {
        file.loadFileAsData(opened);
        return true;
    }
    juce::MemoryBlock opened;
};
}

// A row's info shows its notes; with a notes document in the package "Notes" opens it through the launcher and
// "Close" does not. Close while a file is sending is refused with the device's name.
TEST(FirmwareOffer, PackageNotesAndCloseGuard)
{
    const juce::MemoryBlock pdf("%PDF-1.4 notes", 14);
    RecordingLauncher launcher;
    SheetContext sheetContext;
    KestrelMultiFirmwarePanel panel(sheetContext, &launcher);
    panel.zipData = ZipOf({ { "one.syx", sendblocks::Firmware(0x7D, 1) }, { "docs/one.pdf", pdf } });
    panel.offer = OfferOf(33, 0);
    panel.offer.productName = "Kestrel";
    panel.offer.files.add({ "one.syx", "Main 33.00", "Install first.", "docs/one.pdf" });
    panel.offer.files.add({ "two.syx", "Second", "Then this.", "" });
    panel.BuildFileRows();
    ASSERT_EQ(panel.GetRowCount(), 2);

    juce::StringArray sheets;
    int answer = 0;
    sheetContext.script = [&](pkSheet& sheet) {
        juce::StringArray texts;
        for (const auto& block : sheet.GetBlocks())
            texts.add(block.text);
        sheets.add(texts.joinIntoString(" | "));
        return answer;
    };
    // A click arrives as a message.
    const auto click = [](juce::Button& button) {
        button.triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    };
    click(panel.GetRow(0)->infoButton);
    EXPECT_TRUE(launcher.opened.isEmpty());
    answer = 1;
    click(panel.GetRow(0)->infoButton);
    click(panel.GetRow(1)->infoButton);
    EXPECT_EQ(launcher.opened, pdf);
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_TRUE(sheets[0].contains("Install first.")) << sheets[0];
    EXPECT_TRUE(sheets[2].contains("Then this.")) << sheets[2];

    sheets.clear();
    panel.RefreshRows(true, false, true, 0.5);
    click(*panel.GetCloseButton());
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].contains("A file is currently being sent to the Kestrel.")) << sheets[0];
    EXPECT_FALSE(panel.Validate());
    panel.RefreshRows(false, false, true, 0.0);
    EXPECT_TRUE(panel.Validate());
}
