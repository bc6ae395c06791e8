/*
 * Feeds small XML texts to the firmware feed parser, then tests how an offer is judged against an
 * installed version and what text is shown for the verdict. Feed bytes become a FirmwareUpdateInfo
 * and NotesLinks, the offer and the normalised installed version give a check code, and the code
 * gives a message. The parser writes into objects the caller passes in, so what it leaves
 * untouched matters as much as what it sets.
 */
#include "online/FirmwareEvaluation.h"
#include "online/FirmwareFeed.h"
#include "online/FirmwareNoticeTexts.h"
#include <gtest/gtest.h>

using namespace online;

namespace
{
// Passes the UTF-8 byte count without a terminating zero, so the parser gets the text and nothing
// after it.
juce::MemoryBlock FeedText(const juce::String& text)
{
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

// Sets the fields that the comparison table needs. The model is 16 even in rows for an installed
// model 9 or 20, because there the model goes into the normalising step.
FirmwareUpdateInfo Offer(juce::uint32 major, juce::uint32 revision, bool compatible, bool eol)
{
    FirmwareUpdateInfo offer;
    offer.modelId = 16;
    offer.major = major;
    offer.revision = revision;
    offer.compatibility = compatible;
    offer.eol = eol;
    return offer;
}
}

TEST(FirmwareFeed, AMatchingProductFillsTheOffer)
{
    FirmwareUpdateInfo offer;
    NotesLinks links;
    // The wanted model is 16 while the feed says 65552, which is 65536 + 16: its low 16 bits
    // match, and the offer reports 16. The first product, model 9, must be passed over. The flags
    // are spelled ' yes' with a leading space, 't', '1' and 'Y', and each has to read as true.
    const auto parsed = ParseFirmwareFeed(
        FeedText("<firmware><PRODUCT modelID='9' name='Other'><VERSION major='1'/></PRODUCT>"
                 "<PRODUCT modelID='65552' name='Kestrel'><VERSION major='33' revision='2' compatibility=' yes' "
                 "eol='t' encrypted='1'><FIRMWARE url='https://d.example/fw.zip' isZip='Y'>"
                 "<zipAsset filename='a.syx' name='A' description='first' releaseNotes='n'/><zipAsset name='B'/>"
                 "</FIRMWARE><RELEASENOTES url='https://d.example/rn.txt'/><EOLNOTES url='https://d.example/eol.txt'/>"
                 "<FACTORYPRESETS url='https://d.example/p.syx' major='7'/></VERSION></PRODUCT></firmware>"),
        16, offer, links);
    ASSERT_EQ(parsed, FirmwareFeedParse::kOffer);
    EXPECT_EQ(offer.modelId, 16);
    EXPECT_EQ(offer.productName, "Kestrel");
    EXPECT_EQ(offer.major, 33u);
    EXPECT_EQ(offer.revision, 2u);
    EXPECT_TRUE(offer.compatibility);
    EXPECT_TRUE(offer.eol);
    EXPECT_TRUE(offer.encrypted);
    EXPECT_EQ(offer.firmwareUrl, "https://d.example/fw.zip");
    EXPECT_TRUE(offer.isZip);
    ASSERT_EQ(offer.files.size(), 2);
    EXPECT_EQ(offer.files[0].fileName, "a.syx");
    EXPECT_EQ(offer.files[0].description, "first");
    EXPECT_EQ(offer.files[1].name, "B");
    EXPECT_EQ(offer.files[1].fileName, "");
    EXPECT_TRUE(offer.hasFactoryPresets);
    EXPECT_EQ(offer.factoryPresetsUrl, "https://d.example/p.syx");
    // The presets' own version is not read: they go with the offered firmware.
    EXPECT_EQ(offer.factoryPresetsMajor, 33u);
    EXPECT_EQ(offer.factoryPresetsRevision, 2u);
    EXPECT_EQ(links.releaseNotes.url, "https://d.example/rn.txt");
    EXPECT_EQ(links.eolNotes.url, "https://d.example/eol.txt");
}

TEST(FirmwareFeed, EdgesOfTheFeed)
{
    const struct
    {
        const char* what;
        const char* feed;
        FirmwareFeedParse parsed;
        juce::uint32 major;
        bool encrypted;
        // Includes the one file put in beforehand, so 1 means that the feed added nothing. The
        // duplicate product row gives 1 + 1 + 1 = 3.
        int files;
        // The link depends on the version's eol flag: an EOLNOTES element with eol='0' gives
        // false, with eol='1' true.
        bool eolLink;
    } cases[] = {
        { "not XML", "<firmware><PRODUCT", FirmwareFeedParse::kNotXml, 5, true, 1, false },
        { "no product for the model", "<f><PRODUCT modelID='17'><VERSION major='9'/></PRODUCT></f>",
          FirmwareFeedParse::kNoOffer, 5, true, 1, false },
        { "product without VERSION", "<f><PRODUCT modelID='16'><FIRMWARE url='x'/></PRODUCT></f>",
          FirmwareFeedParse::kNoOffer, 5, true, 1, false },
        { "VERSION without FIRMWARE", "<f><PRODUCT modelID='16'><VERSION major='40'/></PRODUCT></f>",
          FirmwareFeedParse::kOffer, 40, true, 1, false },
        { "negative major", "<f><PRODUCT modelID='16'><VERSION major='-3'/></PRODUCT></f>", FirmwareFeedParse::kOffer,
          0, true, 1, false },
        { "EOLNOTES without eol",
          "<f><PRODUCT modelID='16'><VERSION major='2' eol='0'><EOLNOTES url='u'/></VERSION></PRODUCT></f>",
          FirmwareFeedParse::kOffer, 2, true, 1, false },
        // The second product wins for what it names; encrypted absent keeps the first's; assets add up.
        { "duplicate product",
          "<f><PRODUCT modelID='16'><VERSION major='3' encrypted='0'><FIRMWARE><zipAsset name='a'/></FIRMWARE>"
          "<EOLNOTES url='u'/></VERSION></PRODUCT>"
          "<PRODUCT modelID='16'><VERSION major='4' eol='1'><FIRMWARE><zipAsset name='b'/></FIRMWARE>"
          "<EOLNOTES url='v'/></VERSION></PRODUCT></f>",
          FirmwareFeedParse::kOffer, 4, false, 3, true },
    };
    for (const auto& c : cases)
    {
        FirmwareUpdateInfo offer;
        // Set before parsing to show what a parse leaves alone. Without a usable offer the major
        // stays 5; a VERSION that is found overwrites it, and '-3' is held at 0 rather than
        // wrapping to a huge unsigned number.
        offer.major = 5;
        offer.encrypted = true;
        offer.files.add({ "kept", {}, {}, {} });
        NotesLinks links;
        EXPECT_EQ(ParseFirmwareFeed(FeedText(c.feed), 16, offer, links), c.parsed) << c.what;
        EXPECT_EQ(offer.major, c.major) << c.what;
        EXPECT_EQ(offer.encrypted, c.encrypted) << c.what;
        EXPECT_EQ(offer.files.size(), c.files) << c.what;
        EXPECT_EQ(links.eolNotes.present, c.eolLink) << c.what;
    }
}

TEST(FirmwareFeed, TheInstalledVersionIsMeasuredAgainstTheOffer)
{
    const struct
    {
        const char* what;
        juce::uint8 model;
        // 0x40 is the beta bit in the major number. On models 16 and 20 a beta counts as older
        // than the release of the same number, so beta 32.04 is offered 32.04. On model 9 the bit
        // stays part of the number: 0x40 + 32 is 96, and an offer of 33 is not newer.
        juce::uint32 installedMajor;
        juce::uint32 installedRevision;
        FirmwareUpdateInfo offer;
        // A newer version wins over eol: a newer final version is installable, and the final
        // verdict is for a device that already has it. A newer offer without compatibility becomes
        // manual.
        FirmwareCheckCode code;
    } cases[] = {
        { "major decides", 16, 32, 4, Offer(33, 0, true, false), kFirmwareInstallable },
        { "revision decides", 16, 32, 4, Offer(32, 5, true, false), kFirmwareInstallable },
        { "same version", 16, 32, 4, Offer(32, 4, true, false), kFirmwareCurrent },
        { "older offer", 16, 32, 4, Offer(31, 9, true, false), kFirmwareCurrent },
        { "beta 32.04 gets its release", 16, 0x40 + 32, 4, Offer(32, 4, true, false), kFirmwareInstallable },
        { "beta bit on another model", 9, 0x40 + 32, 4, Offer(33, 0, true, false), kFirmwareCurrent },
        { "beta bit on model 20", 20, 0x40 + 32, 4, Offer(32, 4, true, false), kFirmwareInstallable },
        { "not for the transfer tool", 16, 32, 4, Offer(33, 0, false, false), kFirmwareManual },
        { "final version installed", 16, 32, 4, Offer(32, 4, true, true), kFirmwareFinal },
        { "newer final version", 16, 32, 4, Offer(33, 0, true, true), kFirmwareInstallable },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            EvaluateFirmwareOffer(c.offer, NormaliseInstalledFirmware(c.model, c.installedMajor, c.installedRevision)),
            c.code)
            << c.what;
}

TEST(FirmwareFeed, NoticeTexts)
{
    EXPECT_EQ(FirmwareNoticeMessage(kFirmwareCurrent, "33.00", "https://s.example/support"),
              "Your firmware is up to date.");
    EXPECT_EQ(FirmwareNoticeMessage(kFirmwareInstallable, "33.00", "https://s.example/support"),
              "Firmware 33.00 is available. Install it with Pakrun.");
    EXPECT_TRUE(
        FirmwareNoticeMessage(kFirmwareManual, "33.00", "https://s.example/support").contains("installed manually"));
    EXPECT_TRUE(FirmwareNoticeMessage(kFirmwareManual, "33.00", "https://s.example/support")
                    .contains("https://s.example/support"));
    // The revision is padded to two digits, so 32 and 4 give 32.04 and not 32.4. A beta shows the
    // number without its bit, plus a suffix.
    EXPECT_EQ(FirmwareVersionText(16, 32, 4), "32.04");
    EXPECT_EQ(FirmwareVersionText(16, 0x40 + 32, 4), "32.04 - beta");
    EXPECT_EQ(FinalFirmwareHeadline("32.04"), "32.04 is the final firmware version. No future updates are planned.");
}
