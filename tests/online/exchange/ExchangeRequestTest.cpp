/*
 * Checks the text sent to the exchange site and the records read back from it without starting a
 * server: the tests call the building and parsing functions directly and compare values. Typed
 * terms and a change request go through BuildSearchBody, whose result is compared as raw text and
 * again after standin::parseForm has decoded it. Reply texts go through Parsed into SearchReply
 * records. The last test covers the site's addresses, the SysEx frame check and the names given to
 * local files. The tests share no state, so their order does not matter.
 */
#include "online/exchange/ExchangeSite.h"
#include "online/exchange/SearchReply.h"
#include "online/exchange/SearchRequest.h"
#include "support/StandInSite.h"
#include <gtest/gtest.h>

using namespace online::exchange;

namespace
{
// Takes the length from strlen, so the block holds the characters without the closing zero.
SearchReply Parsed(const char* text, ItemKind kind)
{
    return ParseSearchReply(juce::MemoryBlock(text, strlen(text)), kind);
}
}

// The form the site receives, field by field, for the requests the dialog makes.
TEST(ExchangeSearchBody, FieldsFollowTheRequestAndTypedTextStaysInItsField)
{
    // Filled by position: kind, page size, page number, sort key, forwards flag, filter text. The
    // second request passes kAllResults as its page size, which the expected body carries as
    // itemsPerPage=0.
    TulvarChangeRequest cabsSorted { ItemKind::cab, 50, 2, "velvet", true, "" };
    TulvarChangeRequest allFiltered { ItemKind::preset, kAllResults, 1, "", false, "crunch & more" };
    const struct
    {
        const char* what;
        // The text, then the field and setup ids, then a model number. The ids count from 1 and
        // the form from 0, so { "", 2, 3, 16 } goes out as field=1 and setup=2, while model 16
        // becomes product=11 in a preset search.
        SearchTerms terms;
        TulvarChangeRequest request;
        juce::String body;
    } cases[] = {
        { "first page, defaults",
          {},
          { ItemKind::preset, 15, 1, "", false, "" },
          "terms=&field=0&setup=0&product=0&searchType=preset&itemsPerPage=15&pageNumber=1" },
        { "Kestrel preset",
          { "", 2, 3, 16 },
          { ItemKind::preset, 30, 4, "", false, "" },
          "terms=&field=1&setup=2&product=11&searchType=preset&itemsPerPage=30&pageNumber=4" },
        { "Kestrel cab sorted",
          { "", 1, 1, 16 },
          cabsSorted,
          "terms=&field=0&setup=0&product=0&searchType=cab&itemsPerPage=50&pageNumber=2&sortBy=velvet"
          "&isSortedForwards=1" },
        { "All with a filter",
          {},
          allFiltered,
          "terms=&field=0&setup=0&product=0&searchType=preset&itemsPerPage=0&pageNumber=1"
          "&filterText=crunch+%26+more" },
        { "terms that look like fields",
          { "AC&DC &product=99", 1, 1, 0 },
          { ItemKind::preset, 15, 1, "", false, "" },
          "terms=AC%26DC+%26product%3D99&field=0&setup=0&product=0&searchType=preset&itemsPerPage=15&pageNumber=1" },
    };
    for (const auto& c : cases)
    {
        const auto body = BuildSearchBody(c.terms, c.request);
        EXPECT_EQ(body, c.body) << c.what;
        // Decoding the body again shows that typed separators open no field of their own: "AC&DC
        // &product=99" has to come back whole under terms.
        const auto form = standin::parseForm(body);
        EXPECT_EQ(form["terms"], c.terms.terms) << c.what;
        EXPECT_EQ(form["filterText"], c.request.filterText) << c.what;
        // Without a sort key the field has to be absent, not just empty.
        EXPECT_EQ(form.getAllKeys().contains("sortBy"), c.request.sortKey.isNotEmpty()) << c.what;
    }
    // Non-ASCII letters are escaped byte by byte in UTF-8, so one Ä gives two escapes; a space
    // becomes a plus and the slash is escaped too.
    EXPECT_EQ(FormEncode(juce::String::fromUTF8("Ä é/")), "%C3%84+%C3%A9%2F");
}

