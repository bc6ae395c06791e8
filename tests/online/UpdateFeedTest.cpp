/*
 * Parses update feeds from memory and checks which elements count, what a missing one leaves in
 * the caller's offer, and which text replaces unusable release notes. ParseUpdateFeed returns true
 * for well-formed XML even when it holds no VERSION, so a true result alone does not mean that
 * there is an offer.
 */
#include "online/UpdateFeed.h"
#include <gtest/gtest.h>

using namespace online;

namespace
{
juce::MemoryBlock Text(const juce::String& text)
{
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}
}

TEST(UpdateFeed, ElementsAreReadWhereTheFeedPutsThem)
{
    UpdateOffer offer;
    NotesLinks links;
    // The first VERSION is taken: the later one with major 9 changes nothing. With an empty URL
    // key the mac address and extension are expected, and the negative firmware revision is held
    // at 0.
    ASSERT_TRUE(ParseUpdateFeed(Text("<rss><VERSION major='1' minor='16' revision='2' compatibility=' yes' eol='0' "
                                     "encrypted='1'><URL mac='https://d.example/setup' win='https://d.example/w.exe' "
                                     "macExtension='.dmg' winExtension='.exe'/></VERSION>"
                                     "<VERSION major='9'/><RELEASENOTES url='https://d.example/n.txt'/>"
                                     "<FIRMWARE major='28' minor='1' revision='-4'/></rss>"),
                                {}, offer, links));
    EXPECT_EQ(offer.major, 1u);
    EXPECT_EQ(offer.minor, 16u);
    EXPECT_EQ(offer.revision, 2u);
    EXPECT_TRUE(offer.compatibility);
    EXPECT_FALSE(offer.eol);
    EXPECT_TRUE(offer.encrypted);
    EXPECT_EQ(offer.url, "https://d.example/setup");
    EXPECT_EQ(offer.extension, ".dmg");
    EXPECT_EQ(offer.fwMajor, 28u);
    EXPECT_EQ(offer.fwMinor, 1u);
    EXPECT_EQ(offer.fwRevision, 0u);
    EXPECT_TRUE(links.releaseNotes.present);
    EXPECT_EQ(links.releaseNotes.url, "https://d.example/n.txt");
    EXPECT_FALSE(links.eolNotes.present);
}

TEST(UpdateFeed, MissingPartsKeepTheDefaults)
{
    const struct
    {
        const char* what;
        const char* feed;
        // Names the URL attribute to read: with 'lin' the address is 'l' although a mac one is
        // present.
        const char* urlKey;
        bool parsed;
        juce::uint32 major;
        const char* url;
        // An absent or empty encrypted attribute keeps the value set before, while 'no' clears it.
        bool encrypted;
    } cases[] = {
        { "not XML", "VERSION major=2", "", false, 7, "keep", true },
        { "empty", "", "", false, 7, "keep", true },
        { "no VERSION", "<feed><URL mac='https://x.example/a'/></feed>", "", true, 7, "keep", true },
        { "URL under the root", "<feed><VERSION major='2'/><URL mac='https://x.example/a'/></feed>", "", true, 2,
          "keep", true },
        { "encrypted empty", "<feed><VERSION major='2' encrypted=''><URL/></VERSION></feed>", "", true, 2, "", true },
        { "encrypted no", "<feed><VERSION encrypted='no'/></feed>", "", true, 0, "keep", false },
        { "url key", "<f><VERSION major='3'><URL mac='m' lin='l'/></VERSION></f>", "lin", true, 3, "l", true },
        { "negative major", "<f><VERSION major='-3'/></f>", "", true, 0, "keep", true },
    };
    for (const auto& c : cases)
    {
        UpdateOffer offer;
        // Distinct starting values tell kept from overwritten. A VERSION without a major gives 0,
        // not 7, and a URL element without the wanted attribute gives an empty address, but a URL
        // element outside VERSION leaves 'keep' in place.
        offer.major = 7;
        offer.url = "keep";
        offer.encrypted = true;
        offer.fwMajor = 5;
        NotesLinks links;
        EXPECT_EQ(ParseUpdateFeed(Text(c.feed), c.urlKey, offer, links), c.parsed) << c.what;
        EXPECT_EQ(offer.major, c.major) << c.what;
        EXPECT_EQ(offer.url, c.url) << c.what;
        EXPECT_EQ(offer.encrypted, c.encrypted) << c.what;
        EXPECT_EQ(offer.fwMajor, 5u) << c.what; // no FIRMWARE element: left as it was
    }
}

TEST(UpdateFeed, NotesThatAreMissingOrAWebPageGiveTheFixedText)
{
    const struct
    {
        const char* url;
        const char* fetched;
        // The web page check is exact about case: a page with '<html>' leads to the fixed text,
        // '<HTML>' is shown as it came. An empty fetched text stays empty, whereas an empty
        // address gives the fixed text whatever was fetched.
        const char* shown;
    } cases[] = {
        { "", "ignored", kNoReleaseNotes },
        { "https://n.example", "Fixed the tuner.", "Fixed the tuner." },
        { "https://n.example", "<!doctype><html><body>404</body></html>", kNoReleaseNotes },
        { "https://n.example", "<HTML>shouting</HTML>", "<HTML>shouting</HTML>" },
        { "https://n.example", "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotesText({ true, c.url }, c.fetched, kNoReleaseNotes), c.shown) << c.fetched;
}
