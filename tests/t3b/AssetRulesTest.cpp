/*
 * Checks the rules that turn a tone's data into labels, sizes and offsets, without building a
 * component. Most tests run a table of inputs through one function and add the input to the
 * failure message, so a failing row can be found. JSON inputs go through Json first, and the
 * expected texts take their separator from Separator(), so they follow it if it changes. No test
 * changes shared state.
 */
#include "t3b/AssetRules.h"
#include <gtest/gtest.h>

namespace t3b
{
namespace
{
// JUCE returns a void value for text that does not parse, so a mistyped row would look like one
// without the keys.
juce::var Json(const char* text)
{
    return juce::JSON::parse(juce::String(text));
}

// Set before main runs, so Separator() must not depend on a global that another source file
// initialises in the same way.
const juce::String kDot = Separator();
}

// Ages are cut down, not rounded: 59.9 days are 8.6 weeks and give 8w. A month is longer than 30
// days, since 60 days give 1mo and 364.9 give 11mo, where 30-day months would give 2 and 12. A
// time in the future counts as today.
TEST(AssetRules, AgeFollowsItsBoundaries)
{
    const struct
    {
        double days;
        const char* age;
    } cases[] = {
        { 0.99, "today" }, { 1.0, "1d" },     { 13.99, "13d" }, { 14.0, "2w" },    { 59.9, "8w" },
        { 60.0, "1mo" },   { 364.9, "11mo" }, { 400.0, "1y" },  { -3.0, "today" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AgeTextForDays(c.days), c.age) << c.days;
}

TEST(AssetRules, AgeAndDateReadThePublicationText)
{
    const auto noonMay1 = juce::Time::fromISO8601("2024-05-01T12:00:00Z").toMilliseconds();
    const juce::int64 day = 86400000;
    const struct
    {
        const char* published;
        juce::int64 now;
        const char* age;
        const char* date;
    } cases[] = {
        // A bare date is midnight UTC: 12 h later is still today, 24 h later one day.
        { "2024-05-01", noonMay1, "today", "2024-05-01" },
        { "2024-05-01", noonMay1 + day / 2, "1d", "2024-05-01" },
        { "2024-05-01T12:00:00Z", noonMay1 + day - 1, "today", "2024-05-01" },
        { "2024-05-01T12:00:00Z", noonMay1 + 14 * day, "2w", "2024-05-01" },
        { "2024-05-01T12:00:00Z", noonMay1 - day, "today", "2024-05-01" }, // in the future
        { "2024-05-0", noonMay1, "", "" }, // 9 characters
        { "not-a-date-at-all", noonMay1, "", "not-a-date" },
        { "1970-01-01", noonMay1, "", "1970-01-01" },
    };
    for (const auto& c : cases)
    {
        // The current time is passed in, so the results do not depend on the day the test runs.
        EXPECT_EQ(AgeText(c.published, c.now), c.age) << c.published;
        // The date is the first ten characters, even of text that is no date, while fewer than ten
        // give nothing. The age needs a time after 1970 began, so 1970-01-01 keeps its date but
        // has no age.
        EXPECT_EQ(DateText(c.published), c.date) << c.published;
    }
}

TEST(AssetRules, LicenceLabelsAreCaseSensitive)
{
    // Lower-case t3k has a name of its own, while T3K is shown as it is. The key cco is spelt with
    // the letter o and its label with a zero. An empty date also drops the separator.
    const struct
    {
        const char* licence;
        const char* date;
        juce::String line;
    } cases[] = {
        { "t3k", "", "License: TONE3000" },
        { "cco", "", "License: CC0" },
        { "cc-by", "", "License: CC-BY" },
        { "T3K", "", "License: T3K" },
        { "", "", "License: " },
        { "t3k", "2024-05-01", "License: TONE3000" + kDot + "Published 2024-05-01" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(LicenceLine(c.licence, c.date), c.line) << c.licence;
}

TEST(AssetRules, CountsAndCaptures)
{
    // Downloads and favourites keep the plural for 1; captures, below, do not.
    EXPECT_EQ(DownloadsText(1), "1 downloads");
    EXPECT_EQ(DownloadsText(1234567), "1,234,567 downloads");
    EXPECT_EQ(DownloadsText(999), "999 downloads");
    EXPECT_EQ(FavoritesText(1, {}), "1 favorites");
    EXPECT_EQ(FavoritesText(1000, "2 captures"), "1,000 favorites" + kDot + "2 captures");

    // An empty string counts as unset, so the second key is tried. Numbers are held within the
    // range of int and lose their fraction: 1e10 becomes 2147483647 and 2.9 becomes 2. Negative
    // counts and values that are not objects give no text.
    const struct
    {
        const char* raw;
        const char* text;
    } cases[] = {
        { "{\"captures_count\":1}", "1 capture" },
        { "{\"captures_count\":2}", "2 captures" },
        { "{\"captures_count\":\"\",\"capture_count\":3}", "3 captures" },
        { "{\"capture_count\":-1}", "" },
        { "{\"captures_count\":1e10}", "2147483647 captures" },
        { "{\"captures_count\":-1e10}", "" },
        { "{\"captures_count\":2.9}", "2 captures" },
        { "{}", "" },
        { "[]", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapturesText(Json(c.raw)), c.text) << c.raw;
}

TEST(AssetRules, TagsGiveOneChipPerUpperCasedName)
{
    juce::Array<t3k::Taxonomy> tags;
    for (const char* name : { "rock", " Rock ", "ROCK", "", "   ", "Blues rock" })
    {
        t3k::Taxonomy tag;
        tag.name = name;
        tags.add(tag);
    }
    // Names are compared trimmed and in upper case, and the first spelling is kept for searching.
    const auto chips = DistinctTags(tags);
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0].tag, "rock");
    EXPECT_EQ(chips[0].shown, "ROCK");
    EXPECT_EQ(chips[1].tag, "Blues rock");
    EXPECT_EQ(chips[1].shown, "BLUES ROCK");

    // A chip is its text rounded up plus 12, at most 760: 40.2 becomes 41 and then 53, and 748
    // reaches the limit exactly.
    EXPECT_EQ(TagChipWidth(40.2f), 53);
    EXPECT_EQ(TagChipWidth(748.0f), 760);
    EXPECT_EQ(TagChipWidth(2000.0f), 760);
}

TEST(AssetRules, DescriptionCollapsesAbove120)
{
    EXPECT_EQ(ShownDescriptionHeight(120, false), 120);
    // One pixel over the limit is enough to collapse the box.
    EXPECT_EQ(ShownDescriptionHeight(121, false), 120);
    EXPECT_EQ(ShownDescriptionHeight(144, true), 144);
    EXPECT_EQ(ShownDescriptionHeight(26, false), 26);
}

TEST(AssetRules, CoverStaysWithinItsBoundsAndFollowsTheHeader)
{
    // Each function gives the header's height for a cover of the given side, and the side must
    // equal that height within 120 to 380. In the last case 200 fits, as 150 + 200 / 4 = 200.
    const struct
    {
        std::function<int(int)> header;
        int side;
    } cases[] = {
        { [](int) { return 500; }, 380 },
        { [](int) { return 60; }, 120 },
        { [](int) { return 250; }, 250 },
        // A header that grows as the cover grows (its column narrows) settles where both agree.
        { [](int side) { return 150 + side / 4; }, 200 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoverSide(c.header), c.side);

    int measured = 0;
    // The answers swing between 215 and 300, both inside the limits, so clamping cannot end the
    // search. It must stop by itself after six measurements.
    CoverSide([&](int side) {
        ++measured;
        return side == 215 ? 300 : 215; // never settles
    });
    EXPECT_EQ(measured, 6);
}

TEST(AssetRules, TrainingDetailsReadTheFirstKeyThatIsSet)
{
    // Missing numbers read as -1 and missing texts as empty. Any() accepts 0 epochs but not
    // negative ones, and calibrated set to false does not count as a detail. An empty esr_full
    // passes on to a2_full_esr, text that is no number reads as 0, and huge values stop at the
    // limits of int. The lowest int is written as a subtraction because 2147483648 does not fit an
    // int.
    const struct
    {
        const char* raw;
        bool calibrated;
        int epochs;
        const char* signal;
        double full, lite;
        const char* logs;
        bool any;
    } cases[] = {
        { "{\"is_calibrated\":false}", false, -1, "", -1.0, -1.0, "", false },
        { "{\"calibrated\":true,\"training_epochs\":800,\"input_type\":\"standard\"}", true, 800, "Standard", -1.0,
          -1.0, "", true },
        { "{\"esr\":0.0123,\"esr_lite\":0.02}", false, -1, "", 0.0123, 0.02, "", true },
        { "{\"esr_full\":\"\",\"a2_full_esr\":0.5}", false, -1, "", 0.5, -1.0, "", true },
        { "{\"epochs\":0}", false, 0, "", -1.0, -1.0, "", true },
        { "{\"epochs\":-4}", false, -4, "", -1.0, -1.0, "", false },
        { "{\"epochs\":\"many\"}", false, 0, "", -1.0, -1.0, "", true },
        { "{\"epochs\":5e44}", false, 2147483647, "", -1.0, -1.0, "", true },
        { "{\"epochs\":-5e44}", false, -2147483647 - 1, "", -1.0, -1.0, "", false },
        { "{\"log_url\":\"https://t.example/log\"}", false, -1, "", -1.0, -1.0, "https://t.example/log", true },
        { "{\"capture_type\":\"\",\"signal\":\"sweep\"}", false, -1, "Sweep", -1.0, -1.0, "", true },
    };
    for (const auto& c : cases)
    {
        const auto details = ReadTrainingDetails(Json(c.raw));
        EXPECT_EQ(details.calibrated, c.calibrated) << c.raw;
        EXPECT_EQ(details.epochs, c.epochs) << c.raw;
        EXPECT_EQ(details.signal, c.signal) << c.raw;
        EXPECT_DOUBLE_EQ(details.esrFull, c.full) << c.raw;
        EXPECT_DOUBLE_EQ(details.esrLite, c.lite) << c.raw;
        EXPECT_EQ(details.logsUrl, c.logs) << c.raw;
        EXPECT_EQ(details.Any(), c.any) << c.raw;
    }
    // Four decimals are kept, trailing zeros included.
    EXPECT_EQ(EsrText(0.01234), "0.0123");
    EXPECT_EQ(EsrText(0.02), "0.0200");
    EXPECT_EQ(EsrText(0.5), "0.5000");
}

TEST(AssetRules, ModelsWidthAndPinnedToolbar)
{
    // The width is the wanted one plus 2, held within 760 to 960: 758 just reaches the minimum and
    // 958 the maximum.
    const struct
    {
        int wanted, width;
    } widths[] = { { 0, 760 }, { 757, 760 }, { 758, 760 }, { 800, 802 }, { 958, 960 }, { 1100, 960 }, { 2000, 960 } };
    for (const auto& c : widths)
        EXPECT_EQ(NaturalModelsWidth(c.wanted), c.width) << c.wanted;

    // The toolbar moves by the scroll beyond the box's top, up to the box's height less 57. At
    // scroll 900 that is 400, held to 235 - 57 = 178. A box of 40 leaves no room, so the offset
    // stays 0.
    const struct
    {
        int scrollY, boxTop, boxHeight, offset;
    } pins[] = {
        { 0, 500, 235, 0 },     { 500, 500, 235, 0 },   { 501, 500, 235, 1 },
        { 600, 500, 235, 100 }, { 900, 500, 235, 178 }, { 900, 500, 40, 0 },
    };
    for (const auto& c : pins)
        EXPECT_EQ(ToolbarOffset(c.scrollY, c.boxTop, c.boxHeight), c.offset) << c.scrollY;
}
}