// The same model can have different codes for presets and cabs: 16 gives 11 for a preset and 0 for
// a cab. Models 5 and 10 share code 4, so a code cannot be turned back into a model. Model 99 gets
// 0 for both kinds, just as model 0 does.
TEST(ExchangeSearchBody, ProductCodesDependOnTheSearchType)
{
    const struct
    {
        int model;
        int preset;
        int cab;
    } cases[] = { { 0, 0, 0 },  { 3, 3, 0 },   { 5, 4, 4 },   { 6, 10, 0 },  { 7, 10, 0 },   { 8, 5, 0 },
                  { 10, 4, 4 }, { 16, 11, 0 }, { 17, 12, 0 }, { 18, 13, 0 }, { 20, 14, 14 }, { 99, 0, 0 } };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ProductCode(c.model, ItemKind::preset), c.preset) << c.model;
        EXPECT_EQ(ProductCode(c.model, ItemKind::cab), c.cab) << c.model;
    }
    EXPECT_EQ(BuildCounterBody(42, ItemKind::cab), "id=42&searchType=cab");
}

// Replies map leniently: what is missing or mistyped reads as nothing, never as a failure.
TEST(ExchangeSearchReply, RepliesMapLenientlyIntoRecords)
{
    const struct
    {
        const char* what;
        const char* text;
        ItemKind kind;
        // False only for the rows whose text is not a JSON object; an object with unusable results
        // is still readable.
        bool readable;
        // The total is the reply's own claim and may exceed the items it carries, as with 31
        // against 2 in the first row. A total of 1e300 is held at 2147483647, the largest 32-bit
        // int.
        int total;
        size_t items;
    } cases[] = {
        { "two presets", R"({"totalResults":31,"results":[{"id":7,"name":"Crunch"},{"name":"Lead"}]})",
          ItemKind::preset, true, 31, 2 },
        { "total 0 empties", R"({"totalResults":0,"results":[{"id":1}]})", ItemKind::preset, true, 0, 0 },
        { "results not an array", R"({"totalResults":4,"results":"none"})", ItemKind::cab, true, 4, 0 },
        { "not JSON", "<html>Not Found</html>", ItemKind::preset, false, 0, 0 },
        { "an array, not an object", "[1,2]", ItemKind::preset, false, 0, 0 },
        { "huge numbers", R"({"totalResults":1e300,"results":[{"id":-1e300}]})", ItemKind::cab, true, 2147483647, 1 },
    };
    for (const auto& c : cases)
    {
        const auto reply = Parsed(c.text, c.kind);
        EXPECT_EQ(reply.readable, c.readable) << c.what;
        EXPECT_EQ(reply.total, c.total) << c.what;
        EXPECT_EQ(reply.items.size(), c.items) << c.what;
    }

    // The id comes as the string "12" and has to read as a number. The live and cabtype values are
    // sent to show that a preset search ignores them.
    const auto presets = Parsed(
        R"({"totalResults":2,"results":[{"id":"12","author":"Ann","name":"Crunch","date":"2024-01-02","fw":"33",
            "genre":"Rock","artist":"Band","song":"Song","instrument":"Guitar","tonematch":true,"live":true,
            "cabtype":"4x12","description":"Warm","filename":"crunch.syx"},{"name":"Bare"}]})",
        ItemKind::preset);
    // Stops the test on a wrong count, because the lines below index both items.
    ASSERT_EQ(presets.items.size(), 2u);
    const auto& full = presets.items[0];
    EXPECT_EQ(full.id, 12);
    EXPECT_EQ(full.author + full.name + full.date + full.fw, "AnnCrunch2024-01-0233");
    EXPECT_EQ(full.genre + full.artist + full.song + full.instrument, "RockBandSongGuitar");
    EXPECT_TRUE(full.tonematch);
    EXPECT_FALSE(full.live) << "a preset search never fills the cab fields";
    EXPECT_EQ(full.cabtype, "");
    EXPECT_EQ(full.filename, "crunch.syx");
    const auto& bare = presets.items[1];
    EXPECT_EQ(bare.id, 0);
    EXPECT_EQ(bare.downloads, 0) << "a missing download count reads 0";
    EXPECT_FALSE(bare.tonematch);

    // Flags come in other types here: the number 1 and the string "true" both have to read as
    // true.
    const auto cabs = Parsed(
        R"({"totalResults":1,"results":[{"cabtype":"2x12","velvet":1,"live":"true","genre":"Jazz","downloads":5}]})",
        ItemKind::cab);
    ASSERT_EQ(cabs.items.size(), 1u);
    EXPECT_EQ(cabs.items[0].cabtype, "2x12");
    EXPECT_TRUE(cabs.items[0].velvet);
    EXPECT_TRUE(cabs.items[0].live);
    EXPECT_EQ(cabs.items[0].genre, "") << "a cab search never fills the preset fields";
    EXPECT_EQ(cabs.items[0].downloads, 5);
}

