/*
 * Checks the small functions that turn feed text and settings into decisions and messages for an
 * update. Text is read into numbers and flags, versions are compared, and an offer is classified
 * against the running version and the device's firmware. Headlines are then worded for the
 * application, and a configured site becomes the addresses of its feeds and support page. These
 * checks need no network or thread: nearly all are tables of inputs with the expected result, and
 * the failure message names the input.
 */
#include "online/OfferClassification.h"
#include "online/UpdatePromptTexts.h"
#include "online/UpdateSite.h"
#include <gtest/gtest.h>

using namespace online;

// The first part that differs decides: 0.99.99 is older than 1.0.0 however large its later parts
// are. The parts are unsigned, so 0xFFFFFFFF is the largest major number and not -1.
TEST(FeedValues, VersionsCompareMajorFirstAndEqualIsNotNewer)
{
    const struct
    {
        VersionTriple a, b;
        bool newer;
    } cases[] = {
        { { 2, 0, 0 }, { 1, 15, 3 }, true },          { { 1, 16, 0 }, { 1, 15, 3 }, true },
        { { 1, 15, 4 }, { 1, 15, 3 }, true },         { { 1, 15, 3 }, { 1, 15, 3 }, false },
        { { 1, 15, 2 }, { 1, 15, 3 }, false },        { { 0, 99, 99 }, { 1, 0, 0 }, false },
        { { 0xFFFFFFFFu, 0, 0 }, { 1, 0, 0 }, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNewer(c.a, c.b), c.newer) << c.a.major << "." << c.a.minor << "." << c.a.revision;
}

// Leading blanks and a plus sign are skipped, and reading stops at the first character that is not
// a digit, so "12abc" gives 12. Text without a number gives 0, and so does a negative number.
// Values too large for 32 bits stop at the maximum: "99999999999" gives 0xFFFFFFFF instead of
// wrapping round.
TEST(FeedValues, DecimalsReadLikeAtoiButNeverNegative)
{
    const struct
    {
        const char* text;
        juce::uint32 value;
    } cases[] = { { "15", 15 },
                  { "  7", 7 },
                  { "+3", 3 },
                  { "12abc", 12 },
                  { "", 0 },
                  { "abc", 0 },
                  { "-1", 0 },
                  { "-2147483648", 0 },
                  { " -0", 0 },
                  { "4294967295", 0xFFFFFFFFu },
                  { "99999999999", 0xFFFFFFFFu } };
    for (const auto& c : cases)
        EXPECT_EQ(ReadDecimal(c.text), c.value) << c.text;
}

// After any blanks a single character decides: y, t or 1 means true. "on" is therefore false, as
// are empty and blank texts.
TEST(FeedValues, FlagsReadTheFirstNonBlankCharacter)
{
    const struct
    {
        const char* text;
        bool value;
    } cases[] = { { "Yes", true },    { "yes", true }, { " yes", true }, { "true", true },
                  { "T", true },      { "1", true },   { "0", false },   { "no", false },
                  { "false", false }, { "", false },   { " ", false },   { "on", false } };
    for (const auto& c : cases)
        EXPECT_EQ(ReadFlag(c.text), c.value) << "'" << c.text << "'";
}

TEST(FeedValues, OffersAreClassifiedAgainstTheRunningVersionAndTheFirmware)
{
    const VersionTriple running { 1, 15, 3 };
    // Stands for a device whose firmware version could not be told. Its major number is a marker,
    // so an offer is not held back by a firmware need that cannot be compared.
    const VersionTriple unknown { kUnknownFirmwareMajor, 0, 0 };
    const struct
    {
        const char* what;
        VersionTriple offered;
        bool compatible;
        VersionTriple needs;
        VersionTriple device;
        // The version is looked at before the firmware: the "equal" case needs firmware 99.0.0 but
        // is still reported as not newer. A device at 0.0.0 counts as known, unlike the unknown
        // marker, so a need of 0.0.1 is not met.
        CheckCode code;
    } cases[] = {
        { "equal", { 1, 15, 3 }, true, { 99, 0, 0 }, { 27, 5, 0 }, kCheckNotNewer },
        { "older", { 1, 15, 2 }, true, {}, { 27, 5, 0 }, kCheckNotNewer },
        { "not compatible", { 1, 16, 0 }, false, {}, { 27, 5, 0 }, kCheckManual },
        { "no firmware known", { 1, 16, 0 }, true, { 99, 0, 0 }, unknown, kCheckInstallable },
        { "needs newer firmware", { 2, 0, 0 }, true, { 28, 0, 0 }, { 27, 5, 0 }, kCheckNeedsFirmware },
        { "no FIRMWARE element", { 2, 0, 0 }, true, {}, { 27, 5, 0 }, kCheckInstallable },
        { "transfer tool passes 0.0.0", { 2, 0, 0 }, true, { 0, 0, 1 }, {}, kCheckNeedsFirmware },
    };
    for (const auto& c : cases)
    {
        // An offer keeps its two versions as separate numbers, so each triple of the table is
        // copied over part by part.
        UpdateOffer offer;
        offer.major = c.offered.major;
        offer.minor = c.offered.minor;
        offer.revision = c.offered.revision;
        offer.compatibility = c.compatible;
        offer.fwMajor = c.needs.major;
        offer.fwMinor = c.needs.minor;
        offer.fwRevision = c.needs.revision;
        EXPECT_EQ(ClassifyOffer(offer, running, c.device), c.code) << c.what;
    }
}

TEST(FeedValues, HeadlinesPadMinorAndRevisionAndNameTheApplication)
{
    UpdateOffer offer;
    offer.major = 1;
    offer.minor = 16;
    offer.revision = 0;
    const VersionTriple running { 1, 15, 3 };
    // Minor and revision are padded to two digits: 0 becomes "00" and 3 becomes "03".
    const juce::String versionLine = "Version 1.16.00 is available. You have version 1.15.03 installed.";
    EXPECT_EQ(OfferHeadline(kEditorAppId, offer, running),
              "IMPORTANT!\nBefore clicking OK to install this update, please review the notes below to ensure your "
              "hardware has the required firmware version!\n\n"
                  + versionLine);
    EXPECT_EQ(OfferHeadline(kTransferToolAppId, offer, running), versionLine);
    // An id that belongs to neither application gets the plain version line, without the firmware
    // warning.
    EXPECT_TRUE(OfferHeadline(7, offer, running).startsWith("Version"));

    // Padding sets a least width only, so a revision of three digits is shown in full.
    offer.revision = 123;
    EXPECT_TRUE(OfferHeadline(kTransferToolAppId, offer, running).startsWith("Version 1.16.123 "));
    offer.minor = 15;
    offer.revision = 3;
    // This text does not pad: revision 3 stays "3" here, though the headline above would write
    // "03".
    EXPECT_EQ(EndOfLifeHeadline(offer, "Corvane"),
              "1.15.3 is the final version of Corvane. No future updates are planned.");
}

TEST(FeedValues, TheSiteIsHttpsOrALoopbackHost)
{
    const struct
    {
        // Plain http is accepted only when the whole host is a loopback name, so
        // 127.0.0.1.example.com is refused despite how it begins. A path is kept and its closing
        // slash is not doubled; an address with a query or without a host is refused.
        const char* setting;
        const char* feed; // empty: refused
    } cases[] = {
        { "https://updates.example.com", "https://updates.example.com/rss/wqkzmtaplvroxs/Corvane/corvane.xml" },
        { "https://updates.example.com/base/",
          "https://updates.example.com/base/rss/wqkzmtaplvroxs/Corvane/corvane.xml" },
        { "http://127.0.0.1:8080", "http://127.0.0.1:8080/rss/wqkzmtaplvroxs/Corvane/corvane.xml" },
        { "http://localhost:1", "http://localhost:1/rss/wqkzmtaplvroxs/Corvane/corvane.xml" },
        { "http://updates.example.com", "" },
        { "http://127.0.0.1.example.com", "" },
        { "ftp://updates.example.com", "" },
        { "file:///etc", "" },
        { "https://", "" },
        { "https://a.example/x?y=1", "" },
    };
    for (const auto& c : cases)
    {
        juce::String error;
        const auto root = SiteRoot(c.setting, error);
        const juce::String expected(c.feed);
        // Fatal, because the branch below dereferences the root when a feed is expected. An empty
        // expectation means that the setting must be refused.
        ASSERT_EQ(root.has_value(), expected.isNotEmpty()) << c.setting << " " << error;
        if (root.has_value())
            EXPECT_EQ(FeedUrl(*root, kEditorAppId)->toString(false), expected);
        else
            EXPECT_EQ(error, "The update site must be an https address.") << c.setting;
    }

    juce::String error;
    // A setting of blanks counts as no site at all and gets its own message, not the one about
    // https.
    EXPECT_FALSE(SiteRoot("  ", error).has_value());
    EXPECT_EQ(error, NoSiteMessage());
    const auto root = *SiteRoot("https://u.example", error);
    EXPECT_EQ(FeedUrl(root, kTransferToolAppId)->toString(false),
              "https://u.example/rss/wqkzmtaplvroxs/Pakrun/pakrun.xml");
    // An id without a feed gives an empty optional, so a caller has to check before using the
    // address.
    EXPECT_FALSE(FeedUrl(root, 2).has_value());
    EXPECT_EQ(SupportUrl(root), "https://u.example/support");
}