TEST(ExchangeSite, AddressesStayUnderTheRootAndFilesMustBeSysEx)
{
    juce::String error;
    EXPECT_FALSE(ExchangeSiteFrom("", error).has_value());
    EXPECT_EQ(error, NoExchangeSiteMessage());
    EXPECT_FALSE(ExchangeSiteFrom("http://example.com/", error).has_value()) << "plain http off this computer";
    EXPECT_EQ(error, "The exchange site must be an https address.") << "it names the exchange site";
    const auto site = ExchangeSiteFrom("https://exchange.example/", error);
    ASSERT_TRUE(site.has_value());
    EXPECT_EQ(site->SearchUrl().toString(false), "https://exchange.example/corvane/search2.php");
    EXPECT_EQ(site->CounterUrl().toString(false), "https://exchange.example/corvane/dl-count.php");
    EXPECT_EQ(site->DownloadUrl(ItemKind::preset, "my preset.syx")->toString(false),
              "https://exchange.example/presets/my%20preset.syx");
    // The slash, question mark and equals sign are escaped, so the name stays one path segment
    // under cabs and cannot start a query.
    EXPECT_EQ(site->DownloadUrl(ItemKind::cab, "../x?y=1")->toString(false),
              "https://exchange.example/cabs/..%2Fx%3Fy%3D1");
    EXPECT_FALSE(site->DownloadUrl(ItemKind::cab, "").has_value());

    const struct
    {
        // A frame starts with F0 and ends with F7. Those two bytes alone are enough, but a single
        // F0 is not, since one byte cannot be both ends.
        std::vector<juce::uint8> bytes;
        bool framed;
    } files[] = { { { 0xF0, 0x01, 0xF7 }, true }, { { 0xF0, 0xF7 }, true },  { { 0xF0 }, false },
                  { { '<', 'h', '>' }, false },   { { 0xF0, 0x01 }, false }, { {}, false } };
    for (const auto& f : files)
        EXPECT_EQ(IsFramedSysEx(juce::MemoryBlock(f.bytes.data(), f.bytes.size())), f.framed) << f.bytes.size();

    const struct
    {
        // Only the last path part is kept, and characters such as the colon and asterisk are
        // dropped. The ending .syx is added when missing, whatever its case, and a name with
        // nothing usable left becomes exchange.syx.
        const char* site;
        const char* local;
    } names[] = { { "crunch.syx", "crunch.syx" }, { "LEAD.SYX", "LEAD.SYX" }, { "../../etc/passwd", "passwd.syx" },
                  { "a:b*c.syx", "abc.syx" },     { "", "exchange.syx" },     { "..", "exchange.syx" } };
    for (const auto& n : names)
        EXPECT_EQ(LocalFileName(n.site), n.local) << n.site;
}
